// The style list, the decoration panel and the clothes button.
#include <gtest/gtest.h>

#include "DressUpSystem/Class2View.h"
#include "DressUpSystem/ClothesChangeBtn.h"
#include "DressUpSystem/DressUpEvent.h"
#include "DressUpSystem/ScrollViewWithDressUpBtn.h"
#include "effects/ChangeDisplayManager.h"
#include "helpers/CallProbe.h"
#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/ViewItemDisplay.h"

namespace {

using namespace seaside;

// The name serves three times: as the node's name, as its NodeInfo value and as the last part of
// the path sent with ChangeDisplay. For "B" a click sends "Canvas/List/Viewport/Content/B" to
// Canvas/List, so these literals have to follow the hierarchy in kStyles.
std::string StyleButton(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rect": {"size": [200, 150]}, "components": [{"type": "Image"},
        {"type": "NodeInfo", "valueName": ")" + name + R"("},
        {"type": "ButtonWithEvent", "clickMsg": {"TargetGO": "Canvas/List", "MessageName": "ChangeDisplay",
                                                 "value": "Canvas/List/Viewport/Content/)" + name + R"("}}]})";
}

// A display with two choices whose names match style buttons A and B. Both start at alpha 0, which
// is why a target reports no active name until a choice arrives. There is no child for button C,
// so a test that taps C needs one added here.
std::string Target(const std::string& name, int x) {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) + R"(, 0], "size": [200, 200]},
        "components": [{"type": "ChangeDisplayManager"}],
        "children": [{"name": "A", "rect": {"size": [10, 10]}, "components": [{"type": "CanvasGroup", "alpha": 0}]},
                     {"name": "B", "rect": {"size": [10, 10]}, "components": [{"type": "CanvasGroup", "alpha": 0}]}]})";
}

// References are full paths from Canvas, so renaming or moving a node means changing each path
// that names it, here and in StyleButton. The order of triggerNodes matters: the first choice goes
// to T0, the second to T1. The rects are kept apart so that a tap meets the widget it is meant
// for.
const std::string kStyles = R"(
  {"name": "List", "rect": {"pos": [600, 0], "size": [240, 400]},
   "components": [{"type": "Image"},
     {"type": "ScrollRect", "content": "Canvas/List/Viewport/Content", "viewport": "Canvas/List/Viewport",
      "horizontal": false, "vertical": true, "inertia": false, "verticalScrollbar": "Canvas/Bar"},
     {"type": "SampleScrollView2"}, {"type": "ViewItemDisplay", "displayAnimType": "FadeFast"},
     {"type": "ScrollViewWithDressUpBtn", "triggerNodes": ["Canvas/T0", "Canvas/T1"], "finishBtn": "Canvas/Finish",
      "leftBtn": "Canvas/Left", "rightBtn": "Canvas/Right", "delayTime": 0.3,
      "finMsg": {"TargetGO": "Canvas/Probe", "MessageName": "Finish"}}],
   "children": [{"name": "Viewport", "rect": {"size": [240, 400]}, "children": [
     {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 100]},
      "children": [)" + StyleButton("A") + ", " + StyleButton("B") + ", " + StyleButton("C") + R"(]}]}]},
  {"name": "Bar", "rect": {"pos": [760, 0], "size": [20, 400]}, "components": [{"type": "Image"},
     {"type": "Scrollbar", "direction": "BottomToTop"}]},
  {"name": "Finish", "rect": {"pos": [600, -300], "size": [150, 150]}, "components": [{"type": "Image"}, {"type": "ViewItemDisplay"}]},
  {"name": "Left", "rect": {"pos": [450, 0], "size": [60, 60]}, "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Right", "rect": {"pos": [750, 250], "size": [60, 60]}, "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Probe", "components": [{"type": "CallProbe"}]}, )" + Target("T0", -400) + ", " + Target("T1", 0);

// Both scenes in this fixture name the CallProbe type, so the probe is installed before either is
// loaded. Messages sent to a probe node are then counted under "node.message", such as
// "Probe.Finish".
class DressUpViewsTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        seatest::CallProbe::Install();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on without its
        // sounds.
        ASSERT_TRUE(seatest::UseSounds(*this, {"换装小件", "click_btn"}));
        // The event is a static object that outlives a test; without this reset the choice of one
        // test would be visible to the next.
        DressUpEvent::e = DressUpEvent("");
    }
    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns a pointer. A failed load therefore still goes on to the lookup.
    ScrollViewWithDressUpBtn* LoadStyles() {
        EXPECT_TRUE(LoadSceneJson(seatest::CanvasScene(kStyles, "", true)));
        Step(2);
        return Get<ScrollViewWithDressUpBtn>("Canvas/List");
    }
    std::string Shown(const char* target) { return Get<ChangeDisplayManager>(target)->GetActiveName(); }
};

// Follows three choices through two targets: B to T0, A to T1, then A to T0 again, which replaces
// B there. The finish is then tried twice within one play and once more after a second Play.
TEST_F(DressUpViewsTest, ChoicesGoToTheDisplaysInTurnAndTheFinishCountsOncePerPlay) {
    auto* list = LoadStyles();
    int finishes = 0;
    std::vector<std::string> chosen;
    list->finEvent.AddListener([&] { ++finishes; });
    // A null node is recorded as "?", so it shows up as a failed comparison instead of a crash.
    list->valueChangeEvent.AddListener([&](sea::Node* n) { chosen.push_back(n ? n->Name() : "?"); });
    auto* finish = Get<ViewItemDisplay>("Canvas/Finish");
    EXPECT_FALSE(finish->isShowing());
    list->Play();
    StepSeconds(1.5);

    Tap("Canvas/List/Viewport/Content/B");
    EXPECT_EQ(chosen, (std::vector<std::string>{"B"})) << "announced at once";
    EXPECT_EQ(Shown("Canvas/T0"), "") << "a choice reaches its display after delayTime";
    // 0.4 s is just past the delayTime of 0.3 s set in the scene.
    StepSeconds(0.4);
    EXPECT_EQ(Shown("Canvas/T0"), "B");
    // The same style twice in a row still counts as two choices: the first goes to T1, the second
    // wraps round to T0.
    Tap("Canvas/List/Viewport/Content/A");
    Tap("Canvas/List/Viewport/Content/A");
    StepSeconds(0.4);
    EXPECT_EQ(Shown("Canvas/T0"), "A") << "targets 0, 1, 0";
    EXPECT_EQ(Shown("Canvas/T1"), "A");
    EXPECT_TRUE(finish->isShowing());

    StepSeconds(0.6);
    Tap("Canvas/Finish");
    // The second tap has to be swallowed: the listener and the message to Probe must each be
    // counted once.
    Tap("Canvas/Finish");
    StepSeconds(0.6);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(seatest::CallProbe::Count("Probe.Finish"), 1);
    EXPECT_FALSE(finish->isShowing());
    list->Play();
    StepSeconds(1.5);
    // Calls the handler directly, so the count does not depend on the finish button being back on
    // screen.
    list->finishBtnClick();
    EXPECT_EQ(finishes, 2) << "Play accepts one more finish";
}

// The right arrow raises the bar's value and the left one lowers it. 0.97 and 0.03 already count
// as the ends, so the arrow pointing further that way is hidden there, while 0.5 shows both.
TEST_F(DressUpViewsTest, TheArrowsShowOnlyWhereTheListCanGo) {
    LoadStyles();
    auto* bar = Get<sea::Scrollbar>("Canvas/Bar");
    const struct {
        float value;
        bool left, right;
    } cases[] = {{0.97f, true, false}, {0.5f, true, true}, {0.03f, false, true}};
    for (const auto& c : cases) {
        bar->SetValue(c.value);
        // The arrows are read a frame after the value is set, which gives the list time to follow
        // the bar.
        Step();
        EXPECT_EQ(Find("Canvas/Left")->ActiveSelf(), c.left) << c.value;
        EXPECT_EQ(Find("Canvas/Right")->ActiveSelf(), c.right) << c.value;
    }
    // The right arrow pages to the end in half a second.
    bar->SetValue(0.2f);
    Step();
    // At 0.2 the right arrow is visible and can be tapped; starting near 1 it would be hidden and
    // the tap would miss.
    Tap("Canvas/Right");
    StepSeconds(0.6);
    EXPECT_NEAR(bar->Value(), 1.0f, 0.05f);
}

// AutoPlayFirst is off, so a channel stays idle until the view starts it. Chan0 reports its
// progress to Probe0: Tell gives no messageName and arrives as "Play", and Tell2 arrives as
// "GoOn". The Wait item between them separates the start of the sequence from its next step.
const char* const kPanel = R"(
  {"name": "Panel", "rect": {"stretch": true}, "components": [{"type": "ViewDisplay"},
     {"type": "Class2View", "chans": ["Canvas/Chan0", "Canvas/Chan1", "Canvas/Chan2"], "nextBtn": "Canvas/Panel/group_btn_fade/Next"}],
   "children": [{"name": "group_btn_fade", "rect": {"stretch": true}, "children": [
     {"name": "Next", "rect": {"pos": [700, -400], "size": [150, 150]}, "components": [{"type": "Image"}, {"type": "ViewItemDisplay"}]}]}]},
  {"name": "Chan0", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
   "children": [{"name": "Tell", "components": [{"type": "SendMessageOneTime", "triggerGO": "Canvas/Probe0"}]},
                {"name": "Wait", "components": [{"type": "UIInteractiveItem"}]},
                {"name": "Tell2", "components": [{"type": "SendMessageOneTime", "triggerGO": "Canvas/Probe0", "messageName": "GoOn"}]},
                {"name": "Wait2", "components": [{"type": "UIInteractiveItem"}]}]},
  {"name": "Chan1", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
   "children": [{"name": "Wait", "components": [{"type": "UIInteractiveItem"}]}]},
  {"name": "Chan2", "components": [{"type": "UIInteractiveManager", "AutoPlayFirst": false}],
   "children": [{"name": "Wait", "components": [{"type": "UIInteractiveItem"}]}]},
  {"name": "Probe0", "components": [{"type": "CallProbe"}]})";

// Walks one category from offer to hand-over: Play offers Other1, a chosen item brings up the next
// button, and its click starts Chan0. Play2 then moves Chan0 on and offers Other2.
TEST_F(DressUpViewsTest, TheDecorationPanelsNextButtonWaitsForAnItemAndStartsItsSequenceOnce) {
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(kPanel, "", true)));
    Step(2);
    auto* view = Get<Class2View>("Canvas/Panel");
    auto* next = Get<ViewItemDisplay>("Canvas/Panel/group_btn_fade/Next");
    std::vector<DressUpEvent> heard;
    sea::Connection c = GetEngine().Events().Subscribe<DressUpEvent>([&](const DressUpEvent& e) { heard.push_back(e); });
    view->Play();
    view->Play();  // offered twice before the click: still one start
    StepSeconds(1.5);
    // This must be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().dressType, DressType::Other1);
    EXPECT_FALSE(next->isShowing());
    // Raised through the static call, with no item widget in the scene; the view has to pick it up
    // from the event alone.
    DressUpEvent::ChangeItem(2);
    StepSeconds(0.8);
    EXPECT_TRUE(next->isShowing());
    EXPECT_TRUE(TraceHas("sound", "换装小件"));
    Tap("Canvas/Panel/group_btn_fade/Next");
    StepSeconds(1.5);
    EXPECT_EQ(seatest::CallProbe::Count("Probe0.Play"), 1);
    EXPECT_FALSE(next->isShowing());
    // The button is forced back and clicked without a tap, so it is the view that must refuse the
    // second click, not a hidden button that happens to be out of reach.
    next->ShowImmediately();
    Get<sea::Button>("Canvas/Panel/group_btn_fade/Next")->Click();
    Step();
    EXPECT_EQ(seatest::CallProbe::Count("Probe0.Play"), 1) << "a second click does nothing";

    // The next step advances the first sequence and offers the second category.
    view->Play2();
    Step(2);
    EXPECT_EQ(seatest::CallProbe::Count("Probe0.GoOn"), 1);
    EXPECT_EQ(heard.back().dressType, DressType::Other2);
}

// Stands in for the Level 5 manager: notes the clothes it is handed.
struct FakeLevel5 : sea::Component {
    // Static, because the scene load creates the component and the test never holds an instance.
    // The list outlives scenes and tests, so it is cleared before use.
    static inline std::vector<int> handed;
    void AddClothes2People(int id) { handed.push_back(id); }
};

// The same button is tapped in two scenes, first without and then with a manager. In the second
// its clothesId of 3 must arrive as the one recorded id.
TEST_F(DressUpViewsTest, TheClothesButtonReachesTheLevel5ManagerByName) {
    // Type and method are registered under the names the button looks up. This comes before the
    // first load, so in that scene only the instance is absent, not the type.
    sea::TypeRegistry::Instance().Add<FakeLevel5, sea::Component>("Lv5GameManager").Method("AddClothes2People", &FakeLevel5::AddClothes2People);
    FakeLevel5::handed.clear();
    const char* button = R"({"name": "Shirt", "rect": {"size": [150, 150]}, "components": [{"type": "Image"},
                             {"type": "ClothesChangeBtn", "clothesId": 3}]})";
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(button, "", true)));
    Step(2);
    Tap("Canvas/Shirt");
    EXPECT_TRUE(Logs().Contains("no Lv5GameManager in the scene")) << "no manager: logged, nothing else";
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(button, R"({"name": "Manager", "components": [{"type": "Lv5GameManager"}]})", true)));
    Step(2);
    Tap("Canvas/Shirt");
    EXPECT_EQ(FakeLevel5::handed, std::vector<int>{3});
}

}  // namespace
