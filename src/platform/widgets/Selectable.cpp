/*
 * Derives one selection state from the interactable flag, the canvas groups and two pointer flags,
 * and fades a graphic to that state's colour. Event hooks and setters change the flags and then
 * call EvaluateAndTransition, which starts a fade only when the state differs from shown_ or
 * shownValid_ is false. OnTick repeats the check and advances the fade, so derived classes that
 * override it must call this one to keep the tint moving.
 */
#include "platform/widgets/Selectable.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/PointerEventData.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/widgets/WidgetUi.h"

namespace sea {

void Selectable::Register(TypeRegistry& r) {
    r.Add<Selectable, Component>("Selectable")
        .Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition_)
        .Field("colors", &Selectable::colors_)
        .Field("targetGraphic", &Selectable::targetGraphic_);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Without this, a press held while the widget is switched off would show as pressed again once
    // it is switched back on.
    if (!on) pointerDown_ = false;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && WidgetUi::GroupsAllowInteraction(GetNode()); }

SelectionState Selectable::State() const {
    // The order is the priority: disabled hides a held press, and a held press hides hovering, so
    // dragging off the widget keeps it pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const { return targetGraphic_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // The state may be unchanged, and EvaluateAndTransition would then skip the new graphic;
    // clearing the flag forces it to be tinted.
    shownValid_ = false;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    shownValid_ = false;
    EvaluateAndTransition();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    shownValid_ = false;
    EvaluateAndTransition(true);
}

unsigned Selectable::PointerHandlerMask() const {
    return PointerHandler::Down | PointerHandler::Up | PointerHandler::Enter | PointerHandler::Exit;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnCreated() {
    if (!targetGraphic_.IsSet()) targetGraphic_ = WidgetUi::FindGraphic(GetNode());
}

void Selectable::OnEnabled() {
    shownValid_ = false;
    EvaluateAndTransition(true);
}

void Selectable::OnTick() {
    if (transition_ != Transition::ColorTint) return;
    // A canvas group can change the result of State() without calling any method here, so the
    // state is compared on each tick.
    if (!shownValid_ || State() != shown_) EvaluateAndTransition();
    if (Engine* e = Engine::TryGet()) fade_.Update(e->Time().UnscaledDeltaTime());
}

void Selectable::OnDisabled() {
    pointerDown_ = pointerInside_ = false;
    shownValid_ = false;
    // Starts the fade directly, because EvaluateAndTransition returns early for an inactive
    // component and would pick the disabled colour if interaction were off. The zero duration
    // makes the change immediate.
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic_.Get()) fade_.Start(g, StateColor(SelectionState::Normal), 0);
}

Color Selectable::StateColor(SelectionState s) const {
    Color c = colors_.normalColor;
    switch (s) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    const float m = colors_.colorMultiplier;
    // The multiplier scales alpha as well: with 2, a channel of 0.4 becomes 0.8 and an alpha of
    // 0.5 becomes 1.
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Leaves shown_ untouched while inactive; OnEnabled invalidates it and applies the tint then.
    if (!IsActiveAndEnabled() || transition_ != Transition::ColorTint) return;
    const SelectionState s = State();
    if (shownValid_ && s == shown_) return;
    shown_ = s;
    shownValid_ = true;
    if (Graphic* g = targetGraphic_.Get()) fade_.Start(g, StateColor(s), instant ? 0 : colors_.fadeDuration);
}

}  // namespace sea
