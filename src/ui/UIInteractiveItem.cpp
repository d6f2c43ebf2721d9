/*
 * Links a step to its sequence: it finds the node to act on and passes the request to advance to
 * the nearest manager. That request counts only while the step is enabled and current, so an
 * overriding Play() must enable the step before it calls NextStep().
 */
#include "ui/UIInteractiveItem.h"

#include "platform/core/Node.h"
#include "ui/UIInteractiveManager.h"

namespace seaside {

sea::Node* UIInteractiveItem::This() {
    if (sea::Node* n = InteractiveItem.Get()) return n;
    sea::Node& own = GetNode();
    sea::Node* target = &own;
    if (own.GetComponent<UIInteractiveManager>()) {
        // The manager's own node is the sequence; its steps act on what holds it.
        target = own.Parent() ? own.Parent() : &own;
    } else if (own.Parent() && own.Parent()->GetComponent<UIInteractiveManager>()) {
        target = own.Parent();
    }
    // Cached, so a later change of parent does not alter the target.
    InteractiveItem = sea::Ref<sea::Node>(target);
    return target;
}

void UIInteractiveItem::SetEnable(bool value) {
    SetEnabled(value);
}

void UIInteractiveItem::Play() {
    SetEnable(true);
}

UIInteractiveManager* UIInteractiveItem::Manager() const {
    return GetNode().GetComponentInParent<UIInteractiveManager>();
}

bool UIInteractiveItem::IsRunningStep() const {
    const UIInteractiveManager* m = Manager();
    return m && Enabled() && m->CurrentStep() == this;
}

void UIInteractiveItem::NextStep() {
    UIInteractiveManager* m = Manager();
    // A callback arriving after the sequence has moved on or restarted at another step ends here,
    // leaving the index alone.
    if (!m || !IsRunningStep()) return;
    m->PlayNext();
}

}  // namespace seaside
