#pragma once
// Where one settings-menu entry stands in one layout of the menu (closed or open): the slot
// along a direction and whether the entry is visible there.
#include "platform/reflect/FieldTraits.h"

namespace seaside {

/// The direction a menu entry's slots run along.
enum class ButtonDirection { horizonta = 0, vertical = 1 };

struct ButtonDisplayInfo {
    ButtonDirection direction = ButtonDirection::vertical;
    /// Slot number along the direction (0 at the menu's origin).
    int index = 0;
    /// Whether the entry is visible in this layout.
    bool isDisplay = false;

    template <class V>
    void Reflect(V& v) {
        v("direction", direction);
        v("index", index);
        v("isDisplay", isDisplay);
    }
};

}  // namespace seaside

template <>
struct sea::EnumNames<seaside::ButtonDirection> {
    static constexpr std::pair<const char*, seaside::ButtonDirection> entries[] = {
        {"horizonta", seaside::ButtonDirection::horizonta}, {"vertical", seaside::ButtonDirection::vertical}};
};
