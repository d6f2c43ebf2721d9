#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff exactly one is on once the
// group has toggles: the first registered is turned on when none is, and extra ones are
// turned off on the group's first frame.
#include <vector>

#include "platform/core/Component.h"

namespace sea {

class Toggle;
class TypeRegistry;

class ToggleGroup : public Component {
public:
    static void Register(TypeRegistry& registry);

    /// Whether every toggle of the group may be off.
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    /// Called by a toggle that turned on: every other toggle of the group turns off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    /// Whether a live toggle of the group is on.
    bool AnyTogglesOn() const;
    /// The live toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    /// The first toggle that is on, or nullptr.
    Toggle* FirstActiveToggle() const;
    /// Turns every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool notify = true);
    /// The toggles registered now (active and enabled ones).
    std::vector<Toggle*> Toggles() const;

    /// Settles the members: one on unless the group allows none, never more than one.
    void OnFirstFrame() override;

private:
    friend class Toggle;
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void EnsureValidState();

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace sea
