#pragma once
// A selectable that raises onClick when it is clicked (pressed and released on it without a
// drag) while interactable. onClick holds the listeners set in scene data and those added by code.
#include "platform/scene/SceneEvent.h"
#include "platform/widgets/Selectable.h"

namespace sea {

class Button : public Selectable {
public:
    static void Register(TypeRegistry& registry);

    /// Raised on every accepted click: scene listeners first, then code listeners, in order added.
    SceneEvent onClick;

    /// Clicks as the pointer would: nothing happens unless active and interactable.
    void Click();

    /// The selectable's pointer hooks plus click.
    unsigned PointerHandlerMask() const override;
    /// A click from the event system: the same as Click().
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace sea
