#pragma once
// The item grid: on "ChangeType" it shows itself and, for a new category, lists that category's
// items in the order of the class-2 data, then runs from the last back to the first.
#include "DressUpSystem/BasicGridAdapter.h"
#include "DressUpSystem/DressAssetRef.h"
#include "DressUpSystem/DressClass2Data.h"
#include "DressUpSystem/DressData.h"
#include "DressUpSystem/DressUpManagerBase.h"
#include "DressUpSystem/NodeTemplate.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class DressClass2Manager : public DressUpManagerBase {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Seconds of the run back to the first item.
    static constexpr float kToTopSeconds = 0.8f;

    /// The one reached by others; set when created.
    static inline sea::Ref<DressClass2Manager> Instance;

    DressAssetRef<DressClass2Data> dressClass2Data;
    DressAssetRef<DressData> dressData;
    NodeTemplate buttonTemplate;
    /// The grid's content.
    sea::Ref<sea::Node> Content;
    /// The category listed; Error before the first.
    DressType dressType = DressType::Error;
    /// Layout flags of scene data; the behaviour does not read them.
    bool Horizontal = false;
    bool Vertical = true;
    /// The grid; the first one on this node or below when unset.
    sea::Ref<BasicGridAdapter> gridAdapter;
    bool isShow = false;

    void OnCreated() override;
    /// "ChangeType": shows the grid, and lists the category when it is a new one.
    void OnDressUpEvent(const DressUpEvent& gameEvent) override;
    /// Lists the items of `type` ("data is null!" without class-2 data); ids the catalogue does
    /// not have are left out.
    void Display(DressType type);
    /// Shows the grid's panel once.
    void Show();
    /// Hides it once.
    void Hide();
    /// Lists the first / second extra category.
    void Fun1();
    void Fun2();
    /// Jumps to the last item, then 0.1 s later runs back to the first.
    void ShowAllItem();
    /// Jumps to the last item.
    void ToBottom();
    /// Scrolls smoothly to the first item, replacing a scroll under way.
    void ToTopShow();
    /// A slow run from the last item to the first (6 s), for trying lists out.
    void ShowAllItemTest();
    /// The slow scroll of ShowAllItemTest.
    void ToTopShowSlowly();

  private:
    BasicGridAdapter* Grid();
};

}  // namespace seaside
