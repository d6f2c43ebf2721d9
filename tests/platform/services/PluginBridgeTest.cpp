// The bridge to the native plugin: calls are traced and handed to the installed plugin; answers are
// queued and reach a node by name on a later frame, in order, never inside the call that caused them.
#include <gtest/gtest.h>

#include "helpers/HeadlessFixture.h"
#include "helpers/RecordingPlugin.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/PluginBridge.h"

namespace {

/// Takes two answers and notes when they came.
class AnswerProbe : public sea::Component {
  public:
    // Runs parallel to frames: entry i of one belongs to entry i of the other, and Note appends to
    // both.
    std::vector<std::string> got;
    std::vector<long> frames;
    void Ping(const std::string& arg) { Note("Ping(" + arg + ")"); }
    // Posts a new answer while the bridge is still delivering, so a test can see that the delivery
    // under way does not pick it up.
    void Pong(const std::string& arg) {
        Note("Pong(" + arg + ")");
        sea::PluginBridge::Instance().PostAnswer("Receiver", "Ping", "from pong");  // answered next frame
    }

  private:
    void Note(std::string what) {
        got.push_back(std::move(what));
        frames.push_back(sea::Engine::Get().Time().FrameCount());
    }
};

class PluginBridgeTest : public ::testing::Test, public seatest::HeadlessRun {
  protected:
    void SetUp() override {
        sea::TypeRegistry& r = sea::TypeRegistry::Instance();
        // The type registry is a singleton that outlives a single test, so the probe is registered
        // only once. This must come before the scene loads, because the scene's JSON names the
        // type.
        if (!r.Contains("AnswerProbe"))
            r.Add<AnswerProbe, sea::Component>("AnswerProbe").Method("Ping", &AnswerProbe::Ping).Method("Pong", &AnswerProbe::Pong);
        // Receiver sits below Holder, so answers addressed to plain "Receiver" show that the
        // lookup by name reaches nested nodes.
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Holder", "children": [
            {"name": "Receiver", "components": [{"type": "AnswerProbe"}]}]}]})"));
    }
    // Looks the probe up afresh each time, so it works only while Holder is alive.
    AnswerProbe* Probe() { return Get<AnswerProbe>("Holder/Receiver"); }
};

TEST_F(PluginBridgeTest, CallsAreTracedAndReachThePlugin) {
    seatest::RecordingPlugin& plugin = seatest::RecordingPlugin::Use();
    sea::PluginBridge::Instance().CallStatic("some.Class", "ShowBanner");
    sea::PluginBridge::Instance().CallStatic("some.Class", "onApp", {"market://details?id=x"});
    ASSERT_EQ(plugin.Calls().size(), 2u);
    EXPECT_EQ(plugin.Calls()[1].className, "some.Class");
    EXPECT_EQ(plugin.Calls()[1].Arg(), "market://details?id=x");
    const auto traced = TraceEvents("plugin");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["name"], "ShowBanner");
    // A call without arguments is still traced with an arg, as an empty string.
    EXPECT_EQ(traced[0]["arg"], "");
    EXPECT_EQ(traced[1]["arg"], "market://details?id=x");
}

TEST_F(PluginBridgeTest, AnswersComeOnALaterFrameInOrderToANodeFoundByName) {
    seatest::RecordingPlugin& plugin = seatest::RecordingPlugin::Use();
    // One call gets two answers. If the first Step runs frame N, Ping(1) and Pong(2) both arrive
    // in N, and the Ping that Pong posts arrives in N+1.
    plugin.Reply("Ask", "Ping", "1", "Receiver");
    plugin.Reply("Ask", "Pong", "2", "Receiver");
    const long frame = GetEngine().Time().FrameCount();
    sea::PluginBridge::Instance().CallStatic("c", "Ask");
    EXPECT_TRUE(Probe()->got.empty());  // nothing inside the call
    Step();
    EXPECT_EQ(Probe()->got, (std::vector<std::string>{"Ping(1)", "Pong(2)"}));
    EXPECT_GT(Probe()->frames[0], frame);
    Step();  // the answer given during delivery waited for this frame
    ASSERT_EQ(Probe()->got.size(), 3u);
    EXPECT_EQ(Probe()->got[2], "Ping(from pong)");
    EXPECT_EQ(Probe()->frames[2], Probe()->frames[1] + 1);
    const auto answers = TraceEvents("answer");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["name"], "Ping");
    EXPECT_EQ(answers[0]["arg"], "1");
    EXPECT_EQ(answers[0]["node"], "Receiver");
}

TEST_F(PluginBridgeTest, AnAnswerToAMissingOrDeafNodeIsDropped) {
    seatest::RecordingPlugin::Use();
    seatest::RecordingPlugin::Inject("Ping", "x", "Nobody");
    seatest::RecordingPlugin::Inject("Unknown", "x", "Receiver");
    // Queued behind two answers that cannot be delivered, to show that dropping those does not
    // hold up the rest.
    seatest::RecordingPlugin::Inject("Ping", "later", "Receiver");
    Step(2);
    EXPECT_TRUE(Logs().Contains("PluginBridge: no node 'Nobody' for the answer Ping; dropped"));
    EXPECT_TRUE(Logs().Contains("PluginBridge: nothing on 'Holder/Receiver' takes the answer Unknown; dropped"));
    EXPECT_EQ(Probe()->got, (std::vector<std::string>{"Ping(later)"}));
    // Dropped answers leave the queue as well; they are not kept for another try.
    EXPECT_TRUE(sea::PluginBridge::Instance().Pending().empty());

    // An answer queued for a node that dies before delivery finds nothing.
    seatest::RecordingPlugin::Inject("Ping", "too late", "Receiver");
    // The node still exists when the answer is queued and is gone before the Step, so the name
    // must be looked up at delivery and not when the answer is posted.
    GetEngine().DestroyImmediate(*Find("Holder"));
    Step();
    EXPECT_TRUE(Logs().Contains("PluginBridge: no node 'Receiver' for the answer Ping; dropped"));
}

TEST_F(PluginBridgeTest, WithoutAPluginCallsAreLoggedAndANewPluginDropsOldAnswers) {
    // With no plugin installed a call must only leave a log line and return.
    sea::PluginBridge::Instance().Install(nullptr);
    sea::PluginBridge::Instance().CallStatic("c", "ShowBanner");
    EXPECT_TRUE(Logs().Contains("PluginBridge: no native plugin for c.ShowBanner"));
    // Receiver exists and could take this answer, so an empty probe after two frames means that
    // the change of plugin cleared the queue.
    seatest::RecordingPlugin::Inject("Ping", "stale", "Receiver");
    seatest::RecordingPlugin::Use();
    Step(2);
    EXPECT_TRUE(Probe()->got.empty());
}

}  // namespace
