/*
 * Covers three list components that prepare their content when the scene starts: one fills itself
 * from a data node, one pads entries already in place, and one equips entries to spawn copies.
 * List() supplies the same scroll view and scrollbar for all three, and the tests step a few
 * frames before looking at the result. Scroll positions are read from the bar, where 1 is the top
 * and 0 the bottom.
 */
#include <string>

#include "ListScene.h"
#include "core/NodeInfo.h"
#include "interaction/DragBtn.h"
#include "interaction/DragBtnCreater.h"
#include "interaction/scrolllist/SampleScrollView.h"
#include "interaction/scrolllist/SampleScrollView2.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/ButtonWithEvent.h"

namespace listtest {
namespace {

using seaside::SampleScrollView;
using seaside::SampleScrollView2;

// A vertical list "List" (viewport 300 x 400) with a vertical scrollbar; `component` goes on the
// list, `entries` into its content, and `extra` beside it in the canvas.
std::string List(const std::string& component, const std::string& entries, const std::string& extra = "") {
    // The content is anchored to the top edge and stretched across the viewport, so it takes its
    // width of 300 from there and grows downwards as its height changes. A non-empty `extra`
    // becomes a sibling of the list, and the comma before it is added here.
    return R"({"name": "List", "rect": {"pos": [-400, 0], "size": [300, 400]},
        "components": [{"type": "Image"}, {"type": "ScrollRect", "content": "Canvas/List/Viewport/Content",
                        "viewport": "Canvas/List/Viewport", "horizontal": false, "vertical": true,
                        "inertia": false, "verticalScrollbar": "Canvas/Bar"}, )" +
           component + R"(],
        "children": [{"name": "Viewport", "rect": {"size": [300, 400]}, "children": [
          {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                       "size": [0, 100]}, "children": [)" +
           entries + R"(]}]}]},
      {"name": "Bar", "rect": {"pos": [-200, 0], "size": [20, 400]},
       "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop",
                       "handleRect": "Canvas/Bar/Handle"}],
       "children": [{"name": "Handle", "rect": {"size": [20, 40]}, "components": [{"type": "Image"}]}]})" +
           (extra.empty() ? "" : ", " + extra);
}

std::string Entries(int n, float height) {
    // Entries are named E0, E1 and so on and are given no position, so they lie on top of each
    // other until a list component arranges them.
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(i ? ", " : "") + R"({"name": "E)" + std::to_string(i) + R"(", "rect": {"size": [200, )" +
             std::to_string(height) + R"(]}, "components": [{"type": "Image"}]})";
    return s;
}

class SimpleListsTest : public ListTest {
  protected:
    sea::Scrollbar* Bar() { return Get<sea::Scrollbar>("Canvas/Bar"); }
    // Expects the list to have a CanvasGroup already and does not check for null.
    float ListAlpha() { return Find("Canvas/List")->GetComponent<sea::CanvasGroup>()->Alpha(); }
};

TEST_F(SimpleListsTest, TheDataListFillsItsContentWithPacksOneUnderTheOtherAndShowsItselfAtTheBottom) {
    ASSERT_TRUE(LoadCanvas(List(R"({"type": "SampleScrollView", "dataParent": "Canvas/Data", "btnHeight": 100})",
                                R"({"name": "Old", "rect": {"size": [50, 50]}})",
                                R"({"name": "Data", "active": false, "children": [)" + Entries(6, 80) + "]}")));
    // Read before the first step, to show that the half-built list is not visible even at loading.
    EXPECT_EQ(ListAlpha(), 0);  // hidden until filled
    Step(3);
    sea::Node* content = Find("Canvas/List/Viewport/Content");
    ASSERT_EQ(content->ChildCount(), 6u);  // the old entry is gone
    // Pack i holds entry E<i>, so the order of the data node is kept. The packs are 100 high
    // although the entries are 80, and stand at 0, -100 and so on down to -500.
    for (int i = 0; i < 6; ++i) {
        sea::Node* pack = content->Child(size_t(i));
        EXPECT_EQ(pack->Name(), "ButtonPack");
        EXPECT_EQ(pack->RectSize(), (sea::Vec2{300, 100}));
        EXPECT_NEAR(pack->LocalPosition().y, -100.0f * float(i), 1e-3f) << i;  // from the top down
        ASSERT_NE(pack->FindChild("E" + std::to_string(i)), nullptr);
        EXPECT_NEAR(pack->FindChild("E" + std::to_string(i))->LocalPosition().x, 0, 1e-4f);
    }
    // Six packs of 100 give 600, more than the 400 high viewport, so there is something to scroll.
    EXPECT_NEAR(content->RectSize().y, 600, 1e-3f);
    EXPECT_EQ(ListAlpha(), 1);
    EXPECT_NEAR(Bar()->Value(), 0, 1e-3f);

    // ToTop runs bottom to top linearly in 0.5 s and lands exactly at the top.
    auto* list = Get<SampleScrollView>("Canvas/List");
    list->ToTop();
    // Half of the 0.5 s run, so a linear move from 0 stands near 0.5.
    StepSeconds(0.25);
    EXPECT_NEAR(Bar()->Value(), 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Bar()->Value(), 1);
}

TEST_F(SimpleListsTest, TheAuthoredListPadsItsEntriesAndItsMoveButtonsHideAtTheEnds) {
    const std::string buttons = R"({"name": "Up", "rect": {"pos": [0, 300], "size": [80, 80]},
                                    "components": [{"type": "Image"}, {"type": "Button"}]},
                                   {"name": "Down", "rect": {"pos": [0, -300], "size": [80, 80]},
                                    "components": [{"type": "Image"}, {"type": "Button"}]})";
    // The third entry is generated alone and would be a second "E0". Its name begins at character
    // 10 of the JSON text, and replacing two characters there turns it into "E9".
    ASSERT_TRUE(LoadCanvas(List(R"({"type": "SampleScrollView2", "padding": 20, "btnHeightMin": 70,
                                    "moveTopBtn": "Canvas/Up", "moveBottomBtn": "Canvas/Down"})",
                                Entries(2, 40) + ", " + Entries(1, 120).replace(10, 2, "E9"), buttons)));
    Step(2);
    sea::Node* content = Find("Canvas/List/Viewport/Content");
    EXPECT_FLOAT_EQ(content->Child(0)->RectSize().y, 70);   // 40 + 20, raised to the minimum
    EXPECT_FLOAT_EQ(content->Child(2)->RectSize().y, 140);  // 120 + 20
    // The two entries above are 70 high each, so the third starts at -140.
    EXPECT_NEAR(content->Child(2)->LocalPosition().y, -140, 1e-3f);
    auto* list = Get<SampleScrollView2>("Canvas/List");
    // The buttons react close to an end, not just exactly at it: 0.97 already hides the upper one
    // and 0.03 the lower one. In the middle both are shown, so a hidden button has to come back.
    const struct {
        float value;
        bool up, down;
    } ends[] = {{0.97f, false, true}, {0.03f, true, false}, {0.5f, true, true}};
    for (const auto& e : ends) {
        // Sets the bar straight to the value. One step later the buttons have followed.
        list->ToCenter(e.value);
        Step();
        EXPECT_EQ(Find("Canvas/Up")->ActiveSelf(), e.up) << e.value;
        EXPECT_EQ(Find("Canvas/Down")->ActiveSelf(), e.down) << e.value;
    }
    // The move-to-top button runs from where the list stands to the top, linearly.
    Tap("Canvas/Up");
    // The last case left the list at 0.5, so halfway through the 0.5 s run to 1 it stands near
    // 0.75.
    StepSeconds(0.25);
    EXPECT_NEAR(Bar()->Value(), 0.75f, 0.05f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Bar()->Value(), 1);
    EXPECT_FALSE(Find("Canvas/Up")->ActiveSelf());
    // A scroll view switched off by a pulled entry is on again once the finger is lifted.
    Get<sea::ScrollRect>("Canvas/List")->SetEnabled(false);
    Tap("Canvas/Down");
    // Checked right after the tap with no further step, so lifting the finger has to be enough to
    // switch scrolling on again.
    EXPECT_TRUE(Get<sea::ScrollRect>("Canvas/List")->Enabled());
}

TEST_F(SimpleListsTest, EntriesThatSpawnCopiesGetASpawnerAMessageButtonAndNameTags) {
    // The two entries take different routes: Hat has no "prefab" child, so one must be made for
    // it, while Scarf brings an empty inactive one that has to be completed.
    ASSERT_TRUE(LoadCanvas(List(R"({"type": "ScrollViewWithDragCreateBtn", "content": "Canvas/List/Viewport/Content",
                                    "clickMsg": {"TargetGO": "Probe", "MessageName": "Tap"}})",
                                R"({"name": "Hat", "rect": {"size": [120, 90]}, "components": [{"type": "Image", "sprite": "art/hat.png"}]},
                                   {"name": "Scarf", "rect": {"size": [120, 90]}, "components": [{"type": "Image"}],
                                    "children": [{"name": "prefab", "active": false}]})")));
    Step(2);
    for (const char* name : {"Hat", "Scarf"}) {
        SCOPED_TRACE(name);
        sea::Node* entry = Find(std::string("Canvas/List/Viewport/Content/") + name);
        auto* creater = entry->GetComponent<seaside::DragBtnCreater>();
        ASSERT_NE(creater, nullptr);
        // This is the node from which copies are spawned. It stays inactive, so the original is
        // neither drawn nor pressed.
        sea::Node* copy = creater->prefab.Get();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), "prefab");
        EXPECT_FALSE(copy->ActiveSelf());
        // The copy takes its size and picture from the entry, including for Scarf, whose own child
        // has neither in the JSON.
        EXPECT_EQ(copy->RectSize(), (sea::Vec2{120, 90}));
        EXPECT_EQ(copy->GetComponent<sea::UiImage>()->GetSprite(), entry->GetComponent<sea::UiImage>()->GetSprite());
        auto* drag = copy->GetComponent<seaside::DragBtn>();
        ASSERT_NE(drag, nullptr);
        ASSERT_EQ(drag->myTriggerCheck.targetTriggers.size(), 1u);
        // The spawned copy's trigger check has the list itself as its single target.
        EXPECT_EQ(drag->myTriggerCheck.targetTriggers[0].Get(), Find("Canvas/List"));
        // Copy and entry carry the same name value, so a spawned copy can be traced to the entry
        // it came from.
        EXPECT_EQ(copy->GetComponent<seaside::NodeInfo>()->valueName, name);
        EXPECT_EQ(entry->GetComponent<seaside::NodeInfo>()->valueName, name);
        // The button sends its own entry along with the message, which is why the probe can record
        // "Tap:Scarf" below.
        EXPECT_EQ(entry->GetComponent<seaside::ButtonWithEvent>()->clickMsg.value.Get(), entry);
    }
    EXPECT_EQ(Find("Canvas/List/Viewport/Content/Scarf")->ChildCount(), 1u);  // its own copy node is used
    // Both entries lie at the same place, and the later sibling is on top and takes the tap.
    Tap("Canvas/List/Viewport/Content/Scarf");  // drawn over the hat
    EXPECT_EQ(Count("Tap:Scarf"), 1);
}

}  // namespace
}  // namespace listtest
