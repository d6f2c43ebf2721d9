// The work receivers of continuous mode: the rate limit that makes about 3 s of rubbing complete
// a target however fast the finger moves, the progress bar sequence, and the work offered by the
// continuous check while the item is rubbed over its targets.
#include "VariantScene.h"
#include "interaction/DragItemContinuousAnim.h"
#include "interaction/DragItemContinuousAnimBase.h"
#include "interaction/ItemActionTrigger.h"
#include "shell/ProgressBar.h"

namespace varianttest {
namespace {

using seaside::DragItemContinuousAnim;
using seaside::DragItemContinuousAnimBase;

// Anim1Time is called for accepted units only, so counting the calls separates the work that got
// through the rate limit from the work merely offered.
class CountingAnim : public DragItemContinuousAnimBase {
  public:
    void Anim1Time(seaside::DragItem*) override { ++accepted; }
    int accepted = 0;
};

// Stands in for the real bar and writes each call into the shared record, so a test can compare
// the whole sequence, order included.
class SpyBar : public seaside::ProgressBar {
  public:
    void ShowWithZero() override { Record().push_back("zero"); }
    void UpdateValue(float value, float duration) override {
        // Values are stored as whole hundredths, and adding 0.5 rounds instead of cutting off: a
        // float just under 0.8 gives 80, not 79. An update to 0.4 over 0.2 s reads "update 40 20".
        Record().push_back("update " + std::to_string(static_cast<int>(value * 100 + 0.5f)) + " " +
                           std::to_string(static_cast<int>(duration * 100 + 0.5f)));
    }
    void Hide(bool check) override { Record().push_back(check ? "hide true" : "hide"); }
};

class ContinuousWorkTest : public VariantTest {
  protected:
    void SetUp() override {
        VariantTest::SetUp();
        ASSERT_TRUE(Load({}));
    }
};

TEST_F(ContinuousWorkTest, ThirtyAcceptedUnitsCompleteAndRubbingFasterDoesNotFinishSooner) {
    // The two receivers sit on separate nodes and each keeps its own limit, so the many offers to
    // one cannot use up the time of the other.
    auto* slow = Find("Canvas/Slot")->AddComponent<CountingAnim>();
    auto* fast = Find("Canvas/Slot2")->AddComponent<CountingAnim>();
    int offered = 0;
    slow->valueChangeEvent.AddListener([&offered](float) { ++offered; });
    // Offered on the same frames: once a frame, and four times a frame.
    int slowFrames = -1, fastFrames = -1;
    // The frame numbers stay at -1 until a receiver completes. The cap of 600 frames, 10 s at 60 a
    // second, turns a receiver that never completes into a failed expectation instead of an
    // endless loop.
    for (int frame = 1; frame <= 600 && (slowFrames < 0 || fastFrames < 0); ++frame) {
        if (slowFrames < 0 && slow->Action1Time(Item())) slowFrames = frame;
        bool fastDone = false;
        // The call stands to the left of ||, so all four offers are made even after one has
        // returned true; with the operands swapped, short-circuiting would drop the rest.
        for (int k = 0; k < 4 && fastFrames < 0; ++k) fastDone = fast->Action1Time(Item()) || fastDone;
        if (fastFrames < 0 && fastDone) fastFrames = frame;
        Step();
    }
    EXPECT_EQ(slow->accepted, 30);
    EXPECT_EQ(fast->accepted, 30);
    EXPECT_EQ(offered, slowFrames);  // raised for every unit offered, accepted or not
    EXPECT_GE(slowFrames, 174);      // 29 full intervals of 0.1 s at 60 frames a second
    EXPECT_EQ(fastFrames, slowFrames);
    EXPECT_GE(fast->value, 1.0f);
}

TEST_F(ContinuousWorkTest, TheTwentyNinthUnitIsNotEnough) {
    auto* receiver = Find("Canvas/Slot")->AddComponent<DragItemContinuousAnimBase>();
    for (int unit = 1; unit <= 29; ++unit) {
        EXPECT_FALSE(receiver->Action1Time(Item())) << unit;
        // Longer than the 0.1 s interval, so each unit is accepted. With a thirtieth per unit, 29
        // of them leave the value near 0.97 and the next one completes it.
        StepSeconds(0.15);
    }
    EXPECT_LT(receiver->value, 1.0f);
    EXPECT_TRUE(receiver->Action1Time(Item()));
}

TEST_F(ContinuousWorkTest, TheBarShowsFromZeroFollowsTheValueAndHidesAfterCompletion) {
    auto* bar = Find("Canvas/Probe")->AddComponent<SpyBar>();
    auto* receiver = Find("Canvas/Slot")->AddComponent<DragItemContinuousAnim>();
    receiver->durationTime = 0.25f;  // 0.4 a unit: the third completes
    receiver->progressBar = bar;
    Step();
    for (int unit = 0; unit < 3; ++unit) {
        receiver->Action1Time(Item());
        StepSeconds(0.15);
    }
    // The value is passed on without being capped at 1: three units of 0.4 give 1.2, recorded as
    // 120. "zero" comes once, before the first update.
    EXPECT_EQ(Record(), (std::vector<std::string>{"zero", "update 40 20", "update 80 20", "update 120 20"}));
    StepSeconds(0.1);  // 0.25 s after the completing unit
    EXPECT_EQ(Count("hide"), 1);
    EXPECT_EQ(Record().back(), "hide");
}

TEST_F(ContinuousWorkTest, WithoutABarTheWorkStillCounts) {
    // The shared instance is cleared before the receiver is created, and its own progressBar is
    // left unset, so no bar can be reached either way.
    seaside::ProgressBar::Instance = {};
    auto* receiver = Find("Canvas/Slot")->AddComponent<DragItemContinuousAnim>();
    // One unit is 0.1 / 0.1 = 1, so a single call completes the target.
    receiver->durationTime = 0.1f;
    Step();
    EXPECT_TRUE(receiver->Action1Time(Item()));
}

class RubbingTest : public VariantTest {
  protected:
    // The trigger fields are pasted last, behind a comma, so they must not be empty.
    // is1Time1Target is switched off because these targets need many units of work before they are
    // done.
    bool LoadRub(const std::string& triggerFields, const std::string& slot, const std::string& slot2 = "") {
        SceneParts p;
        p.itemComponents =
            R"({"type": "ItemActionTrigger", "is1Time1Target": false, "isShowGuide": false, )" +
            triggerFields + "}";
        p.slotComponents = slot;
        p.slot2Components = slot2;
        return Load(p);
    }
    seaside::ItemActionTrigger* Trigger() { return Item()->GetItemActionTrigger(); }
};

TEST_F(RubbingTest, RubbingForAboutThreeSecondsCompletesTheTarget) {
    ASSERT_TRUE(LoadRub(R"("targetTrans": ["Canvas/Slot"])", R"({"type": "DragItemContinuousAnim"})"));
    auto* receiver = Get<DragItemContinuousAnim>("Canvas/Slot");
    CarryTo(Aim("Canvas/Slot"));
    // At one unit per 0.1 s, 2.5 s bring about 25 of the 30 units, so the target must still be
    // listed. The next 1.5 s take the total well past 3 s.
    Rub(Aim("Canvas/Slot"), 2.5);
    EXPECT_LT(receiver->value, 1.0f);
    EXPECT_EQ(Trigger()->targetTrans.size(), 1u);
    Rub(Aim("Canvas/Slot"), 1.5);
    EXPECT_GE(receiver->value, 1.0f);
    EXPECT_TRUE(Trigger()->targetTrans.empty());
    EXPECT_FALSE(Item()->isPickUp);  // sent home when its last target completed
    Release(Aim("Canvas/Slot"));
}

TEST_F(RubbingTest, HoldingStillGivesNoProgress) {
    ASSERT_TRUE(LoadRub(R"("targetTrans": ["Canvas/Slot"])", R"({"type": "DragItemContinuousAnim"})"));
    auto* receiver = Get<DragItemContinuousAnim>("Canvas/Slot");
    CarryTo(Aim("Canvas/Slot"));
    // Lets the work from the carrying movement land before the value is read; the comparison below
    // is exact and would fail on a late unit.
    Step();
    const float before = receiver->value;
    StepSeconds(1.0);
    EXPECT_EQ(receiver->value, before);
}

TEST_F(RubbingTest, TargetsInReachAreWorkedInTheSameCheck) {
    ASSERT_TRUE(LoadRub(R"("targetTrans": ["Canvas/Slot", "Canvas/Slot2"], "distance": 400)",
                        R"({"type": "DragItemContinuousAnim", "durationTime": 0.3})",
                        R"({"type": "DragItemContinuousAnim", "durationTime": 0.6})"));
    CarryTo(Aim("Canvas/Slot"));
    // A unit is worth about 0.33 on the first slot and 0.17 on the second. In 0.4 s the first
    // reaches 1 after three units or so, while the second has taken more than one but fewer than
    // six.
    Rub(Aim("Canvas/Slot"), 0.4);
    // The first completes and leaves the list; the second goes on being worked.
    EXPECT_GE(Get<DragItemContinuousAnim>("Canvas/Slot")->value, 1.0f);
    ASSERT_EQ(Trigger()->targetTrans.size(), 1u);
    EXPECT_EQ(Trigger()->targetTrans[0].Get(), Find("Canvas/Slot2"));
    const float second = Get<DragItemContinuousAnim>("Canvas/Slot2")->value;
    EXPECT_GT(second, 0.3f);
    EXPECT_LT(second, 1.0f);
    // The pointer still rubs over the first slot, which is no longer listed. The distance of 400
    // keeps the second in reach, so it is finished from there.
    Rub(Aim("Canvas/Slot"), 0.8);
    EXPECT_TRUE(Trigger()->targetTrans.empty());
}

// The base accepts units when Action1Time is called directly, but the trigger looks for
// DragItemContinuousAnim on the target. A slot with the base alone gets a log message and its
// value stays at exactly 0.
TEST_F(RubbingTest, ABareBaseIsNeverDriven) {
    ASSERT_TRUE(LoadRub(R"("targetTrans": ["Canvas/Slot"])", R"({"type": "DragItemContinuousAnimBase"})"));
    CarryTo(Aim("Canvas/Slot"));
    Rub(Aim("Canvas/Slot"), 0.5);
    EXPECT_EQ(Get<DragItemContinuousAnimBase>("Canvas/Slot")->value, 0.0f);
    EXPECT_TRUE(Logs().Contains("不存在 DragItemContinuousAnim"));
    Release(Aim("Canvas/Slot"));
}

}  // namespace
}  // namespace varianttest
