#pragma once
// A step that plays a sound and advances at once.
#include <string>

#include "ui/UIInteractiveItem.h"

namespace seaside {

class UIItemSound : public UIInteractiveItem {
  public:
    std::string soundName;

    /// Plays soundName, then advances.
    void Play() override;
};

}  // namespace seaside
