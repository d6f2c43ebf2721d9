/*
 * Makes a button that announces a stored item id when tapped. SetData supplies the id and fits the
 * button around its icon, while SetIcon changes the picture separately.
 */
#include "DressUpSystem/Class2Btn.h"

#include <algorithm>

#include "DressUpSystem/DressUpEvent.h"
#include "DressUpSystem/IconSlot.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace seaside {

void Class2Btn::Register(sea::TypeRegistry& r) {
    r.Add<Class2Btn, sea::Component>("Class2Btn")
        .Field("iconImg", &Class2Btn::iconImg)
        .Field("itemId", &Class2Btn::itemId)
        .Field("minHeight", &Class2Btn::minHeight)
        .Field("minWidth", &Class2Btn::minWidth)
        .Method("BtnClick", &Class2Btn::BtnClick);
}

void Class2Btn::OnFirstFrame() {
    sea::Ref<Class2Btn> self(this);
    GetNode().GetOrAddComponent<sea::Button>()->onClick.AddListener([self] {
        if (Class2Btn* me = self.Get()) me->BtnClick();
    });
}

void Class2Btn::SetData(const DressDataItem& newItem) {
    itemId = newItem.id;
    sea::Node* icon = iconImg.Get();
    // Measures the icon node as it stands, so SetData doesn't use the record's own icon; a missing
    // icon or rect counts as zero and leaves the minimums.
    const sea::Vec2 size = icon && icon->HasRect() ? icon->RectSize() : sea::Vec2{};
    GetNode().EnsureRect();
    // Each axis is chosen alone: minimums of 80 x 100 and an icon of 60 x 120 give 80 x 120.
    GetNode().SetSizeDelta({std::max(minWidth, size.x), std::max(minHeight, size.y)});
}

void Class2Btn::BtnClick() { DressUpEvent::ChangeItem(itemId); }

void Class2Btn::SetIcon(const sea::SpriteRef& newIcon) { IconSlot::SetIcon(iconImg.Get(), newIcon); }

}  // namespace seaside
