#pragma once
// One entry of the settings menu (ButtonPackage): its layout when the menu is closed and when
// it is open.
#include "platform/core/Component.h"
#include "ui/ButtonDisplayInfo.h"

namespace seaside {

class ButtonItem : public sea::Component {
  public:
    /// The direction type as the menu's entries name it.
    using Direction = ButtonDirection;

    /// Layout when the menu is closed.
    ButtonDisplayInfo displayInfo1;
    /// Layout when the menu is open.
    ButtonDisplayInfo displayInfo2;
};

}  // namespace seaside
