/*
 * Drives step sequences made of several step types and checks the order, finish, loop, restart and
 * feedback rules of their manager. Most scenes come from WalkScene, whose steps advance when a
 * test calls NextStep; the others use steps that end by time, message or fade. A first Step lets
 * the manager collect its steps and start, after which currentIndex and the steps' enabled flags
 * show where the run stands. An index equal to the number of steps means that the run has gone
 * past its last one.
 */
#include <string>
#include <vector>

#include "SequenceFixture.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "ui/CallExternalMethod.h"
#include "ui/DelayOneTime.h"
#include "ui/SequencePointerRelay.h"
#include "ui/UIInteractiveManager.h"
#include "ui/UIInteractiveTriggerItem.h"
#include "ui/UIItemFade.h"

namespace seqtest {
namespace {

using seaside::UIInteractiveItem;
using seaside::UIInteractiveManager;
using seaside::UIInteractiveTriggerItem;

// A manager with a step on its own node, on a child and on a grandchild; a step under an
// inactive child must not be collected. The check mark is a plain child.
std::string WalkScene(const std::string& managerFields) {
    // managerFields is placed after a comma in the manager's object, so it must be non-empty.
    // Holder gives the manager a parent, which the place rule for steps and the star effect both
    // need.
    return R"({"name": "Holder", "rect": {"size": [300, 300]}, "children": [
        {"name": "Seq", "rect": {"size": [200, 200]},
         "components": [{"type": "UIInteractiveManager", )" +
           managerFields + R"(}, {"type": "UIInteractiveTriggerItem"}],
         "children": [
            {"name": "A", "components": [{"type": "UIInteractiveTriggerItem"}],
             "children": [{"name": "B", "components": [{"type": "UIInteractiveTriggerItem"}]}]},
            {"name": "Off", "active": false, "components": [{"type": "UIInteractiveTriggerItem"}]},
            {"name": "Mark", "active": false}]}]})";
}

// The helpers use fixed paths below Canvas/Holder and so fit WalkScene; tests with a scene of
// their own look up their nodes directly.
class InteractiveSequenceTest : public SequenceFixture {
  protected:
    UIInteractiveManager* Seq() { return Get<UIInteractiveManager>("Canvas/Holder/Seq"); }
    UIInteractiveTriggerItem* StepAt(const std::string& path) {
        return Get<UIInteractiveTriggerItem>("Canvas/Holder/" + path);
    }
    // The list follows the order of collection, a node before its children: Seq, then A, then B
    // under A. Enabled() and the index checks depend on this order.
    std::vector<UIInteractiveItem*> Steps() { return {StepAt("Seq"), StepAt("Seq/A"), StepAt("Seq/A/B")}; }
    // Which steps are enabled, as a string of 0/1 in collection order.
    std::string Enabled() {
        // "010", for example, means that the second step alone is enabled.
        std::string s;
        for (auto* st : Steps()) s += st->Enabled() ? '1' : '0';
        return s;
    }
};

TEST_F(InteractiveSequenceTest, RunsStepsInOrderOneAtATimeAndFinishesOnce) {
    ASSERT_TRUE(Load(WalkScene(R"("MarkWhenFinish": true)")));
    Step();
    UIInteractiveManager* m = Seq();
    // Four trigger items exist in the scene, but the one on Off sits on an inactive node, leaving
    // three.
    ASSERT_EQ(m->items.size(), 3u);  // the inactive child's step is left out
    EXPECT_EQ(m->items[0].Get(), Steps()[0]);
    EXPECT_EQ(m->items[1].Get(), Steps()[1]);
    EXPECT_EQ(m->items[2].Get(), Steps()[2]);
    // The component on Off may well report itself enabled; what must not happen is that it is
    // enabled and also the current step.
    EXPECT_FALSE(Get<UIInteractiveTriggerItem>("Canvas/Holder/Seq/Off")->Enabled() &&
                 m->CurrentStep() == Get<UIInteractiveTriggerItem>("Canvas/Holder/Seq/Off"));

    EXPECT_EQ(m->currentIndex, 0);
    EXPECT_EQ(Enabled(), "100");
    Steps()[0]->NextStep();
    EXPECT_EQ(Enabled(), "010");
    Steps()[1]->NextStep();
    EXPECT_EQ(Enabled(), "001");
    // One line for the automatic start of step 0 and one for each of the two advances so far. The
    // count is taken before the last NextStep, which leads to the finish.
    EXPECT_EQ(LogCount("PlayNextSeq"), 3);
    Steps()[2]->NextStep();
    EXPECT_EQ(Enabled(), "000");
    EXPECT_FALSE(m->isPlaying());
    EXPECT_TRUE(m->isFinish);
    sea::Node* mark = Find("Canvas/Holder/Seq/Mark");
    EXPECT_TRUE(mark->ActiveSelf());

    // A second Finish does nothing: the mark is not shown again.
    mark->SetActive(false);
    m->Finish();
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(InteractiveSequenceTest, ALateOrRepeatedNextStepNeverAdvancesTwice) {
    ASSERT_TRUE(Load(WalkScene(R"("AutoPlayFirst": true)")));
    Step();
    UIInteractiveManager* m = Seq();
    // Moves the run from step 0 to step 1. From here a call is valid from Steps()[1] alone, so the
    // two calls below must leave the index at 1; if either were accepted, it would become 2.
    Steps()[0]->NextStep();
    ASSERT_EQ(m->currentIndex, 1);
    Steps()[0]->NextStep();  // the finished step again
    Steps()[2]->NextStep();  // a step not yet running
    EXPECT_EQ(m->currentIndex, 1);
    EXPECT_EQ(Enabled(), "010");
}

TEST_F(InteractiveSequenceTest, LoopStartsOverAfterATenthOfASecondAndNeverFinishes) {
    ASSERT_TRUE(Load(WalkScene(R"("IsLoop": true, "MarkWhenFinish": true)")));
    Step();
    UIInteractiveManager* m = Seq();
    // Three calls take the index from 0 to 3, one past the last step. The loop then pauses with
    // nothing playing.
    for (auto* s : Steps()) s->NextStep();
    EXPECT_FALSE(m->isPlaying());
    StepSeconds(0.05);
    EXPECT_EQ(m->currentIndex, 3);
    // About 0.15 s have passed since the last step ended, beyond the 0.1 s pause that 0.05 s had
    // not used up. The restart skips the finish, so isFinish and the mark stay off even though
    // MarkWhenFinish is set.
    StepSeconds(0.1);
    EXPECT_EQ(m->currentIndex, 0);
    EXPECT_EQ(Enabled(), "100");
    EXPECT_FALSE(m->isFinish);
    EXPECT_FALSE(Find("Canvas/Holder/Seq/Mark")->ActiveSelf());
}

// Where a step acts: on the manager's node -> the holder; on a child of the manager -> the
// manager's node; deeper -> its own node; a configured object wins.
TEST_F(InteractiveSequenceTest, StepsActOnTheObjectTheirPlaceNames) {
    // Other goes in front with its own comma to keep the child list valid JSON. No frame is
    // stepped and AutoPlayFirst is off, so This() has to work out its object without a running
    // sequence.
    ASSERT_TRUE(Load(R"({"name": "Other"},)" + WalkScene(R"("AutoPlayFirst": false)")));
    struct Case {
        const char* step;
        const char* expected;
    } cases[] = {{"Canvas/Holder/Seq", "Canvas/Holder"},
                 {"Canvas/Holder/Seq/A", "Canvas/Holder/Seq"},
                 {"Canvas/Holder/Seq/A/B", "Canvas/Holder/Seq/A/B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(Get<UIInteractiveTriggerItem>(c.step)->This(), Find(c.expected));
    }
    auto* deep = Get<UIInteractiveTriggerItem>("Canvas/Holder/Seq/A/B");
    deep->InteractiveItem = nullptr;
    // By its place this step just resolved to its own node B, so getting Other now shows that the
    // reference is read before the place rule and can change after loading.
    deep->InteractiveItem = sea::Ref<sea::Node>(Find("Canvas/Other"));
    EXPECT_EQ(deep->This(), Find("Canvas/Other"));
}

TEST_F(InteractiveSequenceTest, ATapBetweenRunsShakesWithTheErrorSoundButNotDuringAStep) {
    ASSERT_TRUE(Load(WalkScene(R"("ShakeWhenEnable": true, "AutoPlayFirst": false)")));
    Step();
    UIInteractiveManager* m = Seq();
    auto* relay = Find("Canvas/Holder/Seq")->GetComponent<seaside::SequencePointerRelay>();
    // The scene lists no relay, so the manager must have put one on its node to hear presses. The
    // canvas group has to accept raycasts as well, or a real press would not reach that node.
    ASSERT_NE(relay, nullptr);
    EXPECT_TRUE(Find("Canvas/Holder/Seq")->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());

    relay->onDown.Invoke();  // no step runs yet
    EXPECT_TRUE(m->tweener.IsActive());
    EXPECT_EQ(SoundCount("错误音"), 1);
    // Ends the shake at once. The second half needs an idle tweener, because a shake left over
    // from this tap would look like one caused by the next.
    m->Stop();
    EXPECT_FALSE(m->tweener.IsActive());

    m->Play();
    // Drops the error sound of the first tap so that the later count covers the second tap alone.
    ClearSounds();
    relay->onDown.Invoke();  // a step runs
    EXPECT_FALSE(m->tweener.IsActive());
    EXPECT_EQ(SoundCount("错误音"), 0);
}

TEST_F(InteractiveSequenceTest, FinishEffectsPlayTheSuccessSoundAndStars) {
    // The template has to exist before the sequence finishes, as the stars are built from it. It
    // holds a single node, so the effect adds exactly one child to Holder: Seq plus the stars
    // makes 2.
    WriteContent("templates/Particle/Star.json", R"({"nodes": [{"name": "Star"}]})");
    ASSERT_TRUE(
        Load(WalkScene(R"("effectWhenFinish": true, "ShowWhenFinish": true, "HideWhenStart": true)")));
    Step();
    UIInteractiveManager* m = Seq();
    auto* group = Find("Canvas/Holder/Seq")->GetComponent<sea::CanvasGroup>();
    for (auto* s : Steps()) s->NextStep();
    EXPECT_EQ(SoundCount("xiaochenggong"), 1);
    EXPECT_EQ(Find("Canvas/Holder")->ChildCount(), 2u);  // the stars beside the sequence
    // Input is cut in the same call that finishes the run, before any frame has been stepped.
    EXPECT_FALSE(group->BlocksRaycasts());
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // After these five seconds the stars have removed themselves and Holder is back to one child,
    // while the finished state remains.
    StepSeconds(5);
    EXPECT_EQ(Find("Canvas/Holder")->ChildCount(), 1u);
    EXPECT_TRUE(m->isFinish);
}

// A restart while a wait is pending: the old wait must not advance the new run.
TEST_F(InteractiveSequenceTest, RestartDropsAPendingDelay) {
    ASSERT_TRUE(Load(R"({"name": "Seq", "components": [{"type": "UIInteractiveManager"}], "children": [
        {"name": "Wait", "components": [{"type": "DelayOneTime", "delayTime": 1}]},
        {"name": "Then", "components": [{"type": "UIInteractiveTriggerItem"}]}]})"));
    Step();
    auto* m = Get<UIInteractiveManager>("Canvas/Seq");
    StepSeconds(0.5);
    // Restarts at 0.5 s, halfway through the 1 s wait. The old wait would end at 1.0 s and the new
    // one at 1.5 s, so the checks at 1.2 s and 1.6 s tell them apart.
    m->PlayFirst();
    StepSeconds(0.7);  // the first wait would have ended here
    EXPECT_EQ(m->currentIndex, 0);
    StepSeconds(0.4);
    EXPECT_EQ(m->currentIndex, 1);
}

// Leaving a fade early completes it, and that completion must not advance the sequence again.
TEST_F(InteractiveSequenceTest, LeavingARunningFadeDoesNotAdvanceTwice) {
    // B is there to make a double advance visible: with a further step available, a second advance
    // would carry the index from 1 to 2.
    ASSERT_TRUE(Load(R"({"name": "Seq", "components": [{"type": "UIInteractiveManager"}], "children": [
        {"name": "Fade", "components": [{"type": "UIItemFade", "time": 0.5}]},
        {"name": "A", "components": [{"type": "UIInteractiveTriggerItem"}]},
        {"name": "B", "components": [{"type": "UIInteractiveTriggerItem"}]}]})"));
    Step();
    auto* m = Get<UIInteractiveManager>("Canvas/Seq");
    StepSeconds(0.2);
    // Leaves the 0.5 s fade after 0.2 s. Alpha must jump straight to its end value of 0 instead of
    // stopping partway.
    m->PlayNext();
    EXPECT_EQ(m->currentIndex, 1);
    EXPECT_FLOAT_EQ(Find("Canvas/Seq")->GetComponent<sea::CanvasGroup>()->Alpha(), 0.0f);
    // Runs well past the time at which the fade would have ended by itself, so a late callback
    // would also be caught.
    StepSeconds(1);
    EXPECT_EQ(m->currentIndex, 1);
}

// A full fade runs to its end, then the next step starts.
TEST_F(InteractiveSequenceTest, FadeAdvancesWhenItEnds) {
    ASSERT_TRUE(Load(R"({"name": "Seq", "components": [{"type": "UIInteractiveManager"}], "children": [
        {"name": "Fade", "components": [{"type": "UIItemFade", "time": 0.5}]},
        {"name": "A", "components": [{"type": "UIInteractiveTriggerItem"}]}]})"));
    Step();
    auto* m = Get<UIInteractiveManager>("Canvas/Seq");
    // 0.3 s is inside the 0.5 s fade and the next 0.3 s passes its end, so the index may change in
    // the second interval alone.
    StepSeconds(0.3);
    EXPECT_EQ(m->currentIndex, 0);
    StepSeconds(0.3);
    EXPECT_EQ(m->currentIndex, 1);
}

TEST_F(InteractiveSequenceTest, MessageStepsCallTheTargetAndEventStepsOnlyAdvance) {
    // Other does not start by itself, so if it plays, the message from the Send step started it.
    // That step names no method, which leaves "Play" as its default.
    ASSERT_TRUE(
        Load(R"({"name": "Other", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false},
                                                        {"type": "UIInteractiveTriggerItem"}]},
        {"name": "Seq", "components": [{"type": "UIInteractiveManager"}], "children": [
        {"name": "Send", "components": [{"type": "SendMessageOneTime", "triggerGO": "Canvas/Other"}]},
        {"name": "Event", "components": [{"type": "SendEventOneTime"}]},
        {"name": "Wait", "components": [{"type": "CallExternalMethod",
             "messageInfo": {"TargetGO": "Canvas/Other", "MessageName": "Stop"}}]},
        {"name": "End", "components": [{"type": "UIInteractiveTriggerItem"}]}]})"));
    Step();
    auto* seq = Get<UIInteractiveManager>("Canvas/Seq");
    auto* other = Get<UIInteractiveManager>("Canvas/Other");
    EXPECT_TRUE(other->isPlaying());  // "Play" reached the other sequence
    // The Event step has no triggerGO. It logs this once and still advances, so Send and Event are
    // both done within the first frame and the index stands at 2.
    EXPECT_EQ(LogCount("triggerGO is null"), 1);
    EXPECT_EQ(seq->currentIndex, 2);  // waiting for GoOn
    // CallExternalMethod holds the sequence until it is told to go on; this call is what moves the
    // index to 3.
    Get<seaside::CallExternalMethod>("Canvas/Seq/Wait")->GoOn();
    EXPECT_EQ(seq->currentIndex, 3);
}

}  // namespace
}  // namespace seqtest
