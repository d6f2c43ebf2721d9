/*
 * Polls the node's parent on every tick and compares it with the one stored on the first frame, so
 * an item put back there loses its picture again.
 */
#include "levels/props/HaiLaJiItem.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/UiImage.h"

namespace seaside {

void HaiLaJiItem::Register(sea::TypeRegistry& r) {
    r.Add<HaiLaJiItem, sea::Component>("HaiLaJiItem").Field("OrigionParent", &HaiLaJiItem::OrigionParent);
}

void HaiLaJiItem::OnFirstFrame() {
    OrigionParent = GetNode().Parent();
    OnTick();
}

void HaiLaJiItem::OnTick() {
    sea::Node& self = GetNode();
    if (auto* image = self.GetComponent<sea::UiImage>()) image->SetEnabled(self.Parent() != OrigionParent.Get());
}

}  // namespace seaside
