/*
 * Tests of the ButtonPackage menu, run headless against a scene built from JSON text. MenuScene
 * describes the scene, the fixture loads and steps it, and taps are injected by node path, so each
 * test sees the menu through positions, alphas, raycast blocking and scene traces. The file-level
 * counter hits links the game button World to the tests: World sends "Hit" to the Probe node, and
 * HitProbe counts it. HitProbe has to be registered before a scene naming it is loaded, which
 * SetUp does for each test.
 */
#include <memory>
#include <string>

#include "ads/MyADManager.h"
#include "helpers/AdTestSupport.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/ShellState.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ButtonPackage.h"
#include "ui/ButtonWithEvent.h"

namespace {

using seaside::ButtonPackage;

// The game canvas with a button "Canvas/World" behind the menu's own canvas "Top", which holds
// the menu: a gear, and entries Home (slot 1, open only), Map (slot 2, always shown) and More.
std::string MenuScene(const std::string& entryName = "More") {
    // Builds one entry node. displayInfo1 is the closed state (always index 0, at the origin) and
    // displayInfo2 the open one, where the index sets the distance: the first test expects 200
    // units per step, so index 2 ends at y -400. All four calls below pass false for closedShown.
    auto entry = [](const std::string& name, int index, bool closedShown, const std::string& dir) {
        return R"({"name": ")" + name + R"(", "rect": {"size": [150, 150]},
            "components": [{"type": "Image"}, {"type": "Button"}, {"type": "CanvasGroup"},
              {"type": "ButtonItem",
               "displayInfo1": {"direction": ")" + dir + R"(", "index": 0, "isDisplay": )" +
               (closedShown ? "true" : "false") + R"(},
               "displayInfo2": {"direction": ")" + dir + R"(", "index": )" + std::to_string(index) +
               R"(, "isDisplay": true}}]})";
    };
    // World (300 wide at x -700) and Menu (at x 700) lie far apart, so a tap on World never meets
    // a menu button. The paths given to ButtonPackage must match the node names below it, and
    // entryName is a parameter so that the last test can vary the spelling.
    return R"({"nodes": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
       "children": [
         {"name": "World", "rect": {"pos": [-700, 300], "size": [300, 300]},
          "components": [{"type": "Image"}, {"type": "ButtonWithEvent",
                          "clickMsg": {"TargetGO": "Probe", "MessageName": "Hit"}}]}]},
      {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 10}, {"type": "CanvasScaler"},
                                     {"type": "GraphicRaycaster"}],
       "children": [
         {"name": "Menu", "rect": {"pos": [700, 400], "size": [10, 10]},
          "components": [{"type": "ButtonPackage", "settingBtn": "Top/Menu/Gear", "cancelBtn": "Top/Menu/Cancel",
                          "startBtn": "Top/Menu/Home", "mapBtn": "Top/Menu/Map"}],
          "children": [
            {"name": "Gear", "rect": {"size": [150, 150]}, "components": [{"type": "Image"}, {"type": "Button"}]},
            )" + entry("Cancel", 0, false, "vertical") + ",\n" + entry("Home", 1, false, "vertical") + ",\n" +
           entry("Map", 2, false, "vertical") + ",\n" + entry(entryName, 3, false, "horizonta") + R"(]}]},
      {"name": "Probe", "components": [{"type": "HitProbe"}]}]})";
}

}  // namespace

#include "platform/reflect/TypeRegistry.h"

namespace {

// Kept outside the component because the scene loader creates the HitProbe and the tests hold no
// pointer to it.
int hits = 0;
// Receives the message of World's clickMsg; a count that stays put after a tap means something in
// front caught it.
class HitProbe : public sea::Component {
  public:
    void Hit() { ++hits; }
};

class SettingsMenuTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        // Ties the strings "HitProbe" and "Hit" in the scene text to this class and its method.
        sea::TypeRegistry::Instance().Add<HitProbe, sea::Component>("HitProbe").Method("Hit", &HitProbe::Hit);
        // The counter outlives a test, so it has to start from zero again here.
        hits = 0;
    }
    void TearDown() override { seatest::ResetShellState(); }
    ButtonPackage* Menu() { return Get<ButtonPackage>("Top/Menu"); }
    // Neither Find nor GetComponent is checked for null: the path must exist and its node must
    // carry a CanvasGroup, which the entries have and Gear has not.
    float Alpha(const std::string& path) { return Find(path)->GetComponent<sea::CanvasGroup>()->Alpha(); }
    bool Blocks(const std::string& path) { return Find(path)->GetComponent<sea::CanvasGroup>()->BlocksRaycasts(); }
};

TEST_F(SettingsMenuTest, OpeningFansTheEntriesOutWithAWobbleAndHiddenEntriesFadeOnlyAfterIt) {
    ASSERT_TRUE(LoadSceneJson(MenuScene()));
    Step(2);
    // Laid out closed at once: hidden, at the origin, upright.
    EXPECT_EQ(Alpha("Top/Menu/Home"), 0);
    EXPECT_FALSE(Blocks("Top/Menu/Home"));
    EXPECT_NEAR(Find("Top/Menu/Home")->LocalEuler().z, 0, 1e-3f);
    Tap("Top/Menu/Gear");
    EXPECT_TRUE(Menu()->isOpen);
    // Read before any further stepping, so the entry has to be visible from the start of its move,
    // not from the end.
    EXPECT_EQ(Alpha("Top/Menu/Home"), 1);  // shown before it moves
    float peak = 0;
    // The turn is over by the end, so only the largest angle seen frame by frame can prove the
    // wobble. 18 frames in 0.3 s means 60 frames a second.
    for (int i = 0; i < 18; ++i) {  // 0.3 s
        Step();
        peak = std::max(peak, Find("Top/Menu/Home")->LocalEuler().z);
    }
    // A little past 0.3 s, so that rounding in the frame times cannot leave the move just short of
    // its end.
    StepSeconds(0.02);
    EXPECT_NEAR(Find("Top/Menu/Home")->LocalPosition().y, -200, 1e-3f);
    EXPECT_NEAR(Find("Top/Menu/Map")->LocalPosition().y, -400, 1e-3f);
    // The entry with direction "horizonta" and index 3 goes sideways, to 3 * 200 = 600 in x, while
    // y stays 0.
    EXPECT_NEAR(Find("Top/Menu/More")->LocalPosition().x, 600, 1e-3f);
    EXPECT_NEAR(Find("Top/Menu/More")->LocalPosition().y, 0, 1e-3f);
    EXPECT_GT(peak, 55);
    // The wobble outlasts the move, so the upright angle is checked only after this extra wait.
    StepSeconds(0.2);
    EXPECT_NEAR(Find("Top/Menu/Home")->LocalEuler().z, 0, 1e-3f);

    // Closing: Home moves back and turns back, and only then fades out.
    Menu()->ChangeDisplay(false, -1);
    // The two waits bracket the fade: still fully visible at 0.4 s, gone by 0.5 s.
    StepSeconds(0.4);
    EXPECT_EQ(Alpha("Top/Menu/Home"), 1);
    StepSeconds(0.1);
    EXPECT_EQ(Alpha("Top/Menu/Home"), 0);
    EXPECT_FALSE(Blocks("Top/Menu/Home"));
    // The toggle form opens again.
    Menu()->ChangeDisplay(0.0f);
    EXPECT_TRUE(Menu()->isOpen);
}

TEST_F(SettingsMenuTest, TheMaskIsMadeOnceCatchesTapsWhileOpenAndIsReleasedByEveryClose) {
    ASSERT_TRUE(LoadSceneJson(MenuScene()));
    Step(2);
    Tap("Top/Menu/Gear");
    StepSeconds(0.5);
    sea::Node* mask = Find("Top/blackMask");
    ASSERT_NE(mask, nullptr);
    // First among the children of Top, so it comes before Menu and the entries can still be tapped
    // while it is there.
    EXPECT_EQ(mask->SiblingIndex(), 0);
    // Invisible yet blocking: alpha and raycast blocking are separate settings, and the mask
    // depends on that.
    EXPECT_EQ(mask->GetComponent<sea::CanvasGroup>()->Alpha(), 0);
    EXPECT_TRUE(mask->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    // A tap beside the menu lands on the mask, not on the game: the menu closes.
    Tap("Canvas/World");
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(Menu()->isOpen);
    // Checked before the closing animation has had its time: the release belongs to the close
    // itself.
    EXPECT_FALSE(mask->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    StepSeconds(0.5);
    Tap("Canvas/World");
    EXPECT_EQ(hits, 1);

    // Open again: still one mask. Cancel closes and releases it, so the next tap reaches the game.
    Tap("Top/Menu/Gear");
    StepSeconds(0.5);
    int masks = 0;
    // Each comparison adds 1 or 0, so this counts the children with that name.
    for (const auto& c : Find("Top")->Children()) masks += c->Name() == "blackMask";
    EXPECT_EQ(masks, 1);
    // Uses the pointer found at the first opening, so the mask node has to survive the close in
    // between.
    EXPECT_TRUE(mask->GetComponent<sea::CanvasGroup>()->BlocksRaycasts());
    Tap("Top/Menu/Cancel");
    EXPECT_FALSE(Menu()->isOpen);
    StepSeconds(0.5);
    Tap("Canvas/World");
    EXPECT_EQ(hits, 2);
}

TEST_F(SettingsMenuTest, HomeAndMapEntriesLeaveThroughTheSceneChangeOnTheMenu) {
    const struct {
        const char* entry;
        const char* scene;
    } cases[] = {{"Top/Menu/Home", "Start"}, {"Top/Menu/Map", "Map"}};
    // Each pass builds everything anew, because the pass before it has left the menu scene.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // A loader without loading screen or fades, and the two scenes in the build list.
        WriteContent("templates/MySceneLoader_横屏.json", R"({"nodes": [{"name": "Loader",
            "components": [{"type": "MySceneLoader", "UseSceneForLoadingScreen": false,
                            "FadeInLoadingScreen": false, "FadeOutLoadingScreen": false}]}]})");
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "StartRoot"}]})", "Start"));
        ASSERT_TRUE(LoadSceneJson(R"({"nodes": [{"name": "MapRoot"}]})", "Map"));
        // Loaded last, so that the menu scene is the current one and Start and Map are only places
        // to go to.
        ASSERT_TRUE(LoadSceneJson(MenuScene()));
        // Emptied after the setup loads, so a "scene" entry found below comes from the steps that
        // follow.
        ClearTrace();
        Step(2);
        Tap("Top/Menu/Gear");
        StepSeconds(0.5);
        Tap(c.entry);
        StepSeconds(5);
        EXPECT_TRUE(TraceHas("scene", c.scene));
    }
}

TEST_F(SettingsMenuTest, OnVivoWithoutAggregationEntriesNamedMoreInAnyCaseAreHidden) {
    const struct {
        seaside::ADType channel;
        bool juHe;
        const char* name;
        bool active;
    } cases[] = {
        {seaside::ADType::Vivo, false, "More", false}, {seaside::ADType::Vivo, false, "MORE", false},
        {seaside::ADType::Vivo, false, "more", false}, {seaside::ADType::Vivo, true, "more", true},
        {seaside::ADType::Oppo, false, "more", true},  {seaside::ADType::Vivo, false, "Moreover", true},
    };
    // The rows differ in one thing at a time: "more" is hidden on Vivo, but stays with isVivoJuHe
    // set or on Oppo. "Moreover" shows that the whole name is compared, not its beginning.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row set, since the ad state outlives a scene load.
        seatest::ResetAdState();
        // The ad manager lives before the menu is made, as it does from the start scene on.
        ASSERT_NE(seatest::AddAdManager(*this, [&c](seaside::MyADManager& a) {
                      a.aDType = c.channel;
                      a.isVivoJuHe = c.juHe;
                  }),
                  nullptr);
        ASSERT_TRUE(LoadSceneJson(MenuScene(c.name)));
        Step();
        // This hiding switches the node itself off, unlike the closed menu, which works through
        // alpha.
        EXPECT_EQ(Find(std::string("Top/Menu/") + c.name)->ActiveSelf(), c.active);
    }
}

}  // namespace
