/*
 * Loads a canvas holding a short tap sequence and a hand guide, then checks when a tap moves the
 * sequence on and when the guide's hand shows and hides. Each test loads its JSON and lets frames
 * run before looking at results. Taps are made by invoking the button's or the relay's event
 * directly, while idle time is simulated with StepSeconds. Time checks come in pairs, one just
 * before a limit and one just after it.
 */
#include <string>

#include "SequenceFixture.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"
#include "ui/ClickOneTime.h"
#include "ui/SequencePointerRelay.h"
#include "ui/UIInteractiveManager.h"

namespace seqtest {
namespace {

using seaside::ClickOneTime;
using seaside::UIInteractiveManager;

// A matchbox with a tap step, then a step that waits; the scene's guide taps on the box.
std::string TapScene(const std::string& clickFields) {
    // The text of clickFields lands after a comma inside the ClickOneTime object, so it must be
    // non-empty and have no comma at either end. Box and Guide become siblings under Canvas, which
    // is what the "Canvas/..." paths rely on.
    return R"({"name": "Box", "rect": {"size": [200, 200]}, "components": [{"type": "UIInteractiveManager"}],
        "children": [
            {"name": "Tap", "components": [{"type": "ClickOneTime", )" +
           clickFields + R"(}]},
            {"name": "Wait", "components": [{"type": "UIInteractiveTriggerItem"}]}]},
        {"name": "Guide", "rect": {"size": [1920, 1080]},
         "components": [{"type": "Guide", "hand": "Canvas/Guide/Hand", "ClickPosition": "Canvas/Guide/Area",
                         "arrow": "Canvas/Guide/Arrow"}],
         "children": [{"name": "Hand", "rect": {"size": [50, 50]}}, {"name": "Arrow", "rect": {"size": [50, 50]}},
                      {"name": "Area", "rect": {"size": [100, 100]}}]})";
}

// Holds a bare field with no comma, so it can be the whole of clickFields or follow other fields
// when the caller supplies the comma.
const char* kGuide = R"("guideInfo": {"guideType": "Click", "clickTran": "Canvas/Box"})";

class ClickOneTimeTest : public SequenceFixture {
  protected:
    UIInteractiveManager* Seq() { return Get<UIInteractiveManager>("Canvas/Box"); }
    bool HandShown() { return Find("Canvas/Guide/Hand")->ActiveSelf(); }
};

TEST_F(ClickOneTimeTest, ATapAdvancesOnceAndTheObjectCatchesTaps) {
    ASSERT_TRUE(Load(TapScene(R"("oneTimeFinish": true)")));
    Step();
    sea::Node* box = Find("Canvas/Box");
    auto* image = box->GetComponent<sea::UiImage>();
    // The scene declares neither an image nor a button on Box, so finding them proves that running
    // the sequence added them. Alpha 0 with the raycast target on means the box stays unseen yet
    // can be hit.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_TRUE(image->RaycastTarget());
    auto* button = box->GetComponent<sea::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Seq()->currentIndex, 0);
    button->onClick.Invoke();
    EXPECT_EQ(Seq()->currentIndex, 1);
    button->onClick.Invoke();  // no longer listening
    EXPECT_EQ(Seq()->currentIndex, 1);
}

TEST_F(ClickOneTimeTest, TheGuidePlaysAfterFiveIdleSecondsAndEveryFiveAfter) {
    ASSERT_TRUE(Load(TapScene(kGuide)));
    Step();
    EXPECT_FALSE(HandShown());
    StepSeconds(4.8);
    EXPECT_FALSE(HandShown());
    // Idle time is now about 5.2 s, past the five-second limit that 4.8 s had not reached.
    StepSeconds(0.4);
    EXPECT_TRUE(HandShown());
    EXPECT_NEAR(Find("Canvas/Guide/Hand")->Position().x, Find("Canvas/Box")->Position().x, 1e-4);
    StepSeconds(1.5);  // six taps, then the hand goes
    EXPECT_FALSE(HandShown());
    // This brings the total to about 10.1 s. The hand was still up at 5.2 s, so a wait counted
    // from its disappearance would end after 10.2 s; showing here proves that the interval runs
    // from replay to replay.
    StepSeconds(3.4);
    EXPECT_TRUE(HandShown());
}

TEST_F(ClickOneTimeTest, HoldingAfterAPressPostponesTheGuide) {
    ASSERT_TRUE(Load(TapScene(std::string(R"("IsPointerDown": true, "oneTimeFinish": false, )") + kGuide)));
    Step();
    auto* relay = Find("Canvas/Box")->GetComponent<seaside::SequencePointerRelay>();
    ASSERT_NE(relay, nullptr);
    StepSeconds(3);
    // Two things are driven apart: the injected button state says the pointer is held, and the
    // relay event below says the box was pressed.
    sea::Input::InjectMouseButton(0, true, {10, 10});
    Step();
    relay->onDown.Invoke();
    EXPECT_EQ(Seq()->currentIndex, 0);  // oneTimeFinish off: the step stays
    // With the 3 s before the press, this is well over five seconds, so the hidden hand shows that
    // holding stops the count.
    StepSeconds(7);
    EXPECT_FALSE(HandShown());
    sea::Input::InjectMouseButton(0, false, {10, 10});
    StepSeconds(4.5);
    EXPECT_FALSE(HandShown());
    // About 5.2 s after release the hand appears, while 4.5 s was too early: the wait starts
    // afresh at release and the idle time before the press is not carried over.
    StepSeconds(0.7);
    EXPECT_TRUE(HandShown());
}

TEST_F(ClickOneTimeTest, WithoutAGuideInTheSceneTheReplayIsHarmless) {
    ASSERT_TRUE(Load(R"({"name": "Box", "rect": {"size": [200, 200]},
        "components": [{"type": "UIInteractiveManager"}], "children": [
            {"name": "Tap", "components": [{"type": "ClickOneTime", )" +
                     std::string(kGuide) + R"(}]}]})"));
    // Eleven seconds covers the replay times at five and ten seconds, both with no Guide component
    // to play them.
    StepSeconds(11);
    EXPECT_EQ(Seq()->currentIndex, 0);
}

}  // namespace
}  // namespace seqtest
