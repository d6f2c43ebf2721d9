#pragma once
// A step that scales the object from ScaleOld to ScaleNew (z scale 0) and advances when done,
// or at once with ImmediateFinish.
#include "platform/core/Math.h"
#include "ui/UIInteractiveItem.h"
#include "ui/ViewEase.h"

namespace seaside {

class UIItemScale : public UIInteractiveItem {
  public:
    sea::Vec2 ScaleOld{1, 1};
    sea::Vec2 ScaleNew{1, 1};
    float Time = 0.2f;
    ViewEase ease;
    bool ImmediateFinish = false;

    /// Starts the scale tween.
    void Play() override;
};

}  // namespace seaside
