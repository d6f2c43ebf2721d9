/*
 * Keeps the category record given to a cell, places its icon, and on a tap announces that record's
 * type.
 */
#include "DressUpSystem/Class1GridAdapterItem.h"

#include "DressUpSystem/DressUpEvent.h"
#include "DressUpSystem/IconSlot.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void Class1GridAdapterItem::Register(sea::TypeRegistry& r) {
    r.Add<Class1GridAdapterItem, sea::Component>("Class1GridAdapterItem")
        .Field("iconImg", &Class1GridAdapterItem::iconImg)
        .Field("effectTemplate", &Class1GridAdapterItem::effectTemplate)
        .Method("BtnClick", &Class1GridAdapterItem::BtnClick);
}

// The record is copied, so a reused cell announces the category it was given last.
void Class1GridAdapterItem::SetData(const DressClass1& newData) {
    data = newData;
    iconEntity = IconSlot::Place(GetNode(), data.iconTemplate);
}

void Class1GridAdapterItem::BtnClick() {
    // The effect is optional; an unset template doesn't stop the announcement below.
    if (effectTemplate.IsSet()) effectTemplate.Instantiate(&GetNode());
    DressUpEvent::ChangeType(data.type);
}

void Class1GridAdapterItem::SetIcon(const sea::SpriteRef& newIcon) { IconSlot::SetIcon(iconImg.Get(), newIcon); }

}  // namespace seaside
