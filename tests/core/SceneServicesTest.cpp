/*
 * Loads small scenes and checks the components that act on their own once a scene runs: nodes kept
 * across loads, timed destruction, per-scene singletons, and switches for platform and editor.
 * Scene content is written as JSON first, then loaded, and in the cases that need it a frame is
 * run before the state is read. Results are judged by node counts, active flags, the shared
 * receiver log and captured log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CoreTestFixture.h"
#include "core/DestoryByTime.h"
#include "core/DestroyByTime.h"
#include "core/DontDestoryGO.h"
#include "core/LimitExec.h"
#include "core/MyEditorScriptCtrl.h"
#include "core/MyLayerMask.h"
#include "platform/core/Log.h"

using namespace coretest;

namespace {

class SceneServicesTest : public CoreFixture {
  protected:
    // Nodes of that name among the persistent roots and among the active scene's roots.
    std::pair<int, int> Count(const std::string& name) {
        // A node already marked for destruction can still be listed among the roots, so it is left
        // out of the count.
        auto count = [&](const sea::Scene& s) {
            int n = 0;
            for (auto& r : s.Roots()) n += r->Name() == name && !r->IsDestroying();
            return n;
        };
        // The pair is persistent count first, active-scene count second, with 0 when no scene is
        // active.
        return {count(engine.PersistentScene()), engine.ActiveScene() ? count(*engine.ActiveScene()) : 0};
    }
};

}  // namespace

TEST_F(SceneServicesTest, DontDestoryGOKeepsTheFirstNodePerKey) {
    // The two Music nodes give no keyName and collide on their node name, while AdsA and AdsB have
    // different names and collide on the shared key "ads".
    Scene("Start", R"({"nodes": [
      {"name": "Music", "components": [{"type": "DontDestoryGO"}]},
      {"name": "Music", "components": [{"type": "DontDestoryGO"}]},
      {"name": "AdsA", "components": [{"type": "DontDestoryGO", "keyName": "ads"}]},
      {"name": "AdsB", "components": [{"type": "DontDestoryGO", "keyName": "ads"}]}]})");
    Scene("Map", R"({"nodes": [{"name": "Land"}]})");
    sea::LogCapture logs;
    ASSERT_TRUE(manager->LoadNow("Start"));
    Frames(1);
    // One kept and none left behind: the first node moved out of the scene and the second is gone.
    EXPECT_EQ(Count("Music"), std::make_pair(1, 0));
    EXPECT_EQ(Count("AdsA"), std::make_pair(1, 0));
    EXPECT_EQ(Count("AdsB"), std::make_pair(0, 0));
    EXPECT_TRUE(std::find(logs.Lines().begin(), logs.Lines().end(), "重复的DontDestoryGOMusic") !=
                logs.Lines().end());
    EXPECT_TRUE(logs.Contains("重复的DontDestoryGOads"));

    // Opening the start scene again adds no second copy.
    ASSERT_TRUE(manager->LoadNow("Map"));
    // The copies in the reloaded scene meet the kept nodes, which hold their keys throughout both
    // loads.
    ASSERT_TRUE(manager->LoadNow("Start"));
    Frames(1);
    EXPECT_EQ(Count("Music"), std::make_pair(1, 0));
    EXPECT_EQ(Count("AdsA"), std::make_pair(1, 0));

    // A kept node destroyed by code frees its key for the next one.
    engine.DestroyImmediate(*engine.PersistentScene().Roots().front());
    ASSERT_TRUE(manager->LoadNow("Start"));
    Frames(1);
    EXPECT_EQ(Count("Music"), std::make_pair(1, 0));
}

TEST_F(SceneServicesTest, DestroyByTimeDestroysItsNodeTimeAfterTheFirstFrame) {
    // Both spellings are registered types and have to behave alike.
    for (const char* type : {"DestroyByTime", "DestoryByTime"}) {
        SCOPED_TRACE(type);
        Scene(std::string("Fx") + type,
              std::string(R"({"nodes": [{"name": "Splash", "components": [{"type": ")") + type +
                  R"(", "time": 0.5}]}]})");
        ASSERT_TRUE(manager->LoadNow(std::string("Fx") + type));
        Frames(1);  // the first frame schedules the destruction
        sea::Ref<sea::Node> splash(engine.FindNode("Splash"));
        // At 0.45 s after the first frame the node is still within its 0.5 s, and the next 0.1 s
        // carries it past, to 0.55 s.
        Seconds(0.45);
        EXPECT_TRUE(splash.Alive());
        Seconds(0.1);
        EXPECT_FALSE(splash);
    }
    // The scenes above set their own time, so the default is checked on a bare object.
    EXPECT_FLOAT_EQ(seaside::DestoryByTime().time, 1.5f);
}

TEST_F(SceneServicesTest, SingletonFindsOrCreatesPerScene) {
    Scene("WithLimits", R"({"nodes": [{"name": "Limits", "components": [{"type": "LimitExec"}]}]})");
    Scene("Empty", R"({"nodes": [{"name": "Nothing"}]})");
    ASSERT_TRUE(manager->LoadNow("WithLimits"));
    seaside::LimitExec* found = seaside::LimitExec::Instance();
    ASSERT_TRUE(found);
    // A component already placed in the scene is used, and no extra node is made for it.
    EXPECT_EQ(&found->GetNode(), engine.FindNode("Limits"));
    EXPECT_EQ(seaside::LimitExec::Instance(), found);

    // Not kept across loads: the next scene gets a new, empty one on its own node.
    ASSERT_TRUE(manager->LoadNow("Empty"));
    // The earlier pointer belonged to the unloaded scene, so the new instance is recognised by its
    // node and its empty data, not by comparing addresses.
    seaside::LimitExec* created = seaside::LimitExec::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetNode().Name(), "(singleton) LimitExec");
    EXPECT_EQ(created->GetNode().GetScene(), engine.ActiveScene());
    EXPECT_TRUE(created->data.empty());
    EXPECT_EQ(seaside::LimitExec::Instance(), created);
    // Two calls to Instance produced a single node, and it sits in the active scene, not among the
    // persistent roots.
    EXPECT_EQ(Count("(singleton) LimitExec"), std::make_pair(0, 1));
}

TEST_F(SceneServicesTest, SceneUtilitiesActWhenCreated) {
    // IosBtn starts active and AndroidBtn inactive, so both flags must be flipped by the component
    // for the checks to hold.
    Scene("Utils", R"({"nodes": [
      {"name": "Platform", "components": [{"type": "EnableIosAndroid", "iosItems": ["IosBtn"],
                                           "androidItems": ["AndroidBtn"]}]},
      {"name": "IosBtn"},
      {"name": "AndroidBtn", "active": false},
      {"name": "EditorOnly", "components": [{"type": "MyEditorScriptCtrl",
                                             "finEvent": [{"target": "Sink", "method": "Play"}]}]},
      {"name": "EditorKept", "components": [{"type": "MyEditorScriptCtrl", "isPlayOnEditor": false}]},
      {"name": "Sink", "components": [{"type": "CoreReceiver"}]}]})");
    ASSERT_TRUE(manager->LoadNow("Utils"));
    EXPECT_FALSE(engine.FindNode("IosBtn")->ActiveSelf());
    EXPECT_TRUE(engine.FindNode("AndroidBtn")->ActiveSelf());
    EXPECT_FALSE(engine.FindNode("EditorOnly")->ActiveSelf());
    EXPECT_TRUE(engine.FindNode("EditorKept")->ActiveSelf());
    // Finish works although its node was deactivated on creation, and the single Play in the log
    // shows that the event did not fire earlier.
    engine.FindNode("EditorOnly")->GetComponent<seaside::MyEditorScriptCtrl>()->Finish();
    EXPECT_EQ(Receiver::log, "Sink.Play;");

    // Get returns a bit mask and not an index: layer 5 gives 32.
    EXPECT_EQ(seaside::MyLayerMask::Get("UI"), 1 << 5);
    sea::LogCapture logs;
    // An unknown name gives an empty mask and leaves a line in the log.
    EXPECT_EQ(seaside::MyLayerMask::Get("NoSuchLayer"), 0);
    EXPECT_FALSE(logs.Lines().empty());
}
