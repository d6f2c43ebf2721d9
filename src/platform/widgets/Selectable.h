#pragma once
// The base of the interactive widgets: an interactable flag (also withheld by canvas groups that
// are not interactable), the pointer state (inside, pressed) and a colour-tint transition of a
// target graphic per state: normal, highlighted (pointer over it), pressed, disabled.
#include "platform/core/Component.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/widgets/ColorBlock.h"
#include "platform/widgets/GraphicFade.h"

namespace sea {

class Graphic;
class TypeRegistry;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint };

template <>
struct EnumNames<Transition> {
    static constexpr std::pair<const char*, Transition> entries[] = {{"None", Transition::None},
                                                                     {"ColorTint", Transition::ColorTint}};
};

class Selectable : public Component {
public:
    static void Register(TypeRegistry& registry);

    /// The flag as set; see IsInteractable for the effective state.
    bool Interactable() const { return interactable_; }
    /// Changing it re-tints at once (with the fade); turning it off drops a held press.
    void SetInteractable(bool on);
    /// Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    /// The state the tint shows now.
    SelectionState State() const;
    /// A press on this widget is held.
    bool IsPressed() const { return pointerDown_ && IsInteractable(); }
    /// The pointer is over the widget (between its enter and exit).
    bool IsPointerInside() const { return pointerInside_; }

    /// The graphic the state tints go to (the node's own graphic unless set); nullptr for none.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    /// The state colours; setting them re-tints with the fade.
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    /// ColorTint tints the target graphic per state; None leaves it alone.
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t);

    /// Down, up, enter and exit: they drive the pressed and highlighted states.
    unsigned PointerHandlerMask() const override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    /// Takes the node's own graphic as the target when none is set.
    void OnCreated() override;
    /// Shows the current state's tint at once.
    void OnEnabled() override;
    /// Keeps the tint in step with the state (canvas groups may change at any time).
    void OnTick() override;
    /// Forgets the pointer and goes back to the normal tint at once.
    void OnDisabled() override;

protected:
    /// Re-applies the state's tint (instantly or with the fade).
    void EvaluateAndTransition(bool instant = false);

private:
    Color StateColor(SelectionState s) const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
    GraphicFade fade_;
};

}  // namespace sea
