/*
 * Hooks Click to one source only, the button when the node has one and a PointerDown relay
 * otherwise, so one click asks for the highlight once.
 */
#include "interaction/ItemSelectEffectBtn.h"

#include "interaction/ItemSelectEffect.h"
#include "interaction/PointerDown.h"
#include "platform/core/Node.h"
#include "platform/widgets/Button.h"

namespace seaside {

void ItemSelectEffectBtn::OnFirstFrame() {
    sea::Ref<ItemSelectEffectBtn> self(this);
    auto click = [self] {
        if (self) self->Click();
    };
    if (auto* button = GetNode().GetComponent<sea::Button>()) {
        button->onClick.AddListener(click);
    } else {
        GetNode().GetOrAddComponent<PointerDown>()->trigger.AddListener(click);
    }
}

void ItemSelectEffectBtn::Click() {
    // A node without a parent gets the highlight under itself, even with ShowOnParent set.
    sea::Node* under = ShowOnParent && GetNode().Parent() ? GetNode().Parent() : &GetNode();
    if (ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance()) highlight->Show(under);
}

}  // namespace seaside
