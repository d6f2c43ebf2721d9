/*
 * Holds the group's toggles in registration order and enforces the one-on rule by switching the
 * others off. Queries and switches go through Toggles(), which copies out the live, active and
 * enabled members, so a disabled toggle neither counts nor changes. Because the loops run over
 * that copy, a callback that registers or unregisters a toggle cannot break them.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Toggle.h"

namespace sea {

void ToggleGroup::Register(TypeRegistry& r) {
    r.Add<ToggleGroup, Component>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Dead references are dropped first. Registering a toggle twice then changes nothing, and it
    // keeps its first place in the order.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t.Get(); });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; }))
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t.Get() || t.Get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : Toggles()) {
        if (t == &toggle) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // The permission is raised only for the loop, so that a group which needs one toggle on can
    // still go fully off, and the scene's setting is put back afterwards.
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) {
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allow;
}

void ToggleGroup::OnFirstFrame() { EnsureValidState(); }

void ToggleGroup::EnsureValidState() {
    auto all = Toggles();
    // With A, B and C all off and switching off not allowed, A is turned on and B and C are told
    // to stay off.
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(*all.front());
    }
    auto on = ActiveToggles();
    // The list is read afresh after the step above. Counting from 1 spares the earliest
    // registered: with B and C on, only C goes off.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace sea
