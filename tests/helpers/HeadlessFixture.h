#pragma once
// A headless run for tests: the engine host booted on fresh temporary content and data folders,
// every type registered, input and pointer dispatch running, and the trace kept in memory.
// A test writes scenes as JSON text, loads them, aims the pointer at node paths or pixels,
// steps frames or seconds and reads the nodes, the log and the trace.
//
//     class MyTest : public seatest::HeadlessFixture {};
//     TEST_F(MyTest, Clicks) {
//         ASSERT_TRUE(LoadSceneJson(R"({"nodes": [...]})"));
//         Tap("Canvas/Button");
//         EXPECT_TRUE(TraceHas("sound", "click_btn"));
//     }
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/input/Touch.h"

namespace sea {
class Engine;
class EngineHost;
class InputModule;
}  // namespace sea

namespace seatest {

/// Where to aim: pixels from the top left, or a node path meaning that node's centre on screen.
struct Target {
    Target(sea::Vec2 p) : point(p) {}
    Target(const char* p) : path(p) {}
    Target(std::string p) : path(std::move(p)) {}
    sea::Vec2 point;
    std::string path;
};

struct HeadlessOptions {
    int width = 1280, height = 720;
    /// Draw frames offscreen (for screenshots); off, a null renderer draws nothing.
    bool draw = false;
    /// An existing content root to run on; empty: a fresh temporary one.
    std::string contentRoot;
    /// Seed of the game's random generator.
    uint32_t seed = 12345;
    /// An existing data folder (settings store, caches) to run on and keep; empty: a fresh
    /// temporary one, removed at the end.
    std::string dataDir;
};

class HeadlessRun {
public:
    explicit HeadlessRun(HeadlessOptions options = {});
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    sea::EngineHost& Host() { return *host_; }
    sea::Engine& GetEngine();
    sea::InputModule& Input() { return *input_; }
    const std::filesystem::path& ContentRoot() const { return content_; }

    // ---- content and scenes ----
    /// Writes a file under the content root (creating folders).
    void WriteContent(const std::string& relative, const std::string& text);
    /// Writes scenes/<name>.json, adds it to the build list and loads it now; false (with the
    /// errors in the log) when it does not load.
    bool LoadSceneJson(const std::string& json, const std::string& name = "Test");
    /// Loads a scene of the content root now.
    bool LoadScene(const std::string& name);
    /// A node by path in the live scenes; nullptr when there is none.
    sea::Node* Find(const std::string& path) const;
    /// The first component of type T on the node at a path; nullptr (and a test failure) when missing.
    template <class T>
    T* Get(const std::string& path) const {
        sea::Node* n = Find(path);
        T* c = n ? n->GetComponent<T>() : nullptr;
        if (!c) ADD_FAILURE() << "no such component on '" << path << "'";
        return c;
    }

    /// A reflected field of a component by type name, as scene data writes it; null (and a test
    /// failure) when the node, the component or the field is missing.
    nlohmann::json ReadField(const std::string& path, const std::string& type, const std::string& field) const;

    // ---- pointer (the left mouse button) and keys; each steps the frames it takes ----
    /// The screen pixel a target stands for (a failure when a path names no active node).
    sea::Vec2 Aim(const Target& t) const;
    void Press(const Target& t);
    void Move(const Target& t);
    void Release(const Target& t);
    /// Press, then release on the next frame.
    void Tap(const Target& t);
    /// Press at `from`, move in `frames` equal steps to `to`, release there on the next frame.
    void Drag(const Target& from, const Target& to, int frames = 10);
    /// A finger: begins, moves or ends (steps one frame).
    void Finger(int id, sea::TouchPhase phase, const Target& t);
    /// Presses a key for one frame and releases it on the next.
    void Key(const std::string& name);

    // ---- time ----
    void Step(int frames = 1);
    /// Called after every stepped frame with its cost in microseconds (benchmarks); empty: none.
    void SetFrameObserver(std::function<void(double)> observer) { frameObserver_ = std::move(observer); }
    /// Steps whole frames until `seconds` of game time passed.
    void StepSeconds(double seconds);

    // ---- what happened ----
    /// Trace events, all or of one kind ("log", "sound", "scene", ...).
    std::vector<nlohmann::json> TraceEvents(const std::string& kind = "") const;
    /// Whether an event of that kind with that "name" (or "text" for logs) was traced.
    bool TraceHas(const std::string& kind, const std::string& name) const;
    void ClearTrace();
    sea::LogCapture& Logs() { return logs_; }

private:
    std::filesystem::path MakeTempFolder(const char* tag);

    std::filesystem::path content_, data_;
    bool ownsContent_ = false;
    bool ownsData_ = true;
    std::vector<std::string> buildList_;
    sea::LogCapture logs_;
    std::unique_ptr<sea::EngineHost> host_;
    std::unique_ptr<sea::InputModule> input_;
    std::function<void(double)> frameObserver_;
    void StepOne();
};

/// A test with a headless run of default options.
class HeadlessFixture : public ::testing::Test, public HeadlessRun {};

}  // namespace seatest
