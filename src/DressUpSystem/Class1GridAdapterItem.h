#pragma once
// A category cell of the class-1 grid: shows the category's icon and announces the category
// when tapped.
#include "DressUpSystem/DressClass1.h"
#include "platform/core/Component.h"
#include "platform/ui/SpriteRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class Class1GridAdapterItem : public sea::Component {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// The cell's picture, for SetIcon.
    sea::Ref<sea::Node> iconImg;
    DressClass1 data;
    /// The icon placed by SetData.
    sea::Ref<sea::Node> iconEntity;
    /// Made under the cell on every tap; none when unset.
    NodeTemplate effectTemplate;

    /// Shows the record's icon.
    void SetData(const DressClass1& newData);
    /// The tap: the effect, then "ChangeType" with the cell's category.
    void BtnClick();
    /// Sets the picture and sizes it to the picture.
    void SetIcon(const sea::SpriteRef& newIcon);
};

}  // namespace seaside
