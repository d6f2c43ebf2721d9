/*
 * Adds the widget classes to the type registry, one after the other, by calling the Register
 * function of each.
 */
#include "platform/widgets/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/VirtualGrid.h"

namespace sea {

void RegisterWidgets(TypeRegistry& registry) {
    // Selectable goes ahead of Toggle, which derives from it, so the base is registered before the
    // derived type.
    Selectable::Register(registry);
    Button::Register(registry);
    ToggleGroup::Register(registry);
    Toggle::Register(registry);
    Slider::Register(registry);
    Scrollbar::Register(registry);
    ScrollRect::Register(registry);
    VirtualGrid::Register(registry);
}

}  // namespace sea
