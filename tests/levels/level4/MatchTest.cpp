// The matchbox and the burning match: strikes on the striking surface fill the bar, the ninth
// lights the match once, and the burning match's sequence takes over.
#include <gtest/gtest.h>

#include "Level4Fixture.h"
#include "helpers/BuiltSounds.h"
#include "interaction/TriggerActivation.h"
#include "levels/level4/HuoChaiCtrl.h"
#include "levels/level4/HuoChaiHeCtrl.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/Slider.h"
#include "ui/UIInteractiveManager.h"

namespace level4test {
namespace {

// The children of "Burning" are its sequence in order: step 0, "Light", calls EffectStart on the
// match, and step 1, "Carry", waits. Both sequences have AutoPlayFirst off, so they stay idle
// until the box or a test starts them. The box's finishMessage targets "Canvas/Burning", which is
// how the lit match hands over.
const char* kMatchScene = R"(
  {"name": "Bar", "rect": {"pos": [0, 400], "size": [600, 60]},
   "components": [{"type": "Slider"}, {"type": "ViewItemDisplay"}]},
  {"name": "MatchBox", "rect": {"pos": [-400, 0], "size": [400, 250]},
   "components": [{"type": "HuoChaiHeCtrl", "effect": "Canvas/MatchBox/Flame", "huoChai": "Canvas/MatchBox/Match",
     "huoEffect": "Canvas/MatchBox/Sparks", "finishSlider": "Canvas/Bar", "finishSliderView": "Canvas/Bar",
     "finishMessage": {"TargetGO": "Canvas/Burning"}, "startBtn": "Canvas/MatchBox/Match"}],
   "children": [
     {"name": "Strike", "rect": {"size": [300, 60]},
      "components": [{"type": "TriggerActivation"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [300, 60]}]},
     {"name": "Match", "rect": {"pos": [0, 200], "size": [60, 300]},
      "components": [{"type": "Image"}, {"type": "ViewItemDisplay"}, {"type": "UIInteractiveManager", "AutoPlayFirst": false}],
      "children": [{"name": "Rub", "components": [{"type": "UIInteractiveItem"}]}]},
     {"name": "Flame", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
     {"name": "Sparks"}]},
  {"name": "Burning", "rect": {"pos": [300, 0], "size": [60, 300]},
   "components": [{"type": "Image"}, {"type": "HuoChaiCtrl", "effect": "Canvas/Burning/Flame"},
     {"type": "UIInteractiveManager", "AutoPlayFirst": false, "HideWhenStart": true}],
   "children": [
     {"name": "Light", "components": [{"type": "CallExternalMethod", "messageInfo": {"TargetGO": "Canvas/Burning", "MessageName": "EffectStart"}}]},
     {"name": "Carry", "components": [{"type": "UIInteractiveItem"}]},
     {"name": "Flame", "active": false, "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})";

class MatchTest : public Level4Test {
  protected:
    bool LoadMatch() { return Load(kMatchScene); }
    seaside::HuoChaiHeCtrl* Box() { return Get<seaside::HuoChaiHeCtrl>("Canvas/MatchBox"); }
    // Reports a contact straight to the striking surface, with the "Burning" node as the touching
    // object. No drag or collider overlap is needed, and the call goes through even when the
    // trigger is disabled.
    void Strike() { Get<seaside::TriggerActivation>("Canvas/MatchBox/Strike")->Activation(Find("Canvas/Burning")); }
};

TEST_F(MatchTest, PlayShowsTheMatchAndItsBarAndPointsTheArrowAtIt) {
    ASSERT_TRUE(LoadMatch());
    EXPECT_EQ(Get<sea::Slider>("Canvas/Bar")->Value(), 0);
    EXPECT_FALSE(Showing("Canvas/MatchBox/Match"));
    Box()->Play();
    EXPECT_TRUE(Showing("Canvas/MatchBox/Match"));
    EXPECT_TRUE(Showing("Canvas/Bar"));
    EXPECT_TRUE(Get<seaside::UIInteractiveManager>("Canvas/MatchBox/Match")->isPlaying());
    // The checks at 0.7 s and 0.9 s lie on either side of the arrow's delay.
    StepSeconds(0.7);
    EXPECT_FALSE(Find("Canvas/Guide/Arrow")->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(Find("Canvas/Guide/Arrow")->ActiveSelf()) << "the arrow comes 0.8 s after Play";
}

TEST_F(MatchTest, TheNinthStrikeLightsTheMatchOnceAndTheBurningMatchTakesOver) {
    ASSERT_TRUE(LoadMatch());
    Box()->Play();
    StepSeconds(1);
    // Clearing the trace here leaves out the sounds of the match and the bar appearing, so the
    // counts below cover only the strikes and what they cause.
    ClearTrace();
    for (int k = 0; k < 8; ++k) {
        Strike();
        Step(8);
    }
    EXPECT_LT(Box()->value, 1.0f);
    EXPECT_FALSE(Find("Canvas/MatchBox/Flame")->ActiveSelf());
    EXPECT_EQ(seatest::SoundCount(*this, "火烤"), 0);
    // The value starts at 0.1, so eight strikes give 0.1 + 8 x 0.1 = 0.9, one short of full.
    EXPECT_NEAR(Get<sea::Slider>("Canvas/Bar")->Value(), 0.9f, 0.001f);

    // No frame is stepped between this strike and the checks below, so the lighting, the hiding
    // and the handover must all happen within the call itself.
    Strike();
    // The sum depends on the type: ten additions of 0.1 end just above 1 in float but just below 1
    // in double, where a tenth strike would be needed.
    EXPECT_GE(Box()->value, 1.0f) << "0.1 and nine strikes of 0.1 reach 1 in 32-bit floats";
    EXPECT_TRUE(Find("Canvas/MatchBox/Flame")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas/MatchBox/Sparks")->ActiveSelf());
    EXPECT_FALSE(Get<seaside::TriggerActivation>("Canvas/MatchBox/Strike")->Enabled());
    EXPECT_FALSE(Find("Canvas/MatchBox/Strike")->GetComponent<sea::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(Get<seaside::UIInteractiveManager>("Canvas/MatchBox/Match")->isFinish);
    EXPECT_FALSE(Showing("Canvas/MatchBox/Match"));
    EXPECT_FALSE(Showing("Canvas/Bar"));
    auto* burning = Get<seaside::UIInteractiveManager>("Canvas/Burning");
    EXPECT_EQ(burning->currentIndex, 1) << "lighting the flame moved the burning match on to its carrying step";
    EXPECT_TRUE(Get<seaside::HuoChaiCtrl>("Canvas/Burning")->isDisplay);
    EXPECT_TRUE(Find("Canvas/Burning/Flame")->ActiveSelf());

    // The surface is disabled by now, but the direct call still reaches it. The sounds must stay
    // at one each and the burning match must stay on its step.
    Strike();  // a tenth strike, if anything still reported one
    Step(10);
    EXPECT_EQ(seatest::SoundCount(*this, "火烤"), 1);
    EXPECT_EQ(seatest::SoundCount(*this, "xiaochenggong"), 1);
    EXPECT_EQ(seatest::SoundCount(*this, "引信燃烧"), 1);
    EXPECT_EQ(burning->currentIndex, 1);
}

TEST_F(MatchTest, LightingTheMatchTakesItsArrowAwayWhetherItShowsOrIsStillToCome) {
    // The scene is loaded afresh for each pass, so the second one starts with an unlit match and
    // an empty bar.
    for (const double before : {0.3, 1.2}) {  // struck before the arrow's 0.8 s, and while it bobs
        SCOPED_TRACE(before);
        ASSERT_TRUE(LoadMatch());
        Box()->Play();
        StepSeconds(before);
        // Ten strikes without a frame between them: the ninth lights the match and the tenth is
        // surplus.
        for (int k = 0; k < 10; ++k) Strike();
        EXPECT_TRUE(Find("Canvas/MatchBox/Flame")->ActiveSelf());
        // In the first pass this reaches 1.3 s after Play, past the 0.8 s at which an arrow still
        // pending would have appeared.
        StepSeconds(1);
        EXPECT_FALSE(Find("Canvas/Guide/Arrow")->ActiveSelf()) << "no arrow over the lit match";
    }
}

TEST_F(MatchTest, TheBurningMatchGoesOutAndCancelFadesItAndEndsItsSequence) {
    ASSERT_TRUE(LoadMatch());
    auto* match = Get<seaside::HuoChaiCtrl>("Canvas/Burning");
    auto* burning = Get<seaside::UIInteractiveManager>("Canvas/Burning");
    // Starting the sequence runs its "Light" step at once, so the match already burns when Play
    // returns.
    burning->Play();
    ASSERT_TRUE(match->isDisplay);
    // Putting the flame out leaves the sequence unfinished; it is Cancel that ends it.
    match->EffectEnd();
    EXPECT_FALSE(match->isDisplay);
    EXPECT_FALSE(Find("Canvas/Burning/Flame")->ActiveSelf());
    match->Cancel();
    EXPECT_FALSE(match->isDisplay);
    // At 0.45 s after Cancel the sequence is still open, and by 0.55 s the match has faded and the
    // sequence is finished, so the end comes with the fade and not with the call.
    StepSeconds(0.45);
    EXPECT_FALSE(burning->isFinish);
    StepSeconds(0.1);
    EXPECT_LT(Alpha("Canvas/Burning"), 0.01f);
    EXPECT_TRUE(burning->isFinish);
}

}  // namespace
}  // namespace level4test
