/*
 * Joins two data assets into the visible item grid: the class-2 lists say which ids to show and in
 * what order, and the catalogue supplies the record for each id. A "ChangeType" event shows the
 * panel and, for a new type, passes through Display, which hands the records to the grid and
 * starts the run from last to first. dressType remembers the listed category and isShow the
 * panel's state, so repeated events cost little.
 */
#include "DressUpSystem/DressClass2Manager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void DressClass2Manager::Register(sea::TypeRegistry& r) {
    r.Add<DressClass2Manager, DressUpManagerBase>("DressClass2Manager")
        .Field("dressClass2Data", &DressClass2Manager::dressClass2Data)
        .Field("dressData", &DressClass2Manager::dressData)
        .Field("buttonTemplate", &DressClass2Manager::buttonTemplate)
        .Field("Content", &DressClass2Manager::Content)
        .Field("dressType", &DressClass2Manager::dressType)
        .Field("Horizontal", &DressClass2Manager::Horizontal)
        .Field("Vertical", &DressClass2Manager::Vertical)
        .Field("gridAdapter", &DressClass2Manager::gridAdapter)
        .Method("Show", &DressClass2Manager::Show)
        .Method("Hide", &DressClass2Manager::Hide)
        .Method("Fun1", &DressClass2Manager::Fun1)
        .Method("Fun2", &DressClass2Manager::Fun2)
        .Method("ShowAllItem", &DressClass2Manager::ShowAllItem)
        .Method("ToBottom", &DressClass2Manager::ToBottom)
        .Method("ToTopShow", &DressClass2Manager::ToTopShow)
        .Method("ShowAllItemTest", &DressClass2Manager::ShowAllItemTest)
        .Method("ToTopShowSlowly", &DressClass2Manager::ToTopShowSlowly);
}

// With several managers, the one created last is the one the others reach.
void DressClass2Manager::OnCreated() { Instance = this; }

BasicGridAdapter* DressClass2Manager::Grid() {
    if (!gridAdapter) gridAdapter = GetNode().GetComponentInChildren<BasicGridAdapter>(true);
    return gridAdapter.Get();
}

void DressClass2Manager::OnDressUpEvent(const DressUpEvent& gameEvent) {
    if (gameEvent.EventName != "ChangeType") return;
    sea::Ref<DressClass2Manager> self(this);
    // Comes before the category test, so that choosing the same category again still brings back a
    // hidden panel.
    Show();
    // Showing the panel may destroy this manager, hence the test of self. For the category already
    // listed, the grid keeps its items and scroll position.
    if (!self || gameEvent.dressType == dressType) return;
    dressType = gameEvent.dressType;
    Display(dressType);
}

// Does not update dressType; the callers here set it first, otherwise the next "ChangeType" would
// be compared with a stale category.
void DressClass2Manager::Display(DressType type) {
    const DressClass2Data* lists = dressClass2Data.Get();
    if (!lists) {
        sea::Log::Error("data is null!");
        return;
    }
    const DressData* catalogue = dressData.Get();
    std::vector<DressDataItem> items;
    for (const DressClass2& grid : lists->dataList) {
        // The loop goes on after a match, so several lists of the same type are joined in data
        // order.
        if (grid.type != type) continue;
        for (int id : grid.dressItems) {
            // Looked up under the type being listed; an id the catalogue lacks is left out.
            const DressDataItem* item = catalogue ? catalogue->GetItemWithId(type, id) : nullptr;
            // Ids 3, 7 and 9 with no 7 in the catalogue give two cells, 3 and then 9.
            if (item) items.push_back(*item);
        }
    }
    if (!catalogue) sea::Log::Error("DressClass2Manager on '" + GetNode().Path() + "': no catalogue (dressData)");
    // Set even when nothing was found, so the previous category's items do not stay on view.
    if (BasicGridAdapter* grid = Grid()) grid->SetItems(std::move(items));
    ShowAllItem();
}

// isShow is set even when the node has no ViewItemDisplay, so it records the request and not what
// the panel really shows.
void DressClass2Manager::Show() {
    if (isShow) return;
    if (auto* view = GetNode().GetComponent<ViewItemDisplay>()) view->Show();
    isShow = true;
}

void DressClass2Manager::Hide() {
    if (!isShow) return;
    if (auto* view = GetNode().GetComponent<ViewItemDisplay>()) view->Hide();
    isShow = false;
}

// Lists the category even if it is already the current one, unlike the event path. Setting
// dressType keeps a following "ChangeType" for Other1 from listing it again.
void DressClass2Manager::Fun1() {
    dressType = DressType::Other1;
    Display(dressType);
}

void DressClass2Manager::Fun2() {
    dressType = DressType::Other2;
    Display(dressType);
}

void DressClass2Manager::ShowAllItem() {
    ToBottom();
    sea::Engine::Get().Invoke(*this, "ToTopShow", 0.1f);
}

void DressClass2Manager::ToBottom() {
    // The target is the last index: eight items give a jump to 7.
    if (BasicGridAdapter* grid = Grid()) grid->JumpTo(grid->ItemCount() - 1);
}

void DressClass2Manager::ToTopShow() {
    // Passes true where the category grid passes false, so this scroll takes over from one still
    // running after a quick change of category.
    if (BasicGridAdapter* grid = Grid()) grid->SmoothScrollTo(0, kToTopSeconds, true);
}

void DressClass2Manager::ShowAllItemTest() {
    ToBottom();
    // Differs from ShowAllItem only in the method it schedules; the jump and the delay are the
    // same.
    sea::Engine::Get().Invoke(*this, "ToTopShowSlowly", 0.1f);
}

void DressClass2Manager::ToTopShowSlowly() {
    if (BasicGridAdapter* grid = Grid()) grid->SmoothScrollTo(0, 6.0f, true);
}

}  // namespace seaside
