/*
 * Binds an item record to a grid cell and handles the tap on it. The three-argument SetData places
 * the icon and sizes the cell through the shorter one, then sets the highlight and replaces the
 * button's listener, so the same cell can be bound again to another item. BtnClick sends itemId,
 * as left by the last binding, through DressUpEvent before the effect and the sound.
 */
#include "DressUpSystem/Class2GridAdapterItem.h"

#include <algorithm>

#include "DressUpSystem/DressUpEvent.h"
#include "DressUpSystem/IconSlot.h"
#include "core/MyPlaySound.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace seaside {

void Class2GridAdapterItem::Register(sea::TypeRegistry& r) {
    r.Add<Class2GridAdapterItem, sea::Component>("Class2GridAdapterItem")
        .Field("itemId", &Class2GridAdapterItem::itemId)
        .Field("minHeight", &Class2GridAdapterItem::minHeight)
        .Field("minWidth", &Class2GridAdapterItem::minWidth)
        .Field("marginX", &Class2GridAdapterItem::marginX)
        .Field("marginY", &Class2GridAdapterItem::marginY)
        .Field("selectedLightGO", &Class2GridAdapterItem::selectedLightGO)
        .Field("effectTemplate", &Class2GridAdapterItem::effectTemplate)
        .Method("BtnClick", &Class2GridAdapterItem::BtnClick);
}

// The minimums apply before the margins are added: with minWidth 50, marginY 10 and an icon 30
// wide, the width is max(50, 30) + 10 = 60.
sea::Vec2 Class2GridAdapterItem::PreferredSize(sea::Vec2 icon) const {
    return {std::max(minWidth, icon.x) + marginY, std::max(minHeight, icon.y) + marginX};
}

void Class2GridAdapterItem::SetData(const DressDataItem& newItem) {
    itemId = newItem.id;
    // A redraw of the same item keeps its icon.
    if (!iconEntity.Alive() || !(placed_ == newItem.iconTemplate)) {
        iconEntity = IconSlot::Place(GetNode(), newItem.iconTemplate);
        placed_ = newItem.iconTemplate;
    }
    sea::Node* icon = iconEntity.Get();
    // Without an icon, or with one that has no rectangle, the size counts as zero and the cell
    // falls back to its minimums plus margins.
    const sea::Vec2 size = PreferredSize(icon && icon->HasRect() ? icon->RectSize() : sea::Vec2{});
    preferredWidth = size.x;
    preferredHeight = size.y;
    GetNode().EnsureRect();
    GetNode().SetSizeDelta(size);
}

void Class2GridAdapterItem::SetData(const DressDataItem& newItem, bool isSelected, std::function<void()> call) {
    SetData(newItem);
    if (sea::Node* light = selectedLightGO.Get()) light->SetActive(isSelected);
    auto* button = GetNode().GetOrAddComponent<sea::Button>();
    // Without this, a cell bound again would also run the callback of its earlier item. An empty
    // call leaves the button with no listener.
    button->onClick.RemoveAllListeners();
    if (call) button->onClick.AddListener(std::move(call));
}

void Class2GridAdapterItem::BtnClick() {
    // Handling the event may destroy this cell, so the reference is tested before any member is
    // used again.
    sea::Ref<Class2GridAdapterItem> self(this);
    DressUpEvent::ChangeItem(itemId);
    if (!self) return;
    if (effectTemplate.IsSet()) {
        // Above the scrolling content (cell, content, viewport, scroll view), so it is not clipped.
        sea::Node* above = &GetNode();
        for (int i = 0; i < 4 && above->Parent(); ++i) above = above->Parent();
        if (sea::Node* effect = effectTemplate.Instantiate(above)) {
            // Kept inactive while it is moved, so that it becomes active already at the cell's
            // position.
            effect->SetActive(false);
            effect->SetPosition(GetNode().Position());
            effect->SetActive(true);
        }
    }
    MyPlaySound::Play("click_btn");
}

}  // namespace seaside
