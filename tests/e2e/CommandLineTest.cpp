// Runs the seaside binary as a person or CI would: headless scene runs, the trace, content
// checks, and the exit codes of bad arguments and broken scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

// The code is -1 when the command could not be started or did not end by a normal exit. That
// matches neither 0 nor 2, the codes the tests expect, so such a run fails its test.
struct Result {
    int code;
    std::string output;
};

// Runs the binary through a shell and blocks until it ends. The shell splits args at spaces, so
// one string can hold several options with their values, and "2>&1" joins errors to normal output
// so that messages can be searched in either.
Result RunSeaside(const std::string& args) {
    std::string cmd = std::string(SEASIDE_BINARY_DIR) + "/seaside " + args + " 2>&1";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // The pipe is read until fread returns 0, when the writing end is closed. Reading everything
    // before pclose matters: a child facing a full pipe would block while this side waited for it
    // to end.
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    int status = pclose(p);
    // pclose returns a packed wait status, not the exit code, so the code has to be extracted
    // before it can be compared with 0 or 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The tag keeps the tests of one process apart and the process id keeps parallel processes apart.
// Clearing the folder first removes what an earlier process with the same id may have left.
fs::path TempDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("seaside-cli-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// The content in the build folder, shared by the tests. A test that needs broken content therefore
// copies it and edits the copy.
std::string Content() { return std::string(SEASIDE_BINARY_DIR) + "/content"; }

}  // namespace

TEST(CommandLine, HeadlessDevSceneRunsAndWritesTheTrace) {
    fs::path dir = TempDir("dev");
    fs::path trace = dir / "t.jsonl";
    Result r = RunSeaside("--headless --scene DevScene --seconds 10 --data-dir " + (dir / "data").string() +
                          " --trace " + trace.string());
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream in(trace);
    std::string line;
    int lines = 0;
    bool sawScene = false;
    double lastT = 0;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        // Checked before the fields are read, so a line without "t" stops the test here with its
        // text instead of throwing at the conversion below.
        ASSERT_TRUE(j.contains("frame") && j.contains("t") && j.contains("kind")) << line;
        if (j["kind"] == "scene" && j["name"] == "DevScene") sawScene = true;
        // Overwritten on each line, so after the loop it holds the time of the last event, which
        // must not lie past the 10 seconds asked for.
        lastT = j["t"].get<double>();
        ++lines;
    }
    EXPECT_TRUE(sawScene);
    EXPECT_GT(lines, 3);
    EXPECT_LE(lastT, 10.0);
    fs::remove_all(dir);
}

TEST(CommandLine, CheckPassesOnTheCommittedContent) {
    Result r = RunSeaside("--check");
    EXPECT_EQ(r.code, 0) << r.output;
}

// Four references against a folder holding one picture: "art/here.png" and "art/here" must both
// resolve, while "art/gone.png" and "art/frame_b" must be reported with the path of their node.
TEST(CommandLine, CheckReportsPicturesThatDoNotExist) {
    fs::path dir = TempDir("pictures");
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "art");
    fs::path anyPicture;
    // Any real picture will do, so the loop simply keeps the last one it meets.
    for (auto& e : fs::recursive_directory_iterator(Content() + "/art"))
        if (e.path().extension() == ".png") anyPicture = e.path();
    fs::copy_file(anyPicture, dir / "art/here.png");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the binary reads it.
    std::ofstream(dir / "scenes/Pics.json") << R"({"nodes": [{"name": "Root",
        "components": [{"type": "Image", "sprite": "art/here.png"}],
        "children": [{"name": "Child", "components": [{"type": "Image", "sprite": "art/here"}]},
                     {"name": "Gone", "components": [{"type": "Image", "sprite": "art/gone.png"}]},
                     {"name": "Frames", "components": [{"type": "Image", "sprite": "art/frame_b"}]}]}]})";
    Result check = RunSeaside("--check --content " + dir.string());
    EXPECT_EQ(check.code, 2) << check.output;
    EXPECT_NE(check.output.find("scenes/Pics.json: node 'Root/Gone', Image.sprite: the picture 'art/gone.png' does not exist"),
              std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find("node 'Root/Frames', Image.sprite: the picture 'art/frame_b'"), std::string::npos);
    // The search text has an opening quote but no closing one, so it would catch a complaint about
    // either "art/here" or "art/here.png".
    EXPECT_EQ(check.output.find("'art/here"), std::string::npos) << check.output;
    fs::remove_all(dir);
}

TEST(CommandLine, BadArgumentsAndMissingScenesExitWithTwo) {
    const char* cases[] = {"--bogus", "--frames", "--frames -3", "--size 10", "--seconds abc",
                           "--headless --scene NoSuchScene --frames 1"};
    for (const char* c : cases) {
        Result r = RunSeaside(c);
        EXPECT_EQ(r.code, 2) << c << "\n" << r.output;
        EXPECT_FALSE(r.output.empty()) << c;
    }
}

// One node carries two faults, an unknown field and an unknown component type. Both must appear in
// the output of a single run, so loading may not stop at the first.
TEST(CommandLine, BrokenSceneExitsWithTwoAndListsLocatedErrors) {
    fs::path dir = TempDir("broken");
    fs::copy(Content(), dir / "content", fs::copy_options::recursive);
    std::ofstream(dir / "content/scenes/DevScene.json")
        << R"({"nodes": [{"name": "A", "components": [{"type": "Spinner", "speed": 3}, {"type": "Wobbler"}]}]})";
    Result run = RunSeaside("--headless --scene DevScene --frames 5 --content " + (dir / "content").string() + " --data-dir " +
                            (dir / "data").string());
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("scenes/DevScene.json: node 'A', Spinner.speed: unknown field"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("scenes/DevScene.json: node 'A', Wobbler: unknown component type"), std::string::npos)
        << run.output;
    Result check = RunSeaside("--check --content " + (dir / "content").string());
    EXPECT_EQ(check.code, 2) << check.output;
    // Opening the stream truncates the file, so this replaces the scene above and leaves a file
    // that fails at parsing, before any component is looked at.
    std::ofstream(dir / "content/scenes/DevScene.json") << "{ not json";
    run = RunSeaside("--headless --scene DevScene --frames 5 --content " + (dir / "content").string() + " --data-dir " +
                     (dir / "data").string());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("malformed JSON"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

TEST(CommandLine, HeadlessRunsHaveAnEnd) {
    fs::path dir = TempDir("limits");
    // 1e308 still fits a double, so the number parses and only the limit on run length can reject
    // it.
    std::ofstream(dir / "far.jsonl") << "{\"at\": 1e308, \"key\": \"Escape\"}\n";
    std::ofstream(dir / "long-drag.jsonl") << R"({"at": 1, "drag": {"from": [0, 0], "to": [9, 9], "seconds": 4e7}})" << "\n";
    // A folder with a file's name, used below both as a replay to read and as a trace to write.
    fs::create_directories(dir / "folder.jsonl");
    const std::string run = "--headless --scene DevScene --data-dir " + (dir / "data").string() + " ";
    struct Case {
        std::string args;
        const char* message;
    };
    // The limit is 24 * 60 * 60 = 86400 seconds. Values that are not finite get the "needs a
    // number" message, while finite ones that are too large get "beyond the longest run".
    const Case cases[] = {
        {run + "--seconds inf", "--seconds needs a number of seconds, not 'inf'"},
        {run + "--seconds nan", "--seconds needs a number"},
        {run + "--seconds 1e12", "--seconds 1e12 is beyond the longest run, 86400 seconds (24 hours)"},
        {run + "--frames 99999999999", "--frames 99999999999 is beyond the longest run"},
        {run + "--replay " + (dir / "far.jsonl").string(), "\"at\" is beyond the longest run"},
        {run + "--replay " + (dir / "long-drag.jsonl").string(), "drag: seconds must be a number from 0 to 86400"},
        {run + "--replay " + (dir / "folder.jsonl").string(), "cannot be read: it is a folder"},
        {run + "--replay /dev/null", "cannot be read: it is not a regular file"},
        {run + "--seconds 1 --trace " + (dir / "folder.jsonl").string(), "the trace file '"},
        {run + "--seconds 1 --trace /nonexistent/folder/t.jsonl", "cannot be written"},
    };
    for (const Case& c : cases) {
        Result r = RunSeaside(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    fs::remove_all(dir);
}

// Each content fault the game would trip on makes --check fail with the fault located.
TEST(CommandLine, CheckFailsWhereverTheGameWould) {
    fs::path dir = TempDir("faults");
    const fs::path root = dir / "content";
    fs::copy(Content(), root, fs::copy_options::recursive);
    // The untouched copy has to pass first; otherwise an exit code of 2 below would prove nothing
    // about the fault introduced.
    ASSERT_EQ(RunSeaside("--check --content " + root.string()).code, 0);
    struct Fault {
        const char* name;
        std::function<void()> make;
        std::string reported;
    };
    auto write = [&](const std::string& file, const std::string& text) { std::ofstream(root / file) << text; };
    // Left open on purpose: each use appends one component and the closing brackets. It is 40
    // characters long, which the expected columns depend on. In the 1e400 case 40 more come before
    // the number, and the two byte order marks add 6 bytes, so it starts at column 87.
    const std::string dev = R"({"nodes": [{"name": "A", "components": [)";
    const Fault faults[] = {
        {"an empty build list", [&] { write("scenes/build.json", R"({"scenes": []})"); },
         "scenes/build.json: scenes: names no scene"},
        {"a build list with a huge number", [&] { write("scenes/build.json", R"({"scenes": ["Start"], "x": 1e400})"); },
         "scenes/build.json: line 1, column 28: the number 1e400 is out of range"},
        {"a dangling link in place of a scene",
         [&] {
             // The name must be free before a link can be created there. The link's target does
             // not exist, so the entry is present in the folder but leads to no file.
             fs::remove(root / "scenes/Map.json");
             fs::create_symlink(root / "scenes/Gone.json", root / "scenes/Map.json");
         },
         "scenes/build.json: scenes[1]: the scene 'Map' has no file scenes/Map.json"},
        {"a folder in place of a scene",
         [&] {
             fs::remove(root / "scenes/Map.json");
             fs::create_directories(root / "scenes/Map.json");
         },
         "the scene 'Map' has no file scenes/Map.json (missing, a folder or a broken link)"},
        {"a component type that is no text", [&] { write("scenes/DevScene.json", dev + R"({"type": 5}]}]})"); },
         "scenes/DevScene.json: node 'A': a component needs a \"type\""},
        {"a number beyond a double", [&] { write("scenes/DevScene.json", "\xEF\xBB\xBF\xEF\xBB\xBF" + dev + R"({"type": "Spinner", "degreesPerSecond": 1e400}]}]})"); },
         "scenes/DevScene.json: line 1, column 87: the number 1e400 is out of range"},
        {"an integer beyond 32 bits", [&] { write("scenes/DevScene.json", dev + R"({"type": "Lv2GameManager", "fishCountMax": 4294967296}]}]})"); },
         "scenes/DevScene.json: node 'A', Lv2GameManager.fishCountMax: the number 4294967296 is outside"},
        {"a template named only in a field",
         [&] { write("scenes/DevScene.json", dev + R"({"type": "EffectShow", "effectTemplate": "Particle/NoSuchThing"}]}]})"); },
         "scenes/DevScene.json: node 'A', EffectShow.effectTemplate: the template 'Particle/NoSuchThing' does not exist"},
        {"a sound bank linked to a device",
         [&] {
             // /dev/zero never reaches an end, so the bank has to be refused before anything tries
             // to read it whole.
             fs::remove(root / "sounds/bank.json");
             fs::create_symlink("/dev/zero", root / "sounds/bank.json");
         },
         "sound bank \"sounds/bank.json\" cannot be opened"},
        {"a sound bank linked outside the root",
         [&] {
             // Here the target is an ordinary file that exists, so its place outside the content
             // root is what sets this case apart from the device above.
             fs::remove(root / "sounds/bank.json");
             fs::create_symlink("/etc/passwd", root / "sounds/bank.json");
         },
         "sound bank \"sounds/bank.json\" cannot be opened"},
        {"a sound clip linked outside the root",
         [&] {
             for (auto& e : fs::directory_iterator(root / "sounds"))
                 if (e.path().extension() == ".wav") {
                     // One clip is enough. The loop leaves right after the swap, so it does not go
                     // on iterating over a folder it has just changed.
                     fs::remove(e.path());
                     fs::create_symlink("/etc/passwd", e.path());
                     break;
                 }
         },
         "is not a file inside the content root"},
    };
    for (const Fault& f : faults) {
        // Each fault starts from a fresh copy, so faults do not add up and the reported message
        // belongs to this one. Removing the tree deletes the links themselves, not what they point
        // to.
        fs::remove_all(root);
        fs::copy(Content(), root, fs::copy_options::recursive);
        f.make();
        Result r = RunSeaside("--check --content " + root.string());
        EXPECT_EQ(r.code, 2) << f.name << "\n" << r.output;
        EXPECT_NE(r.output.find(f.reported), std::string::npos) << f.name << "\n" << r.output;
    }
    fs::remove_all(dir);
}
