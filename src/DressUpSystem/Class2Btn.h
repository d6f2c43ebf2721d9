#pragma once
// A free-standing item button: a tap announces its item.
#include "DressUpSystem/DressDataItem.h"
#include "platform/core/Component.h"
#include "platform/ui/SpriteRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Class2Btn : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    sea::Ref<sea::Node> iconImg;
    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;

    /// The node's button (added if missing) announces the item.
    void OnFirstFrame() override;
    /// Takes the item's id and sizes the button to fit its icon picture.
    void SetData(const DressDataItem& newItem);
    /// "ChangeItem" with the item.
    void BtnClick();
    /// Sets the picture and sizes it to the picture.
    void SetIcon(const sea::SpriteRef& newIcon);
};

}  // namespace seaside
