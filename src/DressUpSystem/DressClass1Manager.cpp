/*
 * Feeds the category records to the grid and drives its scrolling. The first frame schedules
 * DisplayInit, which fills the grid and leaves it at the last category; ShowAllItem later makes
 * the visible run back to the first. All grid access goes through Grid(), and each step quietly
 * does nothing when no grid is found.
 */
#include "DressUpSystem/DressClass1Manager.h"

#include "DressUpSystem/Class1Btn.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void DressClass1Manager::Register(sea::TypeRegistry& r) {
    r.Add<DressClass1Manager, sea::Component>("DressClass1Manager")
        .Field("dressClass1Data", &DressClass1Manager::dressClass1Data)
        .Field("buttonTemplate", &DressClass1Manager::buttonTemplate)
        .Field("gridAdapter", &DressClass1Manager::gridAdapter)
        .Method("DisplayInit", &DressClass1Manager::DisplayInit)
        .Method("ShowAllItem", &DressClass1Manager::ShowAllItem)
        .Method("ToBottomShow", &DressClass1Manager::ToBottomShow)
        .Method("ToTopShow", &DressClass1Manager::ToTopShow)
        .Method("SelectDefaultType", &DressClass1Manager::SelectDefaultType);
}

// Searches only while gridAdapter is empty and keeps what it finds, so a grid set in scene data
// takes precedence.
List1GridAdapter* DressClass1Manager::Grid() {
    if (!gridAdapter) gridAdapter = GetNode().GetComponentInChildren<List1GridAdapter>(true);
    return gridAdapter.Get();
}

// The delayed call names its method by string; the text matches the name in Register, so change
// both together.
void DressClass1Manager::OnFirstFrame() { sea::Engine::Get().Invoke(*this, "DisplayInit", 0.1f); }

void DressClass1Manager::DisplayInit() {
    const DressClass1Data* data = dressClass1Data.Get();
    if (!data) {
        sea::Log::Error("data is null!");
        return;
    }
    // The items go in before the jump, because ToBottomShow takes its target from ItemCount.
    if (List1GridAdapter* grid = Grid()) grid->SetItems(data->dataList);
    ToBottomShow();
}

void DressClass1Manager::ShowAllItem() {
    ToBottomShow();
    sea::Engine::Get().Invoke(*this, "ToTopShow", 0.1f);
}

void DressClass1Manager::ToBottomShow() {
    // Indices start at 0, so five categories give a jump to index 4.
    if (List1GridAdapter* grid = Grid()) grid->JumpTo(grid->ItemCount() - 1);
}

void DressClass1Manager::ToTopShow() {
    if (List1GridAdapter* grid = Grid()) grid->SmoothScrollTo(0, kToTopSeconds, false);
}

// An empty or absent grid is skipped, since there is no first category to tap.
void DressClass1Manager::SelectDefaultType() {
    if (List1GridAdapter* grid = Grid(); grid && grid->ItemCount() > 0) grid->ClickDefaultBtn();
}

void DressClass1Manager::AddBtn(const DressClass1& item) {
    sea::Node* made = buttonTemplate.Instantiate(&GetNode());
    if (!made) {
        sea::Log::Error("DressClass1Manager.AddBtn: no button from " + buttonTemplate.Describe());
        return;
    }
    // Reuses the template's own Class1Btn if it has one, and gives it a copy of the record.
    made->GetOrAddComponent<Class1Btn>()->data = item;
}

}  // namespace seaside
