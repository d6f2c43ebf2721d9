// The dialogue step list on the fixed clock: steps shown and hidden with the 0.6 s offset, the
// automatic advance, the lock against quick clicks, and the one finish after the last step.
#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"
#include "helpers/BuiltSounds.h"
#include "platform/ui/CanvasGroup.h"
#include "story/PlotDialogueDisplay.h"

namespace storytest {
namespace {

using seaside::PlotDialogueDisplay;

// Two steps: Bubble1 then Bubble2 (which hides Bubble1); the full-screen "Next" button advances,
// and the finish shows "Canvas/Receiver".
std::string Steps(bool firstAutoPlay) {
    auto fading = [](const char* name) {
        return std::string(R"({"name": ")") + name + R"(", "rect": {"size": [300, 200]},
            "components": [{"type": "Image"}, {"type": "ViewItemDisplay", "displayAnimType": "Fade"}]})";
    };
    return fading("Bubble1") + ", " + fading("Bubble2") + R"(,
        {"name": "Receiver", "rect": {"size": [10, 10]}, "components": [{"type": "ViewItemDisplay"}]},
        {"name": "Next", "rect": {"size": [1920, 1080]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Story", "components": [{"type": "PlotDialogueDisplay", "buttons": ["Canvas/Next"],
          "finishMessage": {"TargetGO": "Canvas/Receiver", "MessageName": "Show"},
          "plots": [{"autoPlay": )" +
           (firstAutoPlay ? "true" : "false") + R"(, "InList": ["Canvas/Bubble1"]},
                    {"InList": ["Canvas/Bubble2"], "OutList": ["Canvas/Bubble1"]}]}]})";
}

class StepListTest : public StoryTest {
  protected:
    PlotDialogueDisplay* LoadSteps(bool firstAutoPlay) {
        if (!Load(Steps(firstAutoPlay))) return nullptr;
        return Get<PlotDialogueDisplay>("Canvas/Story");
    }
    float Alpha(const std::string& path) { return sea::CanvasGroup::AlphaAt(*Find(path)); }
    bool Finished() { return Showing("Canvas/Receiver"); }
};

TEST_F(StepListTest, AnAutoPlayStepAdvancesAfterASecondAndTheNextStepWaitsForTheOldOne) {
    auto* s = LoadSteps(true);
    ASSERT_NE(s, nullptr);
    ClearTrace();
    s->Play();
    EXPECT_EQ(s->currentIndex, 0);
    StepSeconds(0.3);
    Tap("Canvas/Next");
    EXPECT_EQ(s->currentIndex, 0) << "a click during the 0.6 s lock is ignored";
    EXPECT_GT(Alpha("Canvas/Bubble1"), 0.2f);
    StepSeconds(0.72);  // the automatic advance at 1 s
    EXPECT_EQ(s->currentIndex, 1);
    const double second = Now();
    StepSeconds(0.5);
    EXPECT_EQ(Alpha("Canvas/Bubble2"), 0) << "the new step waits 0.6 s";
    StepSeconds(0.9);
    EXPECT_GT(Alpha("Canvas/Bubble2"), 0.99f);
    EXPECT_LT(Alpha("Canvas/Bubble1"), 0.01f);
    EXPECT_GT(Now() - second, 1.3);
    EXPECT_EQ(seatest::SoundCount(*this, "click_btn"), 2);
    EXPECT_FALSE(Finished());
}

TEST_F(StepListTest, AClickAfterTheLockCancelsTheAutomaticAdvance) {
    auto* s = LoadSteps(true);
    ASSERT_NE(s, nullptr);
    s->Play();
    StepSeconds(0.7);
    Tap("Canvas/Next");
    EXPECT_EQ(s->currentIndex, 1);
    StepSeconds(0.5);  // past the second at which the automatic advance was due
    EXPECT_EQ(s->currentIndex, 1);
}

TEST_F(StepListTest, TheAdvancePastTheLastStepFinishesOnceASecondLater) {
    auto* s = LoadSteps(false);
    ASSERT_NE(s, nullptr);
    s->Play();
    StepSeconds(0.8);
    Tap("Canvas/Next");
    StepSeconds(0.8);
    Tap("Canvas/Next");
    EXPECT_EQ(s->currentIndex, 2);
    StepSeconds(0.7);
    EXPECT_FALSE(Finished());
    // A click in that second, after the lock, takes the finish along a second further.
    Tap("Canvas/Next");
    StepSeconds(0.9);
    EXPECT_FALSE(Finished());
    StepSeconds(0.2);
    EXPECT_TRUE(Finished());
    // Clicks once it has finished send nothing more.
    auto* receiver = Get<seaside::ViewItemDisplay>("Canvas/Receiver");
    receiver->HideImmediately();
    StepSeconds(0.7);
    Tap("Canvas/Next");
    StepSeconds(1.5);
    EXPECT_FALSE(Finished());
    // A new run finishes again.
    s->Play();
    EXPECT_EQ(s->currentIndex, 0);
    for (int k = 0; k < 2; ++k) {
        StepSeconds(0.7);
        Tap("Canvas/Next");
    }
    StepSeconds(1.1);
    EXPECT_TRUE(Finished());
}

TEST_F(StepListTest, PlayDuringATransitionStartsOverAndDropsThePendingAdvance) {
    auto* s = LoadSteps(true);
    ASSERT_NE(s, nullptr);
    s->Play();
    StepSeconds(0.2);
    s->Play();
    EXPECT_EQ(s->currentIndex, 0);
    StepSeconds(0.9);  // 1.1 s after the first Play: its automatic advance is gone
    EXPECT_EQ(s->currentIndex, 0);
    StepSeconds(0.2);
    EXPECT_EQ(s->currentIndex, 1);
}

}  // namespace
}  // namespace storytest
