// UI tween shortcuts: they reach their ends, they target the component (apart from the node's
// placement tweens), and a destroyed target ends them quietly.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

using namespace sea;
using seatest::UiFixture;

// The fixture loads one panel carrying both components, and its tests start tweens and advance
// them by stepping frames. The three pointers are borrowed from the scene, so they must not be
// used once the node is destroyed.
class UiTweenTest : public UiFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(LoadCanvasScene(R"({"name": "Panel", "components": [{"type": "CanvasGroup"},
            {"type": "Image", "imageType": "Filled", "fillAmount": 0}]})"));
        node = Find("Canvas/Panel");
        group = node->GetComponent<CanvasGroup>();
        image = node->GetComponent<UiImage>();
    }
    // Rounds to the nearest whole frame at 60 steps a second: 0.25 gives int(15.5) = 15 steps.
    void Seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) Step();
    }
    Node* node = nullptr;
    CanvasGroup* group = nullptr;
    UiImage* image = nullptr;
};

TEST_F(UiTweenTest, ShortcutsReachTheirEnds) {
    UiTweens::DoFade(*group, 0.25f, 0.5f);
    UiTweens::DoFade(*image, 0.5f, 0.5f);
    UiTweens::DoFillAmount(*image, 1, 0.5f);
    // Halfway through the 0.5 s tweens, so alpha must lie strictly between its ends.
    Seconds(0.25f);
    EXPECT_GT(group->Alpha(), 0.25f);
    EXPECT_LT(group->Alpha(), 1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    UiTweens::DoColor(*image, {1, 0, 0, 1}, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(UiTweenTest, TweensTargetTheComponentNotTheNode) {
    auto fade = UiTweens::DoFade(*group, 0, 1);
    auto move = NodeTweens::DoAnchorPos(*node, {100, 0}, 1);
    // A count of 1 means only the move was found, although the fade's component sits on this node.
    EXPECT_EQ(NodeTweens::DoKill(*node), 1);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    // No frame is stepped here, so passing true must itself put alpha at its end value.
    EXPECT_EQ(UiTweens::DoKill(*group, true), 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(UiTweenTest, ADestroyedTargetEndsItsTweensQuietly) {
    bool completed = false;
    UiTweens::DoFade(*group, 0, 1).OnComplete([&] { completed = true; });
    UiTweens::DoFillAmount(*image, 1, 1);
    Seconds(0.2f);
    GetEngine().Destroy(*node);
    // 1.4 s in total outlasts the 1 s tweens, so a surviving fade would have set the flag.
    Seconds(1.2f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}
