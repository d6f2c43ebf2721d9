#pragma once
// A step that fades the object out and advances when the fade ends.
#include "platform/tween/TweenRef.h"
#include "ui/UIInteractiveItem.h"

namespace seaside {

class UIItemFade : public UIInteractiveItem {
  public:
    float time = 0.5f;
    sea::TweenRef tweener;

    /// Enabling starts the fade to 0; disabling completes a running fade without advancing.
    void SetEnable(bool value) override;
};

}  // namespace seaside
