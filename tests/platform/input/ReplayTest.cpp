// Replay files: which lines parse, which are refused with their line number, and how a script
// plays out frame by frame (taps one frame apart, drags in equal steps, keys, broken paths).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>


#include "platform/input/InputTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/input/ReplayInput.h"
#include "platform/input/ReplayScript.h"
#include "platform/input/ScreenPoints.h"
#include "platform/ui/Screen.h"

namespace inputtest {
namespace {

using sea::ReplayAction;

// Covers each action once, with a blank line, a Windows line end and a line whose "at" comes last,
// all of which must be accepted.
TEST(ReplayScriptTest, GoodLinesParse) {
    const std::string text =
        "{\"at\": 1.0, \"tap\": \"Canvas/StartBtn\"}\n"
        "\n"
        "{\"at\": 2.0, \"press\": [640, 360]}\n"
        "{\"at\": 2.1, \"move\": [700.5, 380]}\n"
        "{\"at\": 2.5, \"release\": [700, 380]}\n"
        "{\"at\": 3.0, \"drag\": {\"from\": \"Canvas/Bucket\", \"to\": [10, 20], \"seconds\": 0.6}}\n"
        "{\"key\": \"Escape\", \"at\": 9}\r\n";
    sea::ReplayScript s;
    std::vector<std::string> errors;
    // The streamed part is evaluated only when the assertion fails, so errors.front() is not
    // called on the empty list of a good parse.
    ASSERT_TRUE(sea::ReplayScript::Parse(text, "r.jsonl", s, errors)) << errors.front();
    ASSERT_EQ(s.Steps().size(), 6u);
    const auto& st = s.Steps();
    EXPECT_EQ(st[0].action, ReplayAction::Tap);
    EXPECT_TRUE(st[0].point.isPath);
    EXPECT_EQ(st[0].point.path, "Canvas/StartBtn");
    EXPECT_EQ(st[1].line, 3);  // blank lines still count
    EXPECT_EQ(st[1].point.pixels, sea::Vec2(640, 360));
    EXPECT_EQ(st[2].point.pixels, sea::Vec2(700.5f, 380));
    EXPECT_EQ(st[3].action, ReplayAction::Release);
    EXPECT_EQ(st[4].action, ReplayAction::Drag);
    EXPECT_EQ(st[4].point.path, "Canvas/Bucket");
    // A drag keeps its start in `point` and its end in `to`, and each may be a path or a pixel
    // position.
    EXPECT_EQ(st[4].to.pixels, sea::Vec2(10, 20));
    EXPECT_FLOAT_EQ(st[4].seconds, 0.6f);
    EXPECT_EQ(st[5].key, "Escape");
    EXPECT_DOUBLE_EQ(st[5].at, 9);
}

TEST(ReplayScriptTest, MalformedLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each reason is only a part of the expected message. The number cases differ in where they
    // fail: 1e308 fits a double but exceeds the 86400 s limit, while 1e400 fits no double and is
    // refused by the JSON reader at column 8, where the number starts. In the last case two UTF-8
    // byte order marks precede the object, and the line must still be read far enough to complain
    // about the position.
    const Case cases[] = {
        {"{\"at\": 1.0, \"tap\": ", "malformed JSON"},
        {"[1, 2]", "expected an object"},
        {"{\"tap\": [1, 2]}", "needs \"at\""},
        {"{\"at\": -1, \"tap\": [1, 2]}", "needs \"at\""},
        {"{\"at\": \"soon\", \"tap\": [1, 2]}", "needs \"at\""},
        {"{\"at\": 1}", "needs one action"},
        {"{\"at\": 1, \"tap\": [1, 2], \"key\": \"A\"}", "one action per line"},
        {"{\"at\": 1, \"click\": [1, 2]}", "unknown key 'click'"},
        {"{\"at\": 1, \"tap\": [1]}", "tap: expected a node path or [x, y]"},
        {"{\"at\": 1, \"press\": \"\"}", "press: an empty node path"},
        {"{\"at\": 1, \"move\": {\"x\": 1}}", "move: expected a node path"},
        {"{\"at\": 1, \"drag\": {\"from\": [0, 0], \"to\": [1, 1]}}", "drag: needs from, to and seconds"},
        {"{\"at\": 1, \"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"seconds\": -2}}", "seconds must be"},
        {"{\"at\": 1, \"drag\": {\"from\": 5, \"to\": [1, 1], \"seconds\": 1}}", "drag from:"},
        {"{\"at\": 1, \"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"seconds\": 1, \"ease\": 1}}", "unknown key 'ease'"},
        {"{\"at\": 1, \"key\": 27}", "key: expected a key name"},
        {"{\"at\": 1e308, \"key\": \"A\"}", "\"at\" is beyond the longest run, 86400 s"},
        {"{\"at\": 1e400, \"key\": \"A\"}", "column 8: the number 1e400 is out of range"},
        {"{\"at\": 1, \"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"seconds\": 4e7}}", "seconds must be a number from 0 to 86400"},
        {"{\"at\": 1, \"tap\": [1e300, 0]}", "tap: a position beyond 1000000 pixels"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF{\"at\": 1, \"tap\": [1, 1e39]}", "tap: a position beyond"},
    };
    for (const Case& c : cases) {
        sea::ReplayScript s;
        std::vector<std::string> errors;
        const std::string text = std::string("{\"at\": 0.5, \"tap\": [1, 1]}\n") + c.line + "\n";
        EXPECT_FALSE(sea::ReplayScript::Parse(text, "r.jsonl", s, errors)) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        // rfind with start 0 can only match at the beginning, so this tests that the message
        // starts with the file name and line.
        EXPECT_EQ(errors[0].rfind("r.jsonl line 2", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

TEST(ReplayScriptTest, EveryBadLineIsReportedAndTimesMayNotGoBack) {
    sea::ReplayScript s;
    std::vector<std::string> errors;
    EXPECT_FALSE(sea::ReplayScript::Parse("{\"at\": 2, \"tap\": [1, 1]}\n{\"at\": 1, \"tap\": [1, 1]}\nnope\n", "f",
                                          s, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "f line 2: at 1 is earlier than the line before (2)");
    EXPECT_EQ(errors[1].rfind("f line 3, column 2: malformed JSON", 0), 0u) << errors[1];
    EXPECT_FALSE(sea::ReplayScript::Load("/nonexistent/replay.jsonl", s, errors));
    // back() is the newest message, whether or not Load keeps the errors that were already in the
    // list.
    EXPECT_EQ(errors.back(), "The replay file '/nonexistent/replay.jsonl' cannot be read: it is not found");
}

TEST(ReplayScriptTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("replay-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path big = dir / "big.jsonl";
    // The stream closes at the end of this statement, so the resize that follows has the last word
    // on the size: 16777217 bytes, one over the limit.
    std::ofstream(big).put('\n');
    std::filesystem::resize_file(big, sea::ReplayScript::kMaxFileBytes + 1);  // sparse: nothing is written
    struct Case {
        std::string path;
        const char* why;
    };
    // The null device can be opened and reads as empty, so it takes a check of the file kind, not
    // a failed read, to refuse it.
    const Case cases[] = {
        {dir.string(), "it is a folder, not a file"},
        {"/dev/null", "it is not a regular file"},
        {big.string(), "it is larger than 16777216 bytes"},
    };
    for (const Case& c : cases) {
        sea::ReplayScript s;
        std::vector<std::string> errors;
        EXPECT_FALSE(sea::ReplayScript::Load(c.path, s, errors)) << c.path;
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    }
    std::filesystem::remove_all(dir);
}

class ReplayPlayTest : public ::testing::Test {
protected:
    // An ASSERT in a helper leaves only the helper, so after a failed load the test itself runs
    // on.
    void Play(const std::string& text) { ASSERT_TRUE(input.LoadReplayText(text)); }
    /// Steps one frame and describes the left button: "down", "held", "up" or "-".
    std::string Frame() {
        // The edges are asked before the held state because a button also reads as held in the
        // frame it goes down. A frame with both edges would give "down".
        engine.Step();
        if (sea::Input::GetMouseButtonDown(0)) return "down";
        if (sea::Input::GetMouseButtonUp(0)) return "up";
        return sea::Input::GetMouseButton(0) ? "held" : "-";
    }
    // The order of these members matters: the scene and the input module are initialised from the
    // engine, so it is declared first and destroyed last.
    sea::Engine engine;
    sea::Scene* scene = engine.AddScene(std::make_unique<sea::Scene>("Test", 0));
    sea::InputModule input{engine, nullptr};
};

// Steps play one after another. The tap fills frames 3 and 4, so the press due at 0.05 s moves to
// frame 5. That delay is not passed on: the release still comes at its own time in frame 6.
TEST_F(ReplayPlayTest, StepsFireAtTheirTimeAndTapsTakeTwoFrames) {
    // At 60 frames a second the third frame is at 0.05 s.
    Play("{\"at\": 0.05, \"tap\": [100, 50]}\n{\"at\": 0.05, \"press\": [7, 8]}\n{\"at\": 0.1, \"release\": [9, 9]}\n");
    EXPECT_EQ(Frame(), "-");
    EXPECT_EQ(Frame(), "-");
    EXPECT_EQ(Frame(), "down");
    EXPECT_EQ(sea::Input::MousePosition(), sea::Vec2(100, 50));
    EXPECT_EQ(Frame(), "up");
    EXPECT_EQ(Frame(), "down");  // the press waited for the tap to finish
    EXPECT_EQ(sea::Input::MousePosition(), sea::Vec2(7, 8));
    EXPECT_FALSE(input.Replay()->Finished());
    EXPECT_EQ(Frame(), "up");  // 0.1 s is the sixth frame
    EXPECT_EQ(sea::Input::MousePosition(), sea::Vec2(9, 9));
    EXPECT_TRUE(input.Replay()->Finished());
}

// A drag of 0.1 s is 6 frames of 1/60 s. The first frame presses at the start point, the next six
// each move by (10, -10), so the third move is at (30, 70), and an eighth frame releases at the
// end point.
TEST_F(ReplayPlayTest, ADragMovesInEqualStepsThenReleases) {
    Play("{\"at\": 0, \"drag\": {\"from\": [0, 100], \"to\": [60, 40], \"seconds\": 0.1}}\n");
    EXPECT_EQ(Frame(), "down");
    EXPECT_EQ(sea::Input::MousePosition(), sea::Vec2(0, 100));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(Frame(), "held");
        EXPECT_NEAR(sea::Input::MousePosition().x, 10.0f * float(k), 1e-4f) << k;
        EXPECT_NEAR(sea::Input::MousePosition().y, 100 - 10.0f * float(k), 1e-4f) << k;
    }
    EXPECT_EQ(Frame(), "up");
    EXPECT_EQ(sea::Input::MousePosition(), sea::Vec2(60, 40));
}

TEST_F(ReplayPlayTest, KeysArePressedForOneFrame) {
    Play("{\"at\": 0, \"key\": \"Escape\"}\n");
    engine.Step();
    EXPECT_TRUE(sea::Input::GetKeyDown("Escape"));
    engine.Step();
    EXPECT_TRUE(sea::Input::GetKeyUp("Escape"));
}

TEST_F(ReplayPlayTest, ANodePathAimsAtTheNodesCentre) {
    RectRaycaster ray;
    std::string log;
    sea::Node* root = scene->CreateRoot("Root");
    sea::Node* button = root->CreateChild("Button");
    button->SetPosition({1.5f, -2.0f, 0});
    // The mask asks for down and click only, so no "up" is expected in the log although the tap
    // releases the button.
    button->AddComponent<Recorder>(&log, sea::PointerHandler::Down | sea::PointerHandler::Click);
    const sea::Vec2 c = sea::ScreenPoints::NodeCentre(*button);
    // The target is only 2 pixels wide and high around the centre, so a tap aimed more than a
    // pixel off would miss it and leave the log empty.
    ray.Place(button, {c.x - 1, c.y - 1, 2, 2});
    Play("{\"at\": 0, \"tap\": \"Root/Button\"}\n");
    // One step for the press and one for the release, which completes the click.
    engine.Step();
    engine.Step();
    EXPECT_EQ(log, "Button:down;Button:click;");
}

TEST_F(ReplayPlayTest, APathNamingNoActiveNodeStopsTheRunWithCode3) {
    sea::Node* hidden = scene->CreateRoot("Hidden");
    hidden->SetActive(false);
    sea::LogCapture logs;
    Play("{\"at\": 0, \"press\": [1, 1]}\n{\"at\": 0, \"tap\": \"Hidden\"}\n{\"at\": 0, \"key\": \"A\"}\n");
    engine.Step();
    EXPECT_FALSE(engine.QuitRequested());
    engine.Step();
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(engine.ExitCode(), 3);
    EXPECT_TRUE(input.Replay()->Failed());
    // The second "replay" is the name given to a text loaded without a file name.
    EXPECT_TRUE(logs.Contains("Replay replay line 2: no active node 'Hidden'")) << logs.Lines().back();
    engine.Step();
    EXPECT_FALSE(sea::Input::GetKeyDown("A"));  // nothing more is played
}

TEST_F(ReplayPlayTest, ANodeWhoseCentreIsOutsideTheWindowStopsTheRunWithCode3) {
    // No player can touch what is off the window: a tap or either end of a drag there stops the run.
    sea::Screen::SetSize(1280, 720);
    // The window shows 10.8 world units over 720 pixels, about 66.7 pixels per unit, centred on
    // (640, 360). "Near" lands at x = 706.7, inside the window, and "Far" at 640 + 1333.3 =
    // 1973.3, beyond the width of 1280.
    sea::Node* root = scene->CreateRoot("Root");
    root->CreateChild("Near")->SetPosition({1, 0, 0});
    root->CreateChild("Far")->SetPosition({20, 0, 0});  // 640 + 20 * 720 / 10.8 pixels
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {R"({"at": 0, "tap": "Root/Far"})", "Replay replay line 1: node 'Root/Far' has its centre at (1973.3, 360.0), "
                                            "outside the 1280x720 window; the run stops"},
        {R"({"at": 0, "drag": {"from": "Root/Near", "to": "Root/Far", "seconds": 0.1}})",
         "node 'Root/Far' has its centre at (1973.3, 360.0), outside the 1280x720 window"},
    };
    // Both cases share one engine. Loading a text starts a new replay, so the second case plays
    // although the first one failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        sea::LogCapture logs;
        Play(std::string(c.line) + "\n");
        engine.Step();
        EXPECT_TRUE(input.Replay()->Failed());
        EXPECT_EQ(engine.ExitCode(), 3);
        EXPECT_TRUE(logs.Contains(c.message)) << (logs.Lines().empty() ? "" : logs.Lines().back());
        // In the drag case the start is inside the window and only the end is not. Both ends must
        // therefore be checked before the press, or the button would stay down.
        EXPECT_FALSE(sea::Input::GetMouseButton(0)) << "nothing was pressed";
    }
}

TEST_F(ReplayPlayTest, EveryPointerStepIsTracedWhereItTouched) {
    sea::Screen::SetSize(1280, 720);
    // The checks below read the events back from the trace, so it has to be told to keep them
    // before anything plays.
    engine.GetTrace().SetKeepEvents(true);
    sea::Node* root = scene->CreateRoot("Root");
    root->CreateChild("Button")->SetPosition({1.5f, -2.0f, 0});  // (741.1, 493.3) on screen
    Play("{\"at\": 0, \"tap\": [100, 50]}\n{\"at\": 0, \"press\": \"Root/Button\"}\n"
         "{\"at\": 0, \"move\": [10, 20]}\n{\"at\": 0, \"release\": [11, 21]}\n"
         "{\"at\": 0, \"drag\": {\"from\": \"Root/Button\", \"to\": [5, 6], \"seconds\": 0.05}}\n"
         "{\"at\": 0, \"key\": \"A\"}\n");
    // The tap takes two frames, press, move and release one each, and the drag five: down, three
    // moves for 0.05 s, and up. The key goes down in the eleventh frame, so twelve are enough.
    for (int k = 0; k < 12; ++k) engine.Step();
    std::vector<nlohmann::json> inputs;
    // The trace holds other kinds of events too. value() with a default also copes with an event
    // that lacks the field.
    for (const auto& e : engine.GetTrace().Events())
        if (e.value("kind", "") == "input") inputs.push_back(e);
    ASSERT_EQ(inputs.size(), 5u) << "one event per pointer step, none for the key";
    const char* const actions[] = {"tap", "press", "move", "release", "drag"};
    for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(inputs[i].value("action", ""), actions[i]);
    EXPECT_EQ(inputs[0]["x"], 100);
    EXPECT_EQ(inputs[0]["y"], 50);
    // A path is recorded only for a point that was given as one; a point given in pixels has
    // coordinates alone.
    EXPECT_FALSE(inputs[0].contains("path"));
    EXPECT_EQ(inputs[1].value("path", ""), "Root/Button");
    // The node's centre works out as 640 + 100 = 740 across and 360 + 133.3 = 493.3 down. World y
    // points up and screen y down, so -2 becomes an addition.
    EXPECT_NEAR(inputs[1]["x"].get<double>(), 640 + 1.5 * 720 / 10.8, 0.01);
    EXPECT_NEAR(inputs[1]["y"].get<double>(), 360 + 2.0 * 720 / 10.8, 0.01);
    // For a drag, "path" belongs to the start. The end has its own fields, and without "toPath"
    // here because it was given in pixels.
    EXPECT_EQ(inputs[4].value("path", ""), "Root/Button");
    EXPECT_EQ(inputs[4]["toX"], 5);
    EXPECT_EQ(inputs[4]["toY"], 6);
    EXPECT_FALSE(inputs[4].contains("toPath"));
}

TEST_F(ReplayPlayTest, MalformedTextPlaysNothing) {
    sea::LogCapture logs;
    EXPECT_FALSE(input.LoadReplayText("{\"at\": 0, \"tap\": [1, 1]}\n{oops}\n", "bad.jsonl"));
    EXPECT_EQ(input.Replay(), nullptr);
    EXPECT_TRUE(logs.Contains("bad.jsonl line 2, column 2: malformed JSON"));
}

}  // namespace
}  // namespace inputtest
