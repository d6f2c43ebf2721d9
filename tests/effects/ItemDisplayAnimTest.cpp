// The item display animations on a fixed clock: the pop-in timeline, the fade and the spin, the
// canvas lent for a show and handed back, the plain and the grow shows, the look swap, and the drop
// reaction that takes an item into a slot.
#include <cmath>
#include <string>
#include <vector>

#include "core/MyMessage.h"
#include "effects/ItemDisplayAnim.h"
#include "effects/ItemDisplayAnim2.h"
#include "effects/ItemDisplayAnim3.h"
#include "effects/ItemDisplayAnimWithGuide.h"
#include "effects/ItemFadeChange.h"
#include "effects/ItemMoveToNewPosAnim.h"
#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "interaction/DragGuideLink.h"
#include "interaction/DragItem.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// Loads a single node, Prop, with the animation under test and reads its scale, alpha, touch
// blocking and sounds after fixed stretches of game time.
class DisplayAnimTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        // The link is static, so it is filled for each test and emptied in TearDown; otherwise it
        // would reach into tests of other fixtures.
        seaside::DragGuideLink::Link({nullptr, nullptr, [] {}});
        ASSERT_TRUE(seatest::UseSounds(*this, {"huanyifu", "pop"}));
    }
    void TearDown() override { seaside::DragGuideLink::Link({}); }

    // `components` is JSON placed after the Image, and `more` holds further nodes beside Prop. The
    // step lets the components start before a test looks at them. Returns whether the scene
    // loaded.
    bool LoadProp(const std::string& components, const std::string& more = "") {
        const bool ok = LoadSceneJson(seatest::CanvasScene(
            R"({"name": "Prop", "rect": {"pos": [100, 0], "size": [100, 100]}, "components": [{"type": "Image"}, )" +
            components + "]}" + (more.empty() ? "" : ", " + more)));
        Step();
        return ok;
    }
    // Looked up anew at each call, because a test may load a second scene and a kept reference
    // would then point at the old node.
    sea::Node& Prop() { return *Find("Canvas/Prop"); }
    float Scale() { return Prop().LocalScale().x; }
    float Alpha() { return sea::CanvasGroup::AlphaAt(Prop()); }
    // Needs a CanvasGroup on Prop. The scenes do not list one for it, so the animation has to have
    // added it.
    bool Blocks() { return Prop().GetComponent<sea::CanvasGroup>()->BlocksRaycasts(); }
    /// Game time of every "sound" event of that name since the start.
    std::vector<double> SoundTimes(const std::string& name) {
        // An event without a time counts as -1, which no expected time matches.
        std::vector<double> out;
        for (const auto& e : TraceEvents("sound"))
            if (e.value("name", "") == name) out.push_back(e.value("t", -1.0));
        return out;
    }
    double Now() { return GetEngine().Time().Time(); }
};

TEST_F(DisplayAnimTest, TheDefaultPopInAppearsAtOnceAndSettlesAfterASecond) {
    ASSERT_TRUE(LoadProp(R"({"type": "ItemDisplayAnim"})"));
    auto* anim = Get<seaside::ItemDisplayAnim>("Canvas/Prop");
    EXPECT_FLOAT_EQ(Alpha(), 0) << "hidden until shown";
    EXPECT_FALSE(Blocks());
    std::vector<float> scaleAtShowEvent;
    // Records the scale at the moment of the event, which the checks after AnimPlay could no
    // longer see.
    anim->showEvent.AddListener([&] { scaleAtShowEvent.push_back(Scale()); });
    const double t0 = Now();
    anim->AnimPlay();
    // Still 1 in the event, then 0.01 straight after the call: listeners run before the first
    // tween sets its start value.
    EXPECT_EQ(scaleAtShowEvent, std::vector<float>{1.0f}) << "showEvent comes before the tweens";
    EXPECT_NEAR(Scale(), 0.01f, 1e-6);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(Blocks());
    EXPECT_TRUE(Logs().Contains("AnimPlay 11"));
    Step();
    ASSERT_EQ(SoundTimes("huanyifu").size(), 1u);
    EXPECT_NEAR(SoundTimes("huanyifu")[0], t0, 1.0 / 30);
    StepSeconds(0.5);
    // Halfway through, the scale is above its final size; the pop overshoots to 1.1 and then
    // settles at 1.
    EXPECT_NEAR(Scale(), 1.1f, 0.02);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Prop().GetComponent<sea::Canvas>(), nullptr) << "no canvas was asked for";
}

TEST_F(DisplayAnimTest, AFadeBlocksTouchesFromItsStartAndASpinIsOneTurn) {
    ASSERT_TRUE(LoadProp(R"({"type": "ItemDisplayAnim", "IsFade": true, "IsRotate": true, "IsScale": false,
                              "time": 2})"));
    // A start angle other than 0 shows that the turn is added to the angle the node has and ends
    // there again.
    Prop().SetLocalEuler({0, 0, 10});
    auto* anim = Get<seaside::ItemDisplayAnim>("Canvas/Prop");
    anim->Show();
    EXPECT_TRUE(Blocks()) << "the target alpha is 1";
    // A quarter of the 2 s fade. The wide band below only asks for a fade under way, not for a
    // certain curve.
    StepSeconds(0.5);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 0.8f);
    // A quarter turn per 0.5 s, always forwards.
    float last = Prop().LocalEuler().z;
    float turned = 0;
    // The angle wraps at 360, so a step from 358 to 1 reads as -357 and becomes 3 after the
    // correction. A small backward step stays negative and fails the check.
    for (int k = 0; k < 120; ++k) {
        Step();
        const float z = Prop().LocalEuler().z;
        float d = z - last;
        if (d < -180) d += 360;
        EXPECT_GE(d, -1e-3f) << "frame " << k;
        turned += d;
        last = z;
    }
    // The turn takes 2 s, so 90 degrees were done in the first 0.5 s and 270 are left for the
    // loop. The 4 degrees allow for frames not falling exactly on 0.5 s.
    EXPECT_NEAR(turned, 360 - 0.5f / 2 * 360, 4);  // the spin had run 0.5 s before the loop
    StepSeconds(0.2);
    // Adding 360 before fmod keeps the value positive, so 370 and 10 both count as 10.
    EXPECT_NEAR(std::fmod(Prop().LocalEuler().z + 360, 360.0f), 10, 0.1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(DisplayAnimTest, AShowLendsACanvasAboveTheSceneAndHandsTheNodeBack) {
    // Without a canvas of its own: one is added for the show and removed afterwards.
    ASSERT_TRUE(LoadProp(R"({"type": "ItemDisplayAnim", "topLayerWhenAnim": true})"));
    // topLayerWhenAnim asks for the canvas; the default pop-in test checks that none appears
    // without it.
    Get<seaside::ItemDisplayAnim>("Canvas/Prop")->Show();
    auto* lent = Prop().GetComponent<sea::Canvas>();
    ASSERT_NE(lent, nullptr);
    EXPECT_TRUE(lent->OverrideSorting());
    EXPECT_EQ(lent->SortingOrder(), 88);
    // The show lasts a second, so the lent canvas must be gone by now.
    StepSeconds(1.1);
    EXPECT_EQ(Prop().GetComponent<sea::Canvas>(), nullptr);

    // A canvas that was there before keeps living, with its own sorting back.
    ClearTrace();
    ASSERT_TRUE(LoadProp(R"({"type": "Canvas", "overrideSorting": true, "sortingOrder": 5},
                           {"type": "ItemDisplayAnim3", "time": 0.5, "scaleEndValue": 1.3})"));
    // The pointer is kept to prove later that the same canvas is still there, not a new one with
    // equal settings.
    auto* own = Prop().GetComponent<sea::Canvas>();
    Get<seaside::ItemDisplayAnim3>("Canvas/Prop")->Show();
    // The existing canvas is raised to the same order as a lent one, so its own 5 has to be
    // remembered for the end.
    EXPECT_EQ(own->SortingOrder(), 88);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    StepSeconds(0.6);
    ASSERT_EQ(Prop().GetComponent<sea::Canvas>(), own);
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingOrder(), 5);
    // Unlike the pop-in, the grow show stays at its end value and does not return to 1.
    EXPECT_NEAR(Scale(), 1.3f, 1e-4);
    EXPECT_EQ(SoundTimes("huanyifu").size(), 1u) << "the grow show sounds when it is over";
}

// ItemDisplayAnim3 has a finEvent of its own that hides the one in the base class, so the cast is
// needed to listen to the base event.
TEST_F(DisplayAnimTest, TheGrowShowsFinishRaisesItsOwnEvent) {
    ASSERT_TRUE(LoadProp(R"({"type": "ItemDisplayAnim3"})"));
    auto* anim = Get<seaside::ItemDisplayAnim3>("Canvas/Prop");
    int own = 0, base = 0;
    anim->finEvent.AddListener([&] { ++own; });
    static_cast<seaside::ItemDisplayAnimBase*>(anim)->finEvent.AddListener([&] { ++base; });
    // Finish is reached once as a message by name and once through a base pointer. Both must run
    // the derived version, which gives two calls on its own event and none on the base's.
    ASSERT_TRUE(seaside::MyMessage::SendMessageOneTime(sea::Ref<sea::Node>(&Prop()), "Finish"));
    static_cast<seaside::ItemDisplayAnimBase*>(anim)->Finish();
    EXPECT_EQ(own, 2);
    EXPECT_EQ(base, 0);
}

TEST_F(DisplayAnimTest, ThePlainShowStaysUntouchableAndSoundsASecondLater) {
    ASSERT_TRUE(LoadProp(R"({"type": "ItemDisplayAnim2", "soundName": "pop"})"));
    EXPECT_FLOAT_EQ(Alpha(), 0);
    const double t0 = Now();
    Get<seaside::ItemDisplayAnim2>("Canvas/Prop")->PlayAnim();
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // Visible but not touchable, unlike the pop-in, which blocks raycasts as soon as it shows.
    EXPECT_FALSE(Blocks());
    EXPECT_TRUE(Logs().Contains("PlayAnim 11"));
    StepSeconds(1.2);
    ASSERT_EQ(SoundTimes("pop").size(), 1u);
    // Measured from the call to PlayAnim; the tolerance of 1/30 s covers the sound falling on the
    // next frame.
    EXPECT_NEAR(SoundTimes("pop")[0] - t0, 1.0, 1.0 / 30);
}

TEST_F(DisplayAnimTest, TheOutlineHintFadesInAndOut) {
    ASSERT_TRUE(LoadProp(
        R"({"type": "ItemDisplayAnimWithGuide", "xuXian": "Canvas/Outline"})",
        R"({"name": "Outline", "rect": {"size": [100, 100]}, "components": [{"type": "CanvasGroup", "alpha": 0}]})"));
    auto* anim = Get<seaside::ItemDisplayAnimWithGuide>("Canvas/Prop");
    anim->ShowGuide();
    // Longer than the fade, so the alpha has fully arrived at 1; hiding gets the same time to come
    // back to 0.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*Find("Canvas/Outline")), 1);
    anim->HideGuide();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*Find("Canvas/Outline")), 0);
    EXPECT_TRUE(Logs().Contains("ShowGuide"));
    EXPECT_TRUE(Logs().Contains("HideGuide"));
}

TEST_F(DisplayAnimTest, TheLookSwapCrossFadesOldForNew) {
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
        {"name": "Prop", "rect": {"size": [100, 100]}, "components": [{"type": "ItemFadeChange"}],
         "children": [{"name": "old", "rect": {"size": [100, 100]}}, {"name": "new", "rect": {"size": [100, 100]}}]})")));
    Step();
    sea::Node* oldLook = Find("Canvas/Prop/old");
    sea::Node* newLook = Find("Canvas/Prop/new");
    auto* swap = Get<seaside::ItemFadeChange>("Canvas/Prop");
    // The scene gives the component neither look; EditorInit finds both and hides the new one, and
    // has to come before Show.
    swap->EditorInit();
    EXPECT_EQ(swap->itemOld.Get(), oldLook);
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*newLook), 0);
    swap->Show();
    // Both looks are checked in the middle of the swap, so a plain switch at the start or the end
    // would fail.
    StepSeconds(0.25);
    EXPECT_GT(sea::CanvasGroup::AlphaAt(*newLook), 0.2f);
    EXPECT_LT(sea::CanvasGroup::AlphaAt(*oldLook), 0.8f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*newLook), 1);
    EXPECT_FLOAT_EQ(sea::CanvasGroup::AlphaAt(*oldLook), 0);
}

TEST_F(DisplayAnimTest, ADropIntoASlotTakesTheItemThereAndMakesItHome) {
    // The whole drop runs once for each sound setting, with a new scene each time.
    for (const char* sound : {"", "pop"}) {
        SCOPED_TRACE(sound);
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(std::string(R"(
            {"name": "Shelf", "rect": {"pos": [-400, 0], "size": [10, 10]}, "children": [
              {"name": "Shell", "rect": {"size": [100, 100]}, "scale": [1.4, 1.4, 1],
               "components": [{"type": "Image"}, {"type": "DragItem", "AutoPlay": true},
                              {"type": "ItemActionTrigger", "targetTrans": ["Canvas/Basket"]}]}]},
            {"name": "Basket", "rect": {"pos": [400, 0], "size": [200, 200]},
             "components": [{"type": "ItemMoveToNewPosAnim", "slot": "Canvas/Basket/In", "soundName": ")") +
                                                       sound + R"("}],
             "children": [{"name": "In", "rect": {"pos": [0, -40], "size": [10, 10]}}]})")));
        Step();
        // Drops the events so far, so the sound check at the end sees only this round's drop.
        ClearTrace();
        auto* take = Get<seaside::ItemMoveToNewPosAnim>("Canvas/Basket");
        int arrived = 0;
        take->itemMoveToEvent.AddListener([&] { ++arrived; });
        Drag("Canvas/Shelf/Shell", "Canvas/Basket", 10);
        StepSeconds(0.5);
        // Finding Shell under the new path proves that it changed its parent and did not just move
        // over the basket.
        sea::Node* shell = Find("Canvas/Basket/In/Shell");
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(arrived, 1);
        // Local to the slot: 0, 0 is the slot's own position, which lies 40 below the middle of
        // the basket.
        EXPECT_NEAR(shell->LocalPosition().x, 0, 1e-3);
        EXPECT_NEAR(shell->LocalPosition().y, 0, 1e-3);
        // Shell started at 1.4; the slot takes it at its normal size.
        EXPECT_FLOAT_EQ(shell->LocalScale().x, 1);
        auto* item = shell->GetComponent<seaside::DragItem>();
        // The home position moves along, so the item belongs to the slot and no longer to the
        // shelf.
        EXPECT_NEAR(item->defPos.x, 0, 1e-3);
        EXPECT_TRUE(item->isFinish) << "no target left: finished where it now lives";
        // The item must take touches again once it has arrived.
        EXPECT_TRUE(shell->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
        // Checks both ways: the sound plays when it is named and stays out otherwise.
        EXPECT_EQ(TraceHas("sound", "pop"), std::string(sound) == "pop");
    }
}

}  // namespace
