#pragma once
// An item cell of the class-2 grid: shows the item's icon, a highlight while it is the selected
// cell, and announces the item when tapped.
#include <functional>

#include "DressUpSystem/DressDataItem.h"
#include "platform/core/Component.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Class2GridAdapterItem : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;
    /// Added to the preferred height (sic: the margin named X goes to the height).
    float marginX = 0;
    /// Added to the preferred width.
    float marginY = 0;
    /// The cell's size that fits its icon, set by SetData; the cell's rectangle takes it.
    float preferredWidth = 0;
    float preferredHeight = 0;
    sea::Ref<sea::Node> iconEntity;
    /// Shown while this cell is the selected one.
    sea::Ref<sea::Node> selectedLightGO;
    /// Made above the scrolling content on every tap; none when unset.
    NodeTemplate effectTemplate;

    /// The cell's size for an icon of `icon` size.
    sea::Vec2 PreferredSize(sea::Vec2 icon) const;
    /// Shows the item's icon and sizes the cell to it.
    void SetData(const DressDataItem& newItem);
    /// SetData, the highlight when selected, and `call` as the cell button's only listener.
    void SetData(const DressDataItem& newItem, bool isSelected, std::function<void()> call);
    /// "ChangeItem" with the cell's item, the effect at the cell, "click_btn".
    void BtnClick();

  private:
    NodeTemplate placed_;  // the icon template shown now
};

}  // namespace seaside
