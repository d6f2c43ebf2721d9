#pragma once
// Fades the node's canvas group (added when missing) to an alpha on request.
#include "platform/tween/TweenRef.h"
#include "ui/UIAnimBase.h"

namespace seaside {

class UIFadeAnim : public UIAnimBase {
  public:
    /// The fade started last.
    sea::TweenRef tweener;

    /// Completes the last fade, drops any other fade of the group and fades to alpha.
    void Fade(float alpha, float duration);
    /// Does nothing.
    void Init() override {}
};

}  // namespace seaside
