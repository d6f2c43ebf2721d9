#pragma once
// An on/off selectable: a click flips isOn and raises onValueChanged(isOn). In a toggle group,
// turning one on turns the others off, and the last one on cannot be turned off unless the
// group allows it. The check mark graphic shows at full alpha when on and at 0 when off.
#include "platform/scene/SceneEvent.h"
#include "platform/widgets/Selectable.h"

namespace sea {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

template <>
struct EnumNames<ToggleTransition> {
    static constexpr std::pair<const char*, ToggleTransition> entries[] = {{"None", ToggleTransition::None},
                                                                           {"Fade", ToggleTransition::Fade}};
};

class Toggle : public Selectable {
public:
    static void Register(TypeRegistry& registry);

    /// Raised with the new value whenever it changes through SetIsOn or a click.
    SceneEventT<bool> onValueChanged;

    /// The value.
    bool IsOn() const { return isOn_; }
    /// Sets the value; raises onValueChanged when it changed.
    void SetIsOn(bool on);
    /// Sets the value without raising onValueChanged (the group still keeps its rule).
    void SetIsOnWithoutNotify(bool on);
    /// The group the toggle belongs to, or nullptr.
    ToggleGroup* Group() const;
    /// Moves the toggle into a group (or out of any with nullptr).
    void SetGroup(ToggleGroup* group);
    /// The check mark: alpha 1 when on, 0 when off (faded over 0.1 s unless the transition is None).
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);

    /// The selectable's hooks plus click.
    unsigned PointerHandlerMask() const override;
    /// Flips the value while interactable.
    void OnPointerClick(PointerEventData& eventData) override;
    /// Joins its group (turning the others off when on) and shows the check mark at once.
    void OnEnabled() override;
    /// Leaves its group.
    void OnDisabled() override;
    /// Advances the tints of the target graphic and the check mark.
    void OnTick() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck(bool instant);

    bool isOn_ = false;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registeredIn_;
    GraphicFade checkFade_;
};

}  // namespace sea
