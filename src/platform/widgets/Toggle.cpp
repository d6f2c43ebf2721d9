/*
 * Holds an on/off flag, negotiates changes with an optional group and fades a check mark to match.
 * SetIsOn and clicks go through Set, which settles the flag with the group before it shows the
 * mark and raises the event. group_ is the chosen group, while registeredIn_ is the one actually
 * joined, which is set only while the toggle is active.
 */
#include "platform/widgets/Toggle.h"

#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/WidgetUi.h"

namespace sea {

namespace {
constexpr float kCheckFadeSeconds = 0.1f;
}

void Toggle::Register(TypeRegistry& r) {
    r.Add<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::isOn_)
        .Field("toggleTransition", &Toggle::toggleTransition_)
        .Field("graphic", &Toggle::graphic_)
        .Field("group", &Toggle::group_)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    const bool before = isOn_;
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The group keeps one on unless it may be empty.
        if (isOn_ || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            // isOn_ is already false when AnyTogglesOn is asked. Turning off the last one is
            // undone here, and since isOn_ then equals before, no event is raised.
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck(toggleTransition_ == ToggleTransition::None);
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = registeredIn_.Get()) old->UnregisterToggle(*this);
    registeredIn_.Reset();
    group_ = group;
    // An inactive toggle only remembers its group; OnEnabled calls SetGroup again to register it.
    if (!group || !IsActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    registeredIn_ = group;
    if (isOn_) group->NotifyToggleOn(*this);
}

Graphic* Toggle::CheckGraphic() const { return graphic_.Get(); }

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowCheck(true);
}

unsigned Toggle::PointerHandlerMask() const { return Selectable::PointerHandlerMask() | PointerHandler::Click; }

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    SetGroup(group_.Get());
    ShowCheck(true);
}

void Toggle::OnDisabled() {
    if (ToggleGroup* g = registeredIn_.Get()) g->UnregisterToggle(*this);
    // group_ is kept, so enabling the toggle again rejoins the same group.
    registeredIn_.Reset();
    Selectable::OnDisabled();
}

void Toggle::OnTick() {
    Selectable::OnTick();
    // The base tick returns early when its transition is None, so the check mark's fade is
    // advanced separately here.
    if (Engine* e = Engine::TryGet()) checkFade_.Update(e->Time().UnscaledDeltaTime());
}

void Toggle::ShowCheck(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    // During a fade the colour comes from the fade's target, not from the tint on screen, so
    // flipping quickly changes only the alpha being aimed at.
    Color tint = checkFade_.Running() ? checkFade_.Target() : WidgetUi::Tint(*g);
    tint.a = isOn_ ? 1.0f : 0.0f;
    checkFade_.Start(g, tint, instant ? 0 : kCheckFadeSeconds);
}

}  // namespace sea
