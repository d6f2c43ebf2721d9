#pragma once
// The category grid: lists the class-1 records and runs from its last category back to its
// first when shown.
#include "DressUpSystem/DressAssetRef.h"
#include "DressUpSystem/DressClass1Data.h"
#include "DressUpSystem/List1GridAdapter.h"
#include "DressUpSystem/NodeTemplate.h"
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class DressClass1Manager : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Seconds of the run back to the first category.
    static constexpr float kToTopSeconds = 1.0f;

    DressAssetRef<DressClass1Data> dressClass1Data;
    /// A free-standing category button, for AddBtn.
    NodeTemplate buttonTemplate;
    /// The grid; the first one on this node or below when unset.
    sea::Ref<List1GridAdapter> gridAdapter;

    /// Fills the grid 0.1 s later.
    void OnFirstFrame() override;
    /// Lists the records and jumps to the last ("data is null!" without data).
    void DisplayInit();
    /// Jumps to the last category, then 0.1 s later scrolls smoothly back to the first.
    void ShowAllItem();
    /// Jumps to the last category.
    void ToBottomShow();
    /// Scrolls smoothly to the first category over 1 s, unless a scroll is under way.
    void ToTopShow();
    /// Taps the first category when there is one.
    void SelectDefaultType();
    /// A free-standing button for the record under this node.
    void AddBtn(const DressClass1& item);

  private:
    List1GridAdapter* Grid();
};

}  // namespace seaside
