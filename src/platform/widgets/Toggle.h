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

    bool IsOn() const { return isOn_; }
    /// Sets the value; raises onValueChanged when it changed.
    void SetIsOn(bool on);
    /// Sets the value without raising onValueChanged (the group still keeps its rule).
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const;
    /// Moves the toggle into a group (or out of any with nullptr).
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);

    unsigned PointerHandlerMask() const override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnabled() override;
    void OnDisabled() override;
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
