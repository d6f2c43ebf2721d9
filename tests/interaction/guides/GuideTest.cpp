/*
 * Checks the on-screen hints that show a player what to do: a hand that taps or slides, an arrow
 * that fades, and components that choose when and where the hand appears. Each test loads a scene
 * from JSON, usually with the guide node in front, then steps game time and reads active flags,
 * positions and angles. The later tests put running sequences beside the guide and let their hint
 * components drive the hand. Loading comes first, because the guide singleton and the node lookups
 * depend on the scene.
 */
#include <string>

#include "../../ui/sequences/SequenceFixture.h"
#include "interaction/Guide.h"
#include "interaction/GuideInfo.h"
#include "interaction/InteractiveGuide.h"
#include "interaction/InteractiveGuide2.h"
#include "interaction/InteractiveGuideGroup.h"
#include "interaction/register_follow.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenPoints.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/UIInteractiveManager.h"

namespace seqtest {
namespace {

using seaside::Guide;
using seaside::GuideInfo;
using seaside::GuideType;

// The component's paths start at Canvas, so this node has to sit directly under the canvas and
// keep its name.
const char* kGuideNode = R"({"name": "Guide", "rect": {"size": [1920, 1080]},
     "components": [{"type": "Guide", "hand": "Canvas/Guide/Hand", "ClickPosition": "Canvas/Guide/Area",
                     "arrow": "Canvas/Guide/Arrow"}],
     "children": [{"name": "Hand", "rect": {"size": [50, 50]}}, {"name": "Arrow", "rect": {"size": [50, 50]}},
                  {"name": "Area", "rect": {"size": [100, 100]}}]})";

// `LoadGuide` pastes its argument right after the guide node, so extra siblings must begin with a
// comma. The accessors look their nodes up on each call and keep nothing between loads.
class GuideTest : public SequenceFixture {
  protected:
    bool LoadGuide(const std::string& more = "") { return Load(std::string(kGuideNode) + more); }
    Guide* G() { return Guide::Instance(); }
    sea::Node* Hand() { return Find("Canvas/Guide/Hand"); }
    sea::Node* Arrow() { return Find("Canvas/Guide/Arrow"); }
    // Counts swings to the top of a tap (z near +30) over `seconds`.
    int CountTaps(double seconds) {
        int taps = 0;
        bool up = false;
        const double end = Now() + seconds;
        while (Now() < end) {
            Step();
            const float z = Hand()->Euler().z;
            // Angles above 180 stand for negative ones: 350 becomes -10, so a swing the other way
            // is not taken for a raised hand.
            const float signedZ = z > 180 ? z - 360 : z;
            // Counts the crossing of 25 degrees, not the frames spent above it: readings of 20,
            // 27, 29, 24, 26 give two taps.
            if (!up && signedZ > 25) ++taps;
            up = signedZ > 25;
        }
        return taps;
    }
};

TEST_F(GuideTest, TheHandTapsSixTimesThenHides) {
    ASSERT_TRUE(LoadGuide());
    Step();
    EXPECT_FALSE(Hand()->ActiveSelf());
    EXPECT_FALSE(Arrow()->ActiveSelf());
    G()->CreateAt(sea::Vec3{1, 2, 0});
    EXPECT_TRUE(Hand()->ActiveSelf());
    EXPECT_NEAR(Find("Canvas/Guide/Area")->Position().x, 1, 1e-4);
    EXPECT_EQ(CountTaps(1.1), 6);
    // The hand is still up after 1.1 s and gone by 1.3 s, which brackets the moment it hides.
    EXPECT_TRUE(Hand()->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(Hand()->ActiveSelf());
}

TEST_F(GuideTest, ASecondTapGuideRestartsTheCount) {
    ASSERT_TRUE(LoadGuide());
    Step();
    G()->CreateAt(sea::Vec3{0, 0, 0});
    // Stops partway through the first run. If its count carried over, the second call would show
    // fewer than six taps.
    StepSeconds(0.6);
    G()->CreateAt(sea::Vec3{1, 0, 0});
    EXPECT_EQ(CountTaps(1.1), 6);
    StepSeconds(0.2);
    EXPECT_FALSE(Hand()->ActiveSelf());
}

TEST_F(GuideTest, AnEndedTapChainLeavesALaterArrowAlone) {
    ASSERT_TRUE(LoadGuide());
    Step();
    G()->CreateAt(sea::Vec3{0, 0, 0});
    StepSeconds(0.25);
    G()->End();
    EXPECT_FALSE(Hand()->ActiveSelf());
    G()->CreateArrowAt(sea::Vec3{1, 1, 0});
    // Runs past the 1.3 s by which an undisturbed tap run is over, so a leftover step of the ended
    // run would have had time to disturb the hand or the arrow.
    StepSeconds(1.5);
    EXPECT_FALSE(Hand()->ActiveSelf());
    EXPECT_TRUE(Arrow()->ActiveSelf());
    EXPECT_FLOAT_EQ(Arrow()->GetComponent<sea::CanvasGroup>()->Alpha(), 1.0f);
    StepSeconds(1.6);  // faded out at 3 s, still active
    EXPECT_TRUE(Arrow()->ActiveSelf());
    EXPECT_FLOAT_EQ(Arrow()->GetComponent<sea::CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(GuideTest, TheSlideEndsAtItsTarget) {
    ASSERT_TRUE(LoadGuide());
    Step();
    G()->CreateAt(sea::Vec3{0, 0, 0}, sea::Vec3{2, 0, 0});
    // After 0.25 s the hand is halfway from x 0 to x 2, and by 0.55 s it is gone, so the slide
    // takes about half a second.
    StepSeconds(0.25);
    EXPECT_NEAR(Hand()->Position().x, 1, 0.1);
    StepSeconds(0.3);
    EXPECT_FALSE(Hand()->ActiveSelf());
}

TEST_F(GuideTest, APressInsideTheClickAreaEndsTheGuideAndOneOutsideDoesNot) {
    ASSERT_TRUE(LoadGuide());
    Step();
    const sea::Vec3 at{2, 1, 0};
    G()->CreateAt(at);
    G()->CreateArrowAt(at);
    Step();
    const sea::Vec2 inside = sea::ScreenPoints::NodeCentre(*Find("Canvas/Guide/Area"));
    // This point lies 300 pixels right of the centre, outside the area. The release gets its own
    // frame so that the next press counts as a new one.
    sea::Input::InjectMouseButton(0, true, {inside.x + 300, inside.y});
    Step();
    sea::Input::InjectMouseButton(0, false, {inside.x + 300, inside.y});
    Step();
    EXPECT_TRUE(Hand()->ActiveSelf());
    EXPECT_TRUE(Arrow()->ActiveSelf());
    sea::Input::InjectMouseButton(0, true, inside);
    Step();
    EXPECT_FALSE(Hand()->ActiveSelf());
    EXPECT_FALSE(Arrow()->ActiveSelf());
}

TEST_F(GuideTest, GuideInfoPlaysTheGestureOfItsType) {
    ASSERT_TRUE(LoadGuide(R"(, {"name": "Item", "rect": {"pos": [-300, 0], "size": [50, 50]}},
                              {"name": "Target", "rect": {"pos": [300, 0], "size": [50, 50]}})"));
    Step();
    sea::Node* item = Find("Canvas/Item");
    sea::Node* target = Find("Canvas/Target");
    struct Case {
        GuideType type;
        bool hand, arrow, itemShakes;
    } cases[] = {{GuideType::Null, false, false, false},
                 {GuideType::Shake, false, false, true},
                 {GuideType::Click, true, false, false},
                 {GuideType::Arrow, false, true, false},
                 {GuideType::Drag, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // An arrow stays active for more than 3 s, longer than the wait below, so without this
        // call the Drag case would still find it.
        G()->End();
        GuideInfo info;
        info.guideType = c.type;
        // Each gesture gets its transform, so the type alone decides what plays.
        info.shakeTran = info.clickTran = info.arrowTran = info.dragItemTran = sea::Ref<sea::Node>(item);
        info.dragTargetTran = sea::Ref<sea::Node>(target);
        EXPECT_EQ(info.isNull(), c.type == GuideType::Null);
        info.Play();
        Step(3);
        EXPECT_EQ(Hand()->ActiveSelf(), c.hand);
        EXPECT_EQ(Arrow()->ActiveSelf(), c.arrow);
        EXPECT_EQ(std::abs(item->LocalEuler().z) > 0.01f, c.itemShakes);
        // Lets the shake die down before the Click case, which expects the same item to be at
        // rest.
        StepSeconds(1.5);
    }
}

TEST_F(GuideTest, WithoutAGuideEveryCallIsHarmless) {
    ASSERT_TRUE(Load(R"({"name": "Item"})"));
    EXPECT_EQ(Guide::Instance(), nullptr);
    GuideInfo info;
    info.guideType = GuideType::Drag;
    info.Play();  // no guide
    info.guideType = GuideType::Click;
    info.Play();  // no transform either
    Step();
}

// Three sequences with hand hints under one group; the second starts first.
TEST_F(GuideTest, AGroupEnablesTheFirstPlayingSequencesHintAndLeavesItOn) {
    std::string seqs;
    // With AutoPlayFirst off, nothing plays until `Play()` is called; the trigger item then holds
    // the sequence on its step, so S1 is still playing when S0 starts.
    for (const char* n : {"S0", "S1", "S2"})
        seqs += std::string(R"(, {"name": ")") + n + R"(", "components": [
            {"type": "UIInteractiveManager", "AutoPlayFirst": false}, {"type": "InteractiveGuide2"}],
            "children": [{"name": "Step", "components": [{"type": "UIInteractiveTriggerItem"}]}]})";
    ASSERT_TRUE(LoadGuide(seqs + R"(, {"name": "Group", "components": [{"type": "InteractiveGuideGroup",
        "uIInteractiveManagers": [{"path": "Canvas/S0", "type": "UIInteractiveManager"},
                                  {"path": "Canvas/S1", "type": "UIInteractiveManager"},
                                  {"path": "Canvas/S2", "type": "UIInteractiveManager"}]}]})"));
    Step(2);
    // One digit per sequence in group order: 010 means that only S1's hint is enabled.
    auto hints = [this] {
        std::string s;
        for (const char* n : {"Canvas/S0", "Canvas/S1", "Canvas/S2"})
            s += Find(n)->GetComponent<seaside::InteractiveGuide2>()->Enabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(hints(), "000");
    Get<seaside::UIInteractiveManager>("Canvas/S1")->Play();
    Step(2);
    EXPECT_EQ(hints(), "010");
    EXPECT_TRUE(Hand()->ActiveSelf());  // the enabled hint holds the hand on its sequence
    EXPECT_NEAR(Hand()->Position().x, Find("Canvas/S1")->Position().x, 1e-4);
    // S0 stands before S1 in the group's list, so it is now the first playing one. Its hint goes
    // on, and S1's is not switched off.
    Get<seaside::UIInteractiveManager>("Canvas/S0")->Play();
    Step(2);
    EXPECT_EQ(hints(), "110");
}

// Three fuses to carry a match to: the first has gone, the second's collider is off; the hand
// goes to the third while the match is held, and sits on the match otherwise.
TEST_F(GuideTest, WhileHeldTheHandHintGoesToTheFirstTargetThatCanStillBeReached) {
    seaside::RegisterFollow(sea::TypeRegistry::Instance());
    std::string targets;
    for (const char* n : {"T0", "T1", "T2"})
        targets += std::string(R"(, {"name": ")") + n + R"(", "rect": {"pos": [)" + (n[1] == '0' ? "-500" : n[1] == '1' ? "0" : "500") +
                   R"(, -300], "size": [100, 100]}, "components": [{"type": "BoxCollider2D", "isTrigger": true}]})";
    ASSERT_TRUE(LoadGuide(targets + R"(, {"name": "Match", "rect": {"pos": [0, 300], "size": [60, 200]}, "components": [
            {"type": "UIInteractiveManager"}, {"type": "InteractiveGuide2"}],
            "children": [{"name": "Carry", "components": [{"type": "FollowMouse", "followStartType": "ClickStart",
              "isTriggerCheck": true, "targetTriggers": ["Canvas/T0", "Canvas/T1", "Canvas/T2"]}]}]})"));
    Step(2);
    EXPECT_NEAR(Hand()->Position().x, Find("Canvas/Match")->Position().x, 1e-4);
    // Two ways to drop out: T0's whole node is inactive, while T1 stays active and only its
    // collider is off.
    Find("Canvas/T0")->SetActive(false);
    Find("Canvas/T1")->GetComponent<sea::Collider2D>()->SetEnabled(false);
    // The press is in a corner, away from the match: a held button is enough for the hint, even if
    // the match is not being carried.
    sea::Input::InjectMouseButton(0, true, {5, 5});
    Step(2);
    EXPECT_NEAR(Hand()->Position().x, Find("Canvas/T2")->Position().x, 1e-4);
    sea::Input::InjectMouseButton(0, false, {5, 5});
    Step(2);
}

TEST_F(GuideTest, ABounceHintBouncesOnlyWhileNobodyTouches) {
    ASSERT_TRUE(LoadGuide(R"(, {"name": "Seq", "rect": {"size": [100, 100]}, "components": [
            {"type": "UIInteractiveManager"}, {"type": "InteractiveGuide"}],
            "children": [{"name": "Step", "components": [{"type": "UIInteractiveTriggerItem"}]}]})"));
    // Pressed before the first frame, so no bounce can have begun when measuring starts.
    sea::Input::InjectMouseButton(0, true, {5, 5});
    Step();
    // Gives the largest deviation of the x scale from 1 over the window, since a single reading
    // could miss a bounce.
    auto maxScale = [this](double seconds) {
        float most = 0;
        const double end = Now() + seconds;
        while (Now() < end) {
            Step();
            most = std::max(most, std::abs(Find("Canvas/Seq")->LocalScale().x - 1));
        }
        return most;
    };
    EXPECT_LT(maxScale(3.5), 1e-4);  // held: no bounce
    sea::Input::InjectMouseButton(0, false, {5, 5});
    EXPECT_GT(maxScale(3.2), 0.02);  // released: bounces again within the 3 s window
}

}  // namespace
}  // namespace seqtest
