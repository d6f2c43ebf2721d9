/*
 * Checks how effects are looked up, created, placed and removed by ParticleManager. Most tests
 * load a canvas holding one manager with three effects, call Show by name or by index, and inspect
 * the node it returns. Lifetimes are followed by stepping simulated time while holding sea::Ref
 * handles, which turn false once their node is destroyed. Some tests add templates of their own,
 * writing the JSON file first and then appending its path to particleArray.
 */
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "effects/ParticleManager.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"

using effectstest::EffectsTest;
using seaside::ParticleManager;

namespace {

const char* kManager = R"({"name": "Effects", "components": [{"type": "ParticleManager",
    "particleArray": ["Particle/Star", "Particle/SmallSuccess", "Particle/WaterFlower"]}]})";

class ParticleManagerTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        ASSERT_TRUE(LoadCanvasScene(kManager));
        // The manager is taken from the static accessor once the scene is loaded, so each test
        // also depends on the instance being set by loading alone.
        manager = ParticleManager::Instance();
        ASSERT_NE(manager, nullptr);
        canvas = Find("Canvas");
    }
    ParticleManager* manager = nullptr;
    sea::Node* canvas = nullptr;
};

}  // namespace

TEST(ParticleManagerLookup, ExactNameFirstThenContainmentIgnoringCase) {
    // Lookup needs nothing but the array, so this test works on a bare object without an engine or
    // a scene.
    ParticleManager m;
    m.particleArray = {"Fx/BigWaterFlower", "Particle/Star", "Particle/WaterFlower", "Lv2/water"};
    struct Case {
        const char* name;
        int index;
    } cases[] = {
        {"star", 1},        {"STAR", 1},  {"WaterFlower", 2},
        {"waterflower", 2}, {"Water", 3},  // an exact match beats an earlier containment
        {"flower", 0},                     // containment: the first that contains it
        {"Foo", -1},        {"", 0},       // an empty name is contained in every name
    };
    // Water gives 3 although entries 0 and 2 contain it, because the whole array is searched for
    // an exact name before containment is tried.
    for (const Case& c : cases) EXPECT_EQ(m.FindIndex(c.name), c.index) << "'" << c.name << "'";
    m.particleArray = {"Particle/Star", "Particle/WaterFlower"};
    // With no exact entry left, the same name falls back to containment and finds WaterFlower.
    EXPECT_EQ(m.FindIndex("Water"), 1);
    // A path without a folder is returned unchanged.
    EXPECT_EQ(ParticleManager::EffectName("Star"), "Star");
}

TEST_F(ParticleManagerTest, UnknownNameIsLoggedAndCreatesNothing) {
    const int before = LiveChildren(*canvas);
    EXPECT_EQ(manager->Show({0, 0, 0}, "Foo"), nullptr);
    EXPECT_TRUE(Logs().Contains("don't have particle :Foo"));
    // Two more frames would reveal a node that was created late.
    Step(2);
    EXPECT_EQ(LiveChildren(*canvas), before);
}

TEST_F(ParticleManagerTest, ShowsUnderTheCanvasAtTheWorldPositionPlaying) {
    // Show expects world coordinates, so the canvas point is converted first.
    const sea::Vec3 at = canvas->TransformPoint({300, -200, 0});
    sea::Node* star = manager->Show(at, "star");
    ASSERT_NE(star, nullptr);
    // The clone is named after the template, not after the lower-case name that was asked for.
    EXPECT_EQ(star->Name(), "Star(Clone)");
    EXPECT_EQ(star->Parent(), canvas);
    EXPECT_NEAR(star->Position().x, at.x, 1e-4f);
    EXPECT_NEAR(star->Position().y, at.y, 1e-4f);
    EXPECT_TRUE(star->ActiveInHierarchy());
    auto* ps = star->GetComponent<sea::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->IsPlaying());
    Step(2);
    EXPECT_GT(ps->ParticleCount(), 0);

    // A parent given wins over the canvas.
    sea::Node* holder = canvas->CreateChild("Holder");
    sea::Node* splash = manager->Show(at, "Water", holder);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Name(), "WaterFlower(Clone)");
    EXPECT_EQ(splash->Parent(), holder);
}

TEST_F(ParticleManagerTest, StandardizationResetsTheLocalScale) {
    WriteContent(
        "templates/Test/Big.json",
        R"({"nodes": [{"name": "Big", "scale": [3, 3, 3], "components": [{"type": "ParticleSystem"}]}]})");
    manager->particleArray.push_back("Test/Big");
    for (bool standardization : {true, false}) {
        sea::Node* big = manager->Show({0, 0, 0}, "Big", nullptr, standardization);
        ASSERT_NE(big, nullptr);
        // The template's own scale is 3, so the result tells a reset to 1 apart from a scale left
        // alone.
        EXPECT_FLOAT_EQ(big->LocalScale().x, standardization ? 1.0f : 3.0f);
    }
}

TEST_F(ParticleManagerTest, EachShowLivesTenSecondsFromItsOwnCreation) {
    // References are used because these nodes get destroyed during the test; a raw pointer could
    // not tell that.
    sea::Ref<sea::Node> first(manager->Show({0, 0, 0}, "Star"));
    StepSeconds(2);
    sea::Ref<sea::Node> second(manager->Show({0, 0, 0}, "Star"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    // At 9.8 s both are alive, the second being 7.8 s old.
    StepSeconds(7.8);
    EXPECT_TRUE(first && second);
    StepSeconds(0.4);  // 10.2 s after the first
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // At 12.2 s the second is 10.2 s old and gone too, so its timer ran from its own creation.
    StepSeconds(2);
    EXPECT_FALSE(second);
}

TEST_F(ParticleManagerTest, EveryCommittedEffectPlaysAndEndsBeforeItIsDestroyed) {
    for (const char* path : effectstest::kEffectPaths) {
        const std::string name = ParticleManager::EffectName(path);
        SCOPED_TRACE(name);
        sea::Ref<sea::Node> fx(manager->Show(canvas->Position(), name));
        ASSERT_TRUE(fx);
        Step(3);
        auto systems = fx->GetComponentsInChildren<sea::ParticleSystem>(true);
        ASSERT_FALSE(systems.empty());
        int shown = 0;
        // The particles may come from any system in the effect's subtree, so the counts are
        // summed.
        for (auto* ps : systems) shown += ps->ParticleCount();
        EXPECT_GT(shown, 0);
        StepSeconds(3);  // one-shot bursts: every particle is gone well before the timer
        for (auto* ps : fx->GetComponentsInChildren<sea::ParticleSystem>(true)) EXPECT_FALSE(ps->IsAlive());
        EXPECT_TRUE(fx);
        // Together with the 3 s above this passes the ten-second life, so each effect is gone
        // before the next one is shown.
        StepSeconds(7.2);
        EXPECT_FALSE(fx);
    }
}

TEST_F(ParticleManagerTest, ShowByIndexChecksTheRangeAndDoesNotActivate) {
    for (int bad : {-1, 3}) {
        // Without clearing, the message from the first bad index would satisfy the check for the
        // second.
        Logs().Clear();
        EXPECT_EQ(manager->Show({0, 0, 0}, bad), nullptr);
        EXPECT_TRUE(Logs().Contains("OutOfRange"));
    }
    WriteContent(
        "templates/Test/Asleep.json",
        R"({"nodes": [{"name": "Asleep", "active": false, "components": [{"type": "ParticleSystem"}]}]})");
    // The three configured effects hold indices 0 to 2, so this entry makes 3 valid, the index
    // refused a moment ago.
    manager->particleArray.push_back("Test/Asleep");
    sea::Ref<sea::Node> asleep(manager->Show({0, 0, 0}, 3));
    ASSERT_TRUE(asleep);
    EXPECT_FALSE(asleep->ActiveSelf());
    // By name the same template is woken and played.
    sea::Node* awake = manager->Show({0, 0, 0}, "Asleep");
    ASSERT_NE(awake, nullptr);
    EXPECT_TRUE(awake->ActiveSelf());
    EXPECT_TRUE(awake->GetComponent<sea::ParticleSystem>()->IsPlaying());
}

TEST_F(ParticleManagerTest, BrokenTemplateAndNoOpEntriesDoNotCrash) {
    // The entry is listed but has no template file: the lookup succeeds, the load fails, and the
    // log must name the path.
    manager->particleArray.push_back("Particle/Missing");
    EXPECT_EQ(manager->Show({0, 0, 0}, "Missing"), nullptr);
    EXPECT_TRUE(Logs().Contains("Particle/Missing"));
    const int before = LiveChildren(*canvas);
    manager->SmallSuccess(canvas);
    manager->SmallSuccess(nullptr);
    EXPECT_EQ(LiveChildren(*canvas), before);
    manager->Test();  // effect 0 at the origin, under the canvas
    EXPECT_EQ(LiveChildren(*canvas), before + 1);
}

TEST_F(ParticleManagerTest, InstanceIsTheNewestManagerAndDefaultsToItsCanvas) {
    EXPECT_EQ(manager->canvas.Get(), canvas->GetComponent<sea::Canvas>());
    // The first root is the camera, so the new manager has no canvas above it.
    sea::Node* other = GetEngine().ActiveScene()->Roots().front()->CreateChild("Other");
    auto* second = other->AddComponent<ParticleManager>();
    EXPECT_EQ(ParticleManager::Instance(), second);
    EXPECT_FALSE(second->canvas);  // not under a canvas
    second->particleArray = {"Particle/Star"};
    // With neither a parent argument nor a canvas to fall back on, the effect has no parent.
    sea::Node* fx = second->Show({0, 0, 0}, "Star");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Parent(), nullptr);  // into the scene's roots
}
