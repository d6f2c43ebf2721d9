// The dress-up grids on a virtualised scroll view: the item grid listed from the class-2 data,
// its selection through reused cells, the category grid's default pick and the dress-up screen's
// opening timeline.
#include <gtest/gtest.h>

#include "DressUpSystem/BasicGridAdapter.h"
#include "DressUpSystem/Class2GridAdapterItem.h"
#include "DressUpSystem/DressClass1Manager.h"
#include "DressUpSystem/DressClass2Manager.h"
#include "DressUpSystem/DressUpAssets.h"
#include "DressUpSystem/DressUpEvent.h"
#include "DressUpSystem/DressUpGameController.h"
#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "platform/core/Engine.h"
#include "platform/input/ScreenPoints.h"
#include "ui/ViewItemDisplay.h"

namespace {

using namespace seaside;

// Twelve flags (ids 0..11) and three shells; the grid of the flags lists them backwards and
// names two ids the catalogue lacks.
void WriteListContent(seatest::HeadlessRun& run) {
    // The Shell's height of 130 comes back later as the cell height when Other2 is listed; the
    // Icon, 80 high, stays under the cells' minHeight of 100.
    run.WriteContent("templates/Test/Icon.json", R"({"nodes": [{"name": "Icon", "rect": {"size": [80, 80]}}]})");
    run.WriteContent("templates/Test/Shell.json", R"({"nodes": [{"name": "Shell", "rect": {"size": [90, 130]}}]})");
    std::string flags;
    // The comma goes in front of each record except the first, so the joined text stays a valid
    // JSON list.
    for (int i = 0; i < 12; ++i) flags += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + R"(, "iconTemplate": "Test/Icon"})";
    run.WriteContent(DressUpAssets::FileOf("DressUpData/Items"), R"({"kind": "DressData", "dataList": [
      {"type": "Other1", "dressItems": [)" + flags + R"(]},
      {"type": "Other2", "dressItems": [{"id": 0, "iconTemplate": "Test/Shell"}, {"id": 1, "iconTemplate": "Test/Shell"},
                                       {"id": 2, "iconTemplate": "Test/Shell"}]}]})");
    // Of the 14 ids listed for Other1, 40 and 41 have no record in the catalogue, which leaves 12.
    // Other2 is spread over two records that must be joined in file order, giving 2, 0, 1.
    run.WriteContent(DressUpAssets::FileOf("DressUpData/Grids"), R"({"kind": "DressClass2Data", "dataList": [
      {"type": "Other1", "dressItems": [11, 10, 9, 40, 8, 7, 6, 5, 4, 3, 2, 1, 0, 41]},
      {"type": "Other2", "dressItems": [2]},
      {"type": "Other2", "dressItems": [0, 1]}]})");
    std::string types;
    // The types are given by number here, 1 to 10, while the item data uses names; the loader
    // accepts both forms.
    for (int t = 1; t <= 10; ++t) types += (t > 1 ? "," : "") + std::string(R"({"type": )") + std::to_string(t) + R"(, "iconTemplate": "Test/Icon"})";
    run.WriteContent(DressUpAssets::FileOf("DressUpData/Categories"),
                     R"({"kind": "DressClass1Data", "dataList": [)" + types + "]}");
}

// The item view is 400 high and the category view 300, both with cells 100 high, so twelve items
// or ten categories cannot all have a cell at once. The tests of reused and missing cells depend
// on that ratio.
const char* const kLists = R"(
  {"name": "Items", "rect": {"pos": [500, 0], "size": [300, 400]},
   "components": [
     {"type": "ScrollRect", "content": "Canvas/Items/Content", "horizontal": false, "vertical": true},
     {"type": "BasicGridAdapter", "cellPrototype": "Canvas/Items/Cell", "cellSize": [280, 100]},
     {"type": "DressClass2Manager", "dressClass2Data": "DressUpData/Grids", "dressData": "DressUpData/Items"},
     {"type": "ViewItemDisplay", "displayAnimType": "Scale"}],
   "children": [
     {"name": "Content", "rect": {"size": [300, 0]}},
     {"name": "Cell", "rect": {"size": [280, 100]},
      "components": [{"type": "Image"}, {"type": "Class2GridAdapterItem", "minHeight": 100, "selectedLightGO": "Canvas/Items/Cell/Light"}],
      "children": [{"name": "Light", "active": false, "rect": {"size": [10, 10]}}]}]},
  {"name": "Categories", "rect": {"pos": [-500, 0], "size": [200, 300]},
   "components": [
     {"type": "ScrollRect", "content": "Canvas/Categories/Content", "horizontal": false, "vertical": true},
     {"type": "List1GridAdapter", "cellPrototype": "Canvas/Categories/Cell", "cellSize": [180, 100]},
     {"type": "DressClass1Manager", "dressClass1Data": "DressUpData/Categories"},
     {"type": "ViewItemDisplay", "displayAnimType": "Scale"}],
   "children": [
     {"name": "Content", "rect": {"size": [200, 0]}},
     {"name": "Cell", "rect": {"size": [180, 100]}, "components": [{"type": "Image"}, {"type": "Class1GridAdapterItem"}]}]},
  {"name": "Next", "rect": {"pos": [0, -400], "size": [100, 100]}, "components": [{"type": "Image"}, {"type": "ViewItemDisplay"}]},
  {"name": "Screen", "rect": {"size": [10, 10]},
   "components": [{"type": "DressUpGameController", "dressClass1Manager": "Canvas/Categories",
                   "dressClass2Manager": "Canvas/Items", "nextStepBtn": "Canvas/Next"}]})";

class DressListsTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        // The current event is static and outlives a single test; without this reset a category
        // chosen by one test would still be set in the next.
        DressUpEvent::e = DressUpEvent("");
        // The files have to exist before the scene loads, because the managers in it refer to them
        // by path.
        WriteListContent(*this);
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(kLists, "", true)));
        Step();
        items_ = Get<DressClass2Manager>("Canvas/Items");
        grid_ = Get<BasicGridAdapter>("Canvas/Items");
        // Listening starts after the first frame, so heard_ holds nothing that was raised while
        // the scene was starting.
        connection_ = GetEngine().Events().Subscribe<DressUpEvent>([this](const DressUpEvent& e) { heard_.push_back(e); });
    }
    // Item ids of the cells in view, from the top.
    std::vector<int> ShownIds() const {
        // Walks the item indices rather than the cell nodes: CellOf gives null for an item out of
        // view, and the ids come out in list order whatever order the reused cells have in the
        // tree.
        std::vector<int> out;
        for (int i = 0; i < grid_->ItemCount(); ++i)
            if (sea::Node* cell = grid_->CellOf(i)) out.push_back(cell->GetComponent<Class2GridAdapterItem>()->itemId);
        return out;
    }
    // False means either a dark cell or no cell at all, so a check that an item is unlit proves
    // something only where CellOf is known to return a cell.
    bool Lit(int index) const {
        sea::Node* cell = grid_->CellOf(index);
        return cell && cell->FindChild("Light")->ActiveSelf();
    }
    DressClass2Manager* items_ = nullptr;
    BasicGridAdapter* grid_ = nullptr;
    sea::Connection connection_;
    std::vector<DressUpEvent> heard_;
};

// Follows one category from the event to the cells: ids without a record are dropped with a log
// line, the rest keep the order of the grid data.
TEST_F(DressListsTest, ACategoryListsItsItemsInGridOrderWithoutTheMissingOnes) {
    DressUpEvent::ChangeType(DressType::Other1);
    EXPECT_TRUE(items_->isShow);
    EXPECT_EQ(items_->dressType, DressType::Other1);
    ASSERT_EQ(grid_->Data.size(), 12u) << "ids 40 and 41 are not in the catalogue";
    EXPECT_EQ(grid_->Data.front().id, 11);
    EXPECT_EQ(grid_->Data.back().id, 0);
    EXPECT_TRUE(Logs().Contains("dressItem is not exist"));
    EXPECT_LT(grid_->CellCount(), 12) << "only the cells in view exist";
    // It opens at the end and runs back to the first item.
    EXPECT_EQ(ShownIds().back(), 0);
    // Long enough for the opening scroll to finish; before it the last item is in view, after it
    // the first.
    StepSeconds(1.2);
    EXPECT_EQ(ShownIds().front(), 11);

    // Several records of one type are listed one after the other; asked for directly, the
    // listing looks items up under the type asked for.
    items_->Display(DressType::Other2);
    // Record [2] comes first and [0, 1] second, so the positions 0, 1, 2 hold the ids 2, 0, 1.
    ASSERT_EQ(grid_->Data.size(), 3u);
    EXPECT_EQ(grid_->Data[0].id, 2);
    EXPECT_EQ(grid_->Data[2].id, 1);
    EXPECT_EQ(grid_->Data[0].iconTemplate.path, "Test/Shell") << "an item of the type listed, not of the last category";
    EXPECT_EQ(grid_->cellSize.y, 130.0f) << "the cells fit the first icon";
    EXPECT_EQ(items_->dressType, DressType::Other1) << "Display itself does not change the category";
}

// The selection is kept as an item index in the grid, and a cell's light is set from it when the
// cell is given an item. A light left on by the previous item would show up here.
TEST_F(DressListsTest, TheSelectionFollowsItsItemThroughReusedCellsAndResetsForANewCategory) {
    DressUpEvent::ChangeType(DressType::Other1);
    StepSeconds(1.2);
    sea::Node* third = grid_->CellOf(2);
    ASSERT_TRUE(third);
    // The tap goes through the screen position of the cell's centre, so the real input path is
    // tested. Index 2 of 11, 10, 9 is the item with id 9.
    Tap(sea::ScreenPoints::NodeCentre(*third));
    EXPECT_EQ(grid_->selectedIndex, 2);
    ASSERT_FALSE(heard_.empty());
    EXPECT_EQ(heard_.back().EventName, "ChangeItem");
    EXPECT_EQ(heard_.back().itemId, 9);
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(1));

    // Scroll to the end and back: the cells are handed to other items on the way.
    grid_->JumpTo(11);
    // Index 11 is the last of the twelve items; a frame has to pass before the cells are compared.
    Step();
    EXPECT_EQ(grid_->CellOf(2), nullptr);
    for (int i = 0; i < 12; ++i) {
        // Items without a cell are passed over, since Lit would report them as unlit anyway.
        if (grid_->CellOf(i)) {
            EXPECT_FALSE(Lit(i)) << i;
        }
    }
    grid_->JumpTo(0);
    Step();
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(0));

    // The same category again only shows the grid; a new one clears the selection.
    const float offset = grid_->Offset();
    // Both the selected index and the scroll offset must survive, which shows that the list was
    // not filled again.
    DressUpEvent::ChangeType(DressType::Other1);
    EXPECT_EQ(grid_->selectedIndex, 2);
    EXPECT_EQ(grid_->Offset(), offset);
    // Index 2 also exists in the three items of Other2, so a selection that was not cleared would
    // light the wrong item.
    DressUpEvent::ChangeType(DressType::Other2);
    EXPECT_EQ(grid_->selectedIndex, -1);
    Step();
    for (int i = 0; i < grid_->ItemCount(); ++i) EXPECT_FALSE(Lit(i)) << i;
}

// The default pick cannot rely on a cell to press: with ten categories in a view three cells high,
// the first has none while the grid stands at its end.
TEST_F(DressListsTest, TheDefaultCategoryIsPickedEvenWhenItsCellIsScrolledAway) {
    auto* categories = Get<DressClass1Manager>("Canvas/Categories");
    StepSeconds(0.2);  // the grid fills 0.1 s after its first frame, at its last category
    auto* grid = Get<List1GridAdapter>("Canvas/Categories");
    ASSERT_EQ(grid->ItemCount(), 10);
    ASSERT_EQ(grid->CellOf(0), nullptr);
    // Cleared so that the count of one below belongs to SelectDefaultType alone.
    heard_.clear();
    categories->SelectDefaultType();
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].EventName, "ChangeType");
    EXPECT_EQ(heard_[0].dressType, DressType::Coat);
}

// The pick is due 3 s after Play, so the checks at 2.9 s and 3.1 s stand on either side of it.
TEST_F(DressListsTest, TheScreenPicksTheFirstCategoryUnlessTheChildWasQuicker) {
    auto* screen = Get<DressUpGameController>("Canvas/Screen");
    auto* next = Get<ViewItemDisplay>("Canvas/Next");
    screen->Play();
    StepSeconds(2.9);
    // Error is the value that stands for no category chosen yet.
    EXPECT_EQ(items_->dressType, DressType::Error);
    StepSeconds(0.2);
    EXPECT_EQ(items_->dressType, DressType::Coat) << "picked 1 + 2 s after Play";
    EXPECT_TRUE(next->isShowing());

    // A category chosen before the screen opens is kept, and the way on still appears.
    next->HideImmediately();
    // Chosen before Play, so the timeline finds a category already set when its own pick is due
    // and must leave it alone.
    DressUpEvent::ChangeType(DressType::Other2);
    screen->Play();
    StepSeconds(3.5);
    EXPECT_EQ(items_->dressType, DressType::Other2);
    EXPECT_TRUE(next->isShowing());
}

}  // namespace
