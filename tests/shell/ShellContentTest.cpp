#include <gtest/gtest.h>

#include "ShellTestContent.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/host/EngineHost.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Graphic.h"
#include "shell/MySceneLoader.h"

// The committed loader templates and loading scene, as the build copies them beside the binary.
TEST(ShellContent, CommittedTemplatesAndLoadingSceneBuildAndAreWired) {
    seatest::HeadlessOptions o;
    o.contentRoot = std::string(SEASIDE_BINARY_DIR) + "/content";
    seatest::HeadlessRun run(o);
    shelltest::ResetShellState();
    run.Host().Scenes().SetBuildList({"Loading"});
    ASSERT_TRUE(run.LoadScene("Loading")) << "the loading scene has errors";
    for (const char* path : {"MySceneLoader_横屏", "MySceneLoader_竖屏"}) {
        SCOPED_TRACE(path);
        run.Logs().Clear();
        sea::Node* node = sea::InstantiateTemplate(path, nullptr);
        ASSERT_NE(node, nullptr) << "the template has errors";
        auto* l = node->GetComponent<seaside::MySceneLoader>();
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->FadeImage && l->tongYong && l->yuanSheng && l->LoadingScreen);
        EXPECT_TRUE(l->UseSceneForLoadingScreen);
        EXPECT_EQ(l->LoadingSceneName, "Loading");
        EXPECT_FALSE(run.Logs().Contains("required"));
        // The generic screen sits in the loading node; the native-ad screen stands on its own.
        EXPECT_TRUE(l->tongYong->IsChildOf(l->LoadingScreen.Get()));
        EXPECT_FALSE(l->yuanSheng->IsChildOf(l->LoadingScreen.Get()));
        run.Step();
    }
    shelltest::ResetShellState();
}
