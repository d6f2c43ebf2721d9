// Runs the seaside binary as a person or CI would: headless scene runs, the trace, content
// checks, and the exit codes of bad arguments and broken scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test builds a command line, has RunSeaside run the built binary through the shell, and
// judges the returned Result: the exit code plus stdout and stderr merged into one text. Tests
// that need files first make a scratch directory with TempDir and point the binary at it through
// --content, --data-dir or --trace. Removing that directory is their last statement, so a failed
// ASSERT, which returns early, leaves it on disk.
struct Result {
    int code;
    std::string output;
};

// The shell splits args, so paths passed in must hold no spaces or shell characters. A code of -1
// means that popen failed or the shell did not exit normally; real exit codes run from 0 to 255
// and cannot collide with it.
Result RunSeaside(const std::string& args) {
    std::string cmd = std::string(SEASIDE_BINARY_DIR) + "/seaside " + args + " 2>&1";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    // pclose waits for the child and returns a wait status, not the exit code, so exit code 2 has
    // to be unpacked with WEXITSTATUS.
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The process id keeps test processes running side by side apart, and the tag separates tests
// within one process. Leftovers of an earlier process with the same id are cleared first.
fs::path TempDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("seaside-cli-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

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
        // parse throws on a blank or cut-off line, which fails the test, so every trace line has
        // to be a complete JSON value.
        auto j = nlohmann::json::parse(line);
        ASSERT_TRUE(j.contains("frame") && j.contains("t") && j.contains("kind")) << line;
        if (j["kind"] == "scene" && j["name"] == "DevScene") sawScene = true;
        // Overwritten on each pass, so the upper bound below applies to the time of the last
        // event.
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

TEST(CommandLine, CheckReportsPicturesThatDoNotExist) {
    fs::path dir = TempDir("pictures");
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "art");
    // One byte is no decodable picture, yet no complaint about it is expected: the file only has
    // to exist.
    std::ofstream(dir / "art/here.png") << "x";
    // Two sprites should resolve to here.png, one by its exact name and one without the extension.
    // gone.png and frame_b match nothing in art and must be reported.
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
    // The search text has no closing quote, so it would find a complaint about either 'art/here'
    // or 'art/here.png'.
    EXPECT_EQ(check.output.find("'art/here"), std::string::npos) << check.output;
    fs::remove_all(dir);
}

TEST(CommandLine, BadArgumentsAndMissingScenesExitWithTwo) {
    // The first five fail on the arguments themselves; the last is well formed and fails because
    // its scene does not exist.
    const char* cases[] = {"--bogus", "--frames", "--frames -3", "--size 10", "--seconds abc",
                           "--headless --scene NoSuchScene --frames 1"};
    for (const char* c : cases) {
        Result r = RunSeaside(c);
        EXPECT_EQ(r.code, 2) << c << "\n" << r.output;
        EXPECT_FALSE(r.output.empty()) << c;
    }
}

TEST(CommandLine, BrokenSceneExitsWithTwoAndListsLocatedErrors) {
    fs::path dir = TempDir("broken");
    // Works on a full copy, so the content beside the binary, which other tests use, stays intact.
    fs::copy(Content(), dir / "content", fs::copy_options::recursive);
    // The temporary stream truncates the copied scene and closes at the end of the statement, so
    // the text is on disk before the binary starts.
    std::ofstream(dir / "content/scenes/DevScene.json")
        << R"({"nodes": [{"name": "A", "components": [{"type": "Spinner", "speed": 3}, {"type": "Wobbler"}]}]})";
    Result run = RunSeaside("--headless --scene DevScene --frames 5 --content " + (dir / "content").string() + " --data-dir " +
                            (dir / "data").string());
    // The scene holds two mistakes, and both must be listed: loading may not stop at the first.
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find("scenes/DevScene.json: node 'A', Spinner.speed: unknown field"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("scenes/DevScene.json: node 'A', Wobbler: unknown component type"), std::string::npos)
        << run.output;
    Result check = RunSeaside("--check --content " + (dir / "content").string());
    EXPECT_EQ(check.code, 2) << check.output;
    // This text fails in the parser, before there are any nodes, so no node path is expected in
    // the message.
    std::ofstream(dir / "content/scenes/DevScene.json") << "{ not json";
    run = RunSeaside("--headless --scene DevScene --frames 5 --content " + (dir / "content").string() + " --data-dir " +
                     (dir / "data").string());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.output.find("malformed JSON"), std::string::npos) << run.output;
    fs::remove_all(dir);
}
