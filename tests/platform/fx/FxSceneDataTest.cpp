/*
 * Turns JSON scene text into a live scene and checks that effect components receive their settings
 * and can drive one another. Good data goes through the loader, is handed to the engine and then
 * runs on game time, where the end of an animation clip starts a particle system through an event
 * named in the data. Bad data must give no scene, and errors that point at the faulty fields.
 */
#include <gtest/gtest.h>

#include "platform/fx/FxFixture.h"
#include "platform/fx/KeyframeAnimation.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/SceneLoader.h"

using namespace sea;
using namespace sea::testing;

namespace {

class FxSceneDataTest : public FxFixture {
  protected:
    std::unique_ptr<Scene> Build(const char* text, LoadErrors& errors) {
        return loader.BuildScene("fx.json", json::parse(text), "Data", 1, errors);
    }
    // Must stay above the loader, which is constructed from it: members are initialised in
    // declaration order.
    ResourceLocator content{"/nonexistent-fx-content"};
    SceneLoader loader{content};
};

// A fish whose jump ends in a splash: the animation's end event plays the particles.
constexpr const char* kJump = R"({"nodes": [
  {"name": "Fish", "components": [
    {"type": "KeyframeAnimation", "defaultClip": "Jump",
     "clips": [{"name": "Jump", "tracks": [
       {"property": "position", "keys": [[0, [0, 0]], [0.25, [0, 2]], [0.5, [0, 0]]]},
       {"property": "rotation", "interpolation": "Smooth", "keys": [[0, 0], {"time": 0.5, "value": 360}]}]}],
     "onClipEnd": [{"target": "Splash", "method": "Play"}]}]},
  {"name": "Splash", "components": [
    {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 1, "rateOverTime": 0,
     "startLifetime": [0.4, 0.8], "startSpeed": [2, 4], "startColor": ["#ffffff", "#88ccff"],
     "gravityModifier": 1, "simulationSpace": "World", "maxParticles": 50, "look": "Drop",
     "bursts": [{"time": 0, "count": 12}], "shape": {"type": "Cone", "angle": 30, "radius": 0.2},
     "sizeOverLifetime": [[0, 1], [1, 0]], "colorOverLifetime": {"alphas": [[0.5, 1], [1, 0]]}}]},
  {"name": "Line", "components": [
    {"type": "LineRenderer", "positions": [[0, 0], [1, 1, 0]], "useWorldSpace": false, "startWidth": 0.02,
     "endColor": "#00000080", "sortingOrder": 3}]}
]})";

TEST_F(FxSceneDataTest, EffectsLoadFromSceneDataAndWireThroughEvents) {
    LoadErrors errors;
    auto built = Build(kJump, errors);
    // Loader errors are reported before the assertion can end the test, so a failed load shows its
    // reasons.
    for (auto& e : errors) ADD_FAILURE() << e.ToString();
    ASSERT_TRUE(built);
    Scene* s = engine.AddScene(std::move(built));
    auto* splash = s->Find("Splash")->GetComponent<ParticleSystem>();
    auto* line = s->Find("Line")->GetComponent<LineRenderer>();
    ASSERT_TRUE(splash && line);
    EXPECT_EQ(line->sortingOrder, 3);
    EXPECT_EQ(line->positions[1], (Vec3{1, 1, 0}));
    EXPECT_FALSE(splash->IsPlaying());
    Node* fish = s->Find("Fish");
    Seconds(0.25);
    EXPECT_NEAR(fish->LocalPosition().y, 2, 0.1f);
    EXPECT_NEAR(fish->LocalEuler().z, 180, 5);  // the smooth curve passes half way at half time
    Seconds(0.3);
    // About 0.55 s have passed, just beyond the 0.5 s clip, whose end calls Play on the splash.
    // The burst at time 0 gives 12 particles, and with a shortest lifetime of 0.4 s none has died
    // yet.
    EXPECT_TRUE(splash->IsPlaying());
    EXPECT_EQ(splash->ParticleCount(), 12);
    // Some 1.5 s after the splash began, both its 1 s duration and the longest lifetime of 0.8 s
    // are over.
    Seconds(1.5);
    EXPECT_FALSE(splash->IsAlive());
}

TEST_F(FxSceneDataTest, ABadEffectFieldIsALocatedError) {
    LoadErrors errors;
    auto built = Build(R"({"nodes": [{"name": "Fx", "components": [
        {"type": "ParticleSystem", "shape": {"type": "Star"}},
        {"type": "KeyframeAnimation", "clips": [{"name": "A", "wrap": "Bounce", "tracks": []}]}]}]})",
                       errors);
    EXPECT_FALSE(built);
    // Loading goes on past the first bad component, so both faults come back, in component order.
    // The field is the component's own; a nested name such as wrap appears in the reason.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].nodePath, "Fx");
    EXPECT_EQ(errors[0].field, "shape");
    EXPECT_NE(errors[0].reason.find("unknown value 'Star'"), std::string::npos) << errors[0].reason;
    EXPECT_EQ(errors[1].field, "clips");
    EXPECT_NE(errors[1].reason.find("wrap: unknown value 'Bounce'"), std::string::npos) << errors[1].reason;
}

}  // namespace
