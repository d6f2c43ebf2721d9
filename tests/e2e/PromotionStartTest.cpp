// The game binary against the local promotion server binary, as a person tries it: a Google start
// asks the server for the app list, the start screen loads the icons, and they land in the cache;
// with the server down the game runs on and its log says why nothing came.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "e2e/RunSeaside.h"

namespace fs = std::filesystem;

namespace {

using Result = seatest::BinaryRun;
using seatest::RunSeaside;

/// The promo_server program on a free loopback port, stopped (by its process id) when it goes.
class ServerProcess {
  public:
    // Starts the child and blocks until it has announced its address, so once construction ends
    // Base() is usable. If the pipe or the start fails, Base() stays empty, and the tests check
    // for that before using it.
    explicit ServerProcess(const fs::path& log) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string program = std::string(SEASIDE_BINARY_DIR) + "/promo_server";
            // Port 0 lets the system pick a free port, so parallel runs don't collide; the number
            // is then known only from the line the server prints.
            execl(program.c_str(), program.c_str(), "--port", "0", "--log", log.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output
            // copied from the test process, and the closing pipe ends the parent's read.
            _exit(127);
        }
        // The parent has to drop its own write end: while it is open, a child that dies before
        // printing would never give end of file, and the read below would hang.
        close(out[1]);
        // "promo_server: listening on http://127.0.0.1:PORT"
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        const size_t at = line.find("http://");
        if (at != std::string::npos) base_ = line.substr(at);
    }
    ~ServerProcess() {
        // The guard matters because kill with -1 signals every process the user may signal.
        // Waiting for the child both reaps it and ensures that its port is closed when the
        // destructor returns.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    const std::string& Base() const { return base_; }

  private:
    pid_t pid_ = -1;
    std::string base_;
};

// The tag keeps the tests apart and the process id keeps parallel runs apart; leftovers under the
// same name are removed first.
fs::path TempDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("seaside-promo-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

std::vector<nlohmann::json> JsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a line that doesn't parse, such as one cut short, comes back
        // as discarded and is skipped. A missing file gives an empty list.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) lines.push_back(j);
    }
    return lines;
}

std::vector<std::string> LogTexts(const fs::path& trace) {
    std::vector<std::string> texts;
    for (const auto& e : JsonLines(trace))
        if (e.value("kind", "") == "log") texts.push_back(e.value("text", ""));
    return texts;
}

bool AnyContains(const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

std::vector<fs::path> CachedIcons(const fs::path& data) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error code makes a missing folder yield no entries instead of throwing, so "nothing
    // cached" holds whether or not the folder was ever created.
    for (const auto& e : fs::directory_iterator(data / "persistent" / "Download" / "Image", ec)) files.push_back(e.path());
    return files;
}

TEST(PromotionStart, AGoogleStartAsksTheServerAndCachesTheIcons) {
    const fs::path dir = TempDir("up");
    ServerProcess server(dir / "requests.jsonl");
    ASSERT_FALSE(server.Base().empty()) << "the promotion server did not start";
    const Result r = RunSeaside("--headless --seconds 20 --channel Google --data-dir " + (dir / "data").string() +
                                " --promotion-url " + server.Base() + " --trace " + (dir / "trace.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.output;

    const auto requests = JsonLines(dir / "requests.jsonl");
    std::vector<std::string> paths;
    for (const auto& q : requests) paths.push_back(q.value("method", "") + " " + q.value("path", ""));
    // The first request for the list is the one checked; the assertion that it exists must come
    // before it is dereferenced.
    auto list = std::find_if(requests.begin(), requests.end(),
                             [](const nlohmann::json& q) { return q.value("path", "") == "/v1/api/appList"; });
    ASSERT_NE(list, requests.end()) << r.output;
    EXPECT_EQ(list->value("method", ""), "POST");
    EXPECT_EQ(list->value("contentType", ""), "application/x-www-form-urlencoded");
    // The form is compared as a list of pairs, so the order of the fields and any repeated field
    // count too.
    EXPECT_EQ((*list)["form"], nlohmann::json::parse(R"([["country","en-US"],["id","2"],["limit","1000"]])"));
    int icons = 0;
    // rfind from position 0 is a prefix test: "GET /icons/a.png" adds one, the POST for the list
    // adds none.
    for (const auto& p : paths) icons += p.rfind("GET /icons/", 0) == 0;
    EXPECT_EQ(icons, 3) << "the start screen shows three apps";

    const auto files = CachedIcons(dir / "data");
    EXPECT_EQ(files.size(), 3u);
    for (const fs::path& f : files) {
        const std::string name = f.filename().string();
        EXPECT_EQ(name.size(), 32u) << name;
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
        std::ifstream in(f, std::ios::binary);
        char magic[8] = {};
        in.read(magic, 8);
        // The first eight bytes must be the PNG signature. A shorter file leaves zeros in the
        // buffer and fails the comparison.
        EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
    }
    const auto logs = LogTexts(dir / "trace.jsonl");
    EXPECT_TRUE(AnyContains(logs, "GetAppList:en-US|com.seaside.family.adventure"));
    EXPECT_TRUE(AnyContains(logs, "ADS GetAppList ShowItem"));
    fs::remove_all(dir);
}

TEST(PromotionStart, WithTheServerDownTheGameRunsOnAndSaysWhy) {
    const fs::path dir = TempDir("down");
    std::string base;
    {
        // Base() returns a reference into the server object, so the address is copied out before
        // the block ends and destroys it.
        ServerProcess server(dir / "requests.jsonl");
        base = server.Base();
    }  // stopped: its port refuses connections now
    ASSERT_FALSE(base.empty());
    const Result r = RunSeaside("--headless --seconds 10 --channel Google --data-dir " + (dir / "data").string() +
                                " --promotion-url " + base + " --trace " + (dir / "trace.jsonl").string() +
                                " --screenshot " + (dir / "start.png").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto logs = LogTexts(dir / "trace.jsonl");
    EXPECT_TRUE(AnyContains(logs, "获取数据失败"));
    EXPECT_TRUE(AnyContains(logs, "ADS overseas app list: "));
    // "onnect" matches both "Connect" and "connect". The two searches are independent, so
    // different log lines may satisfy them.
    EXPECT_TRUE(AnyContains(logs, "ADS Zorbel request.error") && AnyContains(logs, "onnect"))
        << "the transport error is logged";
    EXPECT_TRUE(CachedIcons(dir / "data").empty());
    // The folder was emptied at the start, so the picture can only come from this run.
    EXPECT_TRUE(fs::exists(dir / "start.png"));
    fs::remove_all(dir);
}

TEST(PromotionStart, WithoutAServerNothingIsAsked) {
    const fs::path dir = TempDir("offline");
    const Result r = RunSeaside("--headless --seconds 5 --data-dir " + (dir / "data").string() + " --trace " +
                                (dir / "trace.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto logs = LogTexts(dir / "trace.jsonl");
    EXPECT_TRUE(AnyContains(logs, "ADS promotion offline"));
    for (const auto& e : JsonLines(dir / "trace.jsonl"))
        if (e.value("kind", "") == "http") {
            // A missing status reads as -1 and fails as well; a trace with no http events passes.
            EXPECT_EQ(e.value("status", -1), 0) << e.dump();
        }
    // A file address is refused as a bad argument with exit code 2, unlike an unreachable server,
    // which still ends with 0.
    const Result bad = RunSeaside("--headless --frames 1 --promotion-url file:///etc/passwd");
    EXPECT_EQ(bad.code, 2) << bad.output;
    fs::remove_all(dir);
}

}  // namespace
