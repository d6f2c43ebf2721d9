/*
 * Turns a pointer click or a direct Click call into onClick, both passing the same test for
 * active, enabled and interactable.
 */
#include "platform/widgets/Button.h"

#include "platform/reflect/TypeRegistry.h"

namespace sea {

void Button::Register(TypeRegistry& r) {
    r.Add<Button, Selectable>("Button").Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// Adds to the base mask, keeping the selectable's own hooks.
unsigned Button::PointerHandlerMask() const { return Selectable::PointerHandlerMask() | PointerHandler::Click; }

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace sea
