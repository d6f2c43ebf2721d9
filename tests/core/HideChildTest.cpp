/*
 * Checks that a finished show of a ViewItemDisplay makes HideChild fade the direct children of its
 * node to alpha 0 through their CanvasGroups. The scenes are loaded from JSON and stepped for two
 * frames before anything is checked; the fade is then followed by game time. A panel without a
 * display yields a log line.
 */
#include "core/HideChild.h"

#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ViewItemDisplay.h"

namespace {

class HideChildTest : public seatest::HeadlessFixture {};

TEST_F(HideChildTest, EveryFinishOfTheDisplayFadesTheDirectChildrenOut) {
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
        {"name": "Panel", "rect": {"size": [400, 400]},
         "components": [{"type": "ViewItemDisplay", "displayAnimType": "FadeFast", "HideAtStart": false},
                        {"type": "HideChild"}],
         "children": [{"name": "A", "rect": {"size": [50, 50]}},
                      {"name": "B", "rect": {"size": [50, 50]}, "components": [{"type": "CanvasGroup"}],
                       "children": [{"name": "Deep", "rect": {"size": [10, 10]},
                                     "components": [{"type": "CanvasGroup"}]}]}]})")));
    Step(2);
    // Start-up alone must not touch the children: the group is added when the first fade begins.
    EXPECT_EQ(Find("Canvas/Panel/A")->GetComponent<sea::CanvasGroup>(), nullptr);
    Get<seaside::ViewItemDisplay>("Canvas/Panel")->Show();
    StepSeconds(0.1);  // the fast show has finished; the fade is under way
    auto* a = Find("Canvas/Panel/A")->GetComponent<sea::CanvasGroup>();
    ASSERT_NE(a, nullptr);  // added when missing
    EXPECT_LT(a->Alpha(), 1);
    // 0.3 s after Show, both the show and the fade are over, and the alpha must be exactly 0, not
    // merely close to it.
    StepSeconds(0.2);
    EXPECT_EQ(a->Alpha(), 0);
    EXPECT_EQ(Find("Canvas/Panel/B")->GetComponent<sea::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Find("Canvas/Panel/B/Deep")->GetComponent<sea::CanvasGroup>()->Alpha(), 1);  // direct children only
}

TEST_F(HideChildTest, WithoutADisplayItSaysSoAndDoesNothing) {
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(R"(
        {"name": "Panel", "rect": {"size": [400, 400]}, "components": [{"type": "HideChild"}],
         "children": [{"name": "A", "rect": {"size": [50, 50]}}]})")));
    Step(2);
    EXPECT_TRUE(Logs().Contains("HideChild: no ViewItemDisplay on Canvas/Panel"));
}

}  // namespace
