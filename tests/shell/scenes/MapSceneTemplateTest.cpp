// The map scene: placing the player's marker, choosing a level by button or mark, the guard
// against a second choice, and the level scene each index loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/PlayerSaveData.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/services/SettingsStore.h"
#include "shell/MapSceneTemplate.h"
#include "shell/ScaleController.h"
#include "shell/scenes/ScenesTestContent.h"

namespace {

using scenestest::ButtonPath;
using scenestest::MarkPath;

class MapSceneTest : public scenestest::ScenesFixture {
  protected:
    /// Opens the map and runs its first frame.
    void OpenMap() {
        ASSERT_TRUE(LoadScene("Map"));
        Step(2);
        map = Get<seaside::MapSceneTemplate>("MapScene");
        ASSERT_NE(map, nullptr);
    }
    int Count(const std::vector<std::string>& v, const std::string& s) const {
        return int(std::count(v.begin(), v.end(), s));
    }
    // Belongs to the scene opened last. OpenMap fetches it again after each load, so a pointer
    // kept from an earlier map must not be used.
    seaside::MapSceneTemplate* map = nullptr;
};

TEST_F(MapSceneTest, FirstRunPutsTheMarkerOnTheFirstMark) {
    OpenMap();
    ASSERT_TRUE(map->playerMark);
    EXPECT_EQ(map->playerMark->Parent(), Find(MarkPath(0)));
    EXPECT_EQ(map->playerMark->LocalPosition(), (sea::Vec3{0, 0, 0}));
    EXPECT_EQ(map->playerMark->LocalScale(), (sea::Vec3{1, 1, 1}));
    EXPECT_FALSE(map->LevelBtnIsClicked);
    EXPECT_EQ(map->levelName, "");
}

// The map has five marks, 0 to 4. A stored 9 ends on mark 4 and a stored -2 on mark 0, while
// values in range are kept.
TEST_F(MapSceneTest, StoredLevelIsClampedToTheMarks) {
    const struct {
        int stored;
        int mark;
    } cases[] = {{0, 0}, {3, 3}, {4, 4}, {9, 4}, {-2, 0}};
    for (const auto& c : cases) {
        // Stored before the map opens, because the marker is placed during the map's first frames.
        seaside::PlayerSaveData::SetLastLevel(c.stored);
        OpenMap();
        EXPECT_EQ(map->playerMark->Parent(), Find(MarkPath(c.mark))) << "stored " << c.stored;
    }
}

// The paths are built from the index, so finding a node at each one shows that the renaming took
// place.
TEST_F(MapSceneTest, ButtonsAndMarksAreRenamedToTheirIndex) {
    OpenMap();
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(Find(ButtonPath(i)), nullptr) << i;
        EXPECT_NE(Find(MarkPath(i)), nullptr) << i;
    }
}

// The second tap comes while the map is still open, waiting to load the first choice. Everything
// the first tap set must survive it: level name, stored level, marker, zoom target, effect and
// sound.
TEST_F(MapSceneTest, TwoQuickClicksLoadOnlyTheFirstLevel) {
    OpenMap();
    sea::Node* first = Find(ButtonPath(1));
    const sea::Vec3 firstPos = first->LocalPosition();
    Tap(ButtonPath(1));
    Tap(ButtonPath(3));

    EXPECT_TRUE(map->LevelBtnIsClicked);
    EXPECT_EQ(map->levelName, "Level2");
    EXPECT_EQ(seaside::PlayerSaveData::GetLastLevel(), 1);
    EXPECT_EQ(map->playerMark->Parent(), Find(MarkPath(1)));
    auto* zoom = Get<seaside::ScaleController>("Canvas/MapView");
    // The zoom target is the button's local position negated: a button at (300, -100, 0) gives
    // (-300, 100, 0).
    EXPECT_EQ(zoom->zoomPos, (sea::Vec3{0, 0, 0} - firstPos));
    // One effect, on the first button only.
    EXPECT_EQ(first->ChildCount(), 1u);
    EXPECT_EQ(Find(ButtonPath(3))->ChildCount(), 0u);
    int clicks = 0;
    // Each comparison adds 0 or 1, and an event without a name counts as 0.
    for (const auto& e : TraceEvents("sound")) clicks += e.value("name", "") == "click_btn";
    EXPECT_EQ(clicks, 1);

    ASSERT_TRUE(scenestest::StepUntilScene(*this, "Level2"));
    // Runs on after Level2 has opened, so that a second load still pending would show up in the
    // list of scenes.
    StepSeconds(3);
    const auto scenes = scenestest::ActivatedScenes(*this);
    EXPECT_EQ(Count(scenes, "Level2"), 1);
    EXPECT_EQ(Count(scenes, "Level4"), 0);
}

TEST_F(MapSceneTest, ChoosingALevelZoomsWalksTheMarkerAndPulsesTheButton) {
    OpenMap();
    sea::Node* button = Find(ButtonPath(2));
    // Taken before the click, to show that changing the parent does not make the marker jump.
    const sea::Vec3 markerWorld = map->playerMark->Position();
    map->LevelBtnClick(2);
    // Re-parented with its world position kept, then walked onto the mark.
    EXPECT_EQ(map->playerMark->Parent(), Find(MarkPath(2)));
    EXPECT_NEAR(map->playerMark->Position().x, markerWorld.x, 1e-4f);
    EXPECT_NEAR(map->playerMark->Position().y, markerWorld.y, 1e-4f);
    // Half a second in, the button's pulse is still under way, so its scale is above 1.
    StepSeconds(0.5);
    EXPECT_GT(button->LocalScale().x, 1.1f);
    // At 1.4 seconds in total the walk, the pulse and the zoom are over, but the two-second wait
    // for the level is not, so the map's nodes can still be checked.
    StepSeconds(0.9);
    EXPECT_EQ(map->playerMark->LocalPosition(), (sea::Vec3{0, 0, 0}));
    EXPECT_EQ(button->LocalScale(), (sea::Vec3{1, 1, 1}));
    sea::Node* view = Find("Canvas/MapView");
    EXPECT_EQ(view->LocalScale(), (sea::Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(view->AnchoredPosition(), (-button->LocalPosition()).xy());
    EXPECT_TRUE(TraceHas("sound", "click_btn"));
}

TEST_F(MapSceneTest, AClickOnAMarkActsLikeItsButton) {
    OpenMap();
    // The button's position, not the mark's: a click on the mark must zoom to the button of the
    // same index.
    const sea::Vec3 buttonPos = Find(ButtonPath(3))->LocalPosition();
    Tap(MarkPath(3));
    EXPECT_EQ(map->levelName, "Level4");
    EXPECT_EQ(seaside::PlayerSaveData::GetLastLevel(), 3);
    EXPECT_EQ(map->playerMark->Parent(), Find(MarkPath(3)));
    EXPECT_EQ(Get<seaside::ScaleController>("Canvas/MapView")->zoomPos, (sea::Vec3{0, 0, 0} - buttonPos));
    EXPECT_EQ(Find(ButtonPath(3))->ChildCount(), 1u);  // the effect goes on the button
    EXPECT_TRUE(scenestest::StepUntilScene(*this, "Level4"));
}

TEST_F(MapSceneTest, EachIndexLoadsItsLevelTwoSecondsLater) {
    const struct {
        int index;
        const char* scene;
    } cases[] = {{0, "Level1"}, {4, "Level5"}};
    for (const auto& c : cases) {
        OpenMap();
        map->LevelBtnClick(c.index);
        EXPECT_EQ(map->levelName, c.scene);
        // Stops just short of the two seconds, when the call to ToLevel must still be pending; the
        // wait below then sees the scene change.
        StepSeconds(1.9);
        EXPECT_TRUE(GetEngine().IsInvoking(*map, "ToLevel")) << c.scene;
        EXPECT_TRUE(scenestest::StepUntilScene(*this, c.scene)) << c.scene;
    }
}

TEST_F(MapSceneTest, AnIndexWithoutButtonIsRefusedAndLeavesTheMapOpen) {
    OpenMap();
    // The valid indices are 0 to 4, so 5 is one past the end and -1 one before the start. Neither
    // may set LevelBtnIsClicked, as that would block the choices after it.
    map->LevelBtnClick(5);
    map->LevelBtnClick(-1);
    EXPECT_FALSE(map->LevelBtnIsClicked);
    EXPECT_TRUE(Logs().Contains("level 5 has no button and mark"));
    // A valid choice still works, which shows that the refused ones did not use up the single
    // choice the map allows.
    map->LevelBtnClick(0);
    EXPECT_EQ(map->levelName, "Level1");
}

}  // namespace
