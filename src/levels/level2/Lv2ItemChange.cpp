/*
 * Swaps two sets of nodes by alpha when a trigger fires. OnFirstFrame subscribes to the
 * TriggerActivation it finds and sets the starting alphas, Change reverses them, and OnDestroyed
 * unsubscribes. Nothing here swaps back, so a repeated Change sets the same alphas again.
 */
#include "levels/level2/Lv2ItemChange.h"

#include "interaction/TriggerActivation.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"

namespace seaside {

void Lv2ItemChange::Register(sea::TypeRegistry& r) {
    r.Add<Lv2ItemChange, sea::Component>("Lv2ItemChange")
        .Field("tranArray1", &Lv2ItemChange::tranArray1)
        .Field("tranArray2", &Lv2ItemChange::tranArray2)
        .Method("Change", &Lv2ItemChange::Change);
}

void Lv2ItemChange::OnFirstFrame() {
    if (TriggerActivation* t = GetNode().GetComponentInParent<TriggerActivation>()) {
        trigger_ = t;
        sea::Ref<Lv2ItemChange> self(this);
        listener_ = t->triggerEvent.AddListener([self](sea::Vec3, sea::Node*) {
            if (Lv2ItemChange* c = self.Get()) c->Change();
        });
    }
    // Runs with or without a trigger; lacking one, the swap has to come from a direct call of
    // Change.
    SetAlpha(tranArray1, 1);
    SetAlpha(tranArray2, 0);
}

void Lv2ItemChange::OnDestroyed() {
    if (TriggerActivation* t = trigger_.Get()) t->triggerEvent.RemoveListener(listener_);
}

void Lv2ItemChange::Change() {
    SetAlpha(tranArray1, 0);
    SetAlpha(tranArray2, 1);
}

// Only the alpha changes: the nodes stay active, a missing canvas group is added and empty
// references are skipped.
void Lv2ItemChange::SetAlpha(const std::vector<sea::Ref<sea::Node>>& nodes, float alpha) {
    for (const auto& ref : nodes)
        if (sea::Node* n = ref.Get()) n->GetOrAddComponent<sea::CanvasGroup>()->SetAlpha(alpha);
}

}  // namespace seaside
