// What lives across scene loads and what kicks a scene off: the run-wide manager keeps its node,
// and the kick-off message goes out on the first frame, not when the scene is built.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/host/EngineHost.h"
#include "shell/GameSceneRunManager.h"
#include "shell/scenes/ScenesTestContent.h"

namespace {

class BootTest : public scenestest::ScenesFixture {};

TEST_F(BootTest, TheRunManagerKeepsItsNodeAcrossSceneLoads) {
    ASSERT_TRUE(
        LoadSceneJson(R"({"nodes": [{"name": "RunManager", "components": [{"type": "GameSceneRunManager"}]},
                                             {"name": "Other"}]})",
                      "Boot"));
    Step(2);
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "Elsewhere"}]})", "Elsewhere"));
    Step(2);
    EXPECT_NE(GetEngine().FindNode("RunManager"), nullptr);
    EXPECT_EQ(GetEngine().FindNode("Other"), nullptr);
    EXPECT_EQ(GetEngine().FindComponents<seaside::GameSceneRunManager>().size(), 1u);
}

TEST_F(BootTest, TheKickOffMessageGoesOutOnTheFirstFrame) {
    ASSERT_TRUE(LoadSceneJson(R"({"nodes": [
        {"name": "Zoom", "rect": {"size": [100, 100]},
         "components": [{"type": "ScaleController", "zoomScale": [2, 2, 1]}]},
        {"name": "Kick", "components": [{"type": "MyGameStart",
         "myMessage": {"TargetGO": "Zoom", "MessageName": "TestToZoom"}}]}]})",
                              "Kick"));
    sea::Node* zoom = Find("Zoom");
    EXPECT_EQ(zoom->LocalScale(), (sea::Vec3{1, 1, 1}));
    Step();
    EXPECT_EQ(zoom->LocalScale(), (sea::Vec3{2, 2, 1}));
}

}  // namespace
