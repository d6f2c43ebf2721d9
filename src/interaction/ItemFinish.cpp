/*
 * Completes a target on its first activation. OnFirstFrame connects the node's TriggerActivation
 * to Activated, which raises the event, removes the activation and the collider, lets the nearest
 * StepFinish check its step and shows the display last.
 */
#include "interaction/ItemFinish.h"

#include "interaction/StepFinish.h"
#include "interaction/TriggerActivation.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void ItemFinish::OnFirstFrame() {
    auto* activation = GetNode().GetOrAddComponent<TriggerActivation>();
    sea::Ref<ItemFinish> self(this);
    activation->triggerEvent.AddListener([self](sea::Vec3 pos, sea::Node* go) {
        if (auto* f = self.Get()) f->Activated(pos, go);
    });
}

void ItemFinish::Activated(sea::Vec3 pos, sea::Node* go) {
    // Two hits in one frame (before the trigger parts are gone) complete the target once.
    if (isFinish) return;
    // Set before the event is raised, so a listener that activates this target again returns at
    // once, and the flag already holds when FinishCheck runs.
    isFinish = true;
    TriggerEvent.Invoke(pos, go);
    sea::Node& node = GetNode();
    sea::Engine& engine = sea::Engine::Get();
    if (auto* a = node.GetComponent<TriggerActivation>()) engine.Destroy(*a);
    if (auto* c = node.GetComponent<sea::Collider2D>()) engine.Destroy(*c);
    if (auto* step = node.GetComponentInParent<StepFinish>()) step->FinishCheck();
    if (auto* display = node.GetComponent<ViewItemDisplay>()) display->Show();
}

}  // namespace seaside
