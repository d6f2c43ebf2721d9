#pragma once
// The family of small shows that make a prop appear (pop in, spin, fade, sound). Interactive
// sequences, messages and drop reactions call Show(), AnimPlay() or PlayAnim(); a subclass gives
// Show() its look. While a show runs above the rest of the scene it lends the node a canvas of its
// own, and hands the node back as it found it afterwards.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class Canvas;
class GraphicRaycaster;
}  // namespace sea

namespace seaside {

class ItemDisplayAnimBase : public sea::Component {
  public:
    sea::SceneEvent finEvent;

    /// The show; nothing here.
    virtual void Show() {}
    /// The hint of where the prop will be; nothing here.
    virtual void ShowGuide() {}
    virtual void HideGuide() {}
    /// Show(), then logs "AnimPlay 11".
    void AnimPlay();
    /// Show(), then logs "PlayAnim 11".
    void PlayAnim();
    /// Raises finEvent (a subclass may raise its own).
    virtual void Finish() { finEvent.Invoke(); }
    /// Nothing.
    void Play() {}

  protected:
    /// Draws the node above the scene (override sorting, order 88) until LowerAfterShow().
    void RaiseForShow();
    /// Removes the canvas RaiseForShow added, or gives a canvas that was already there back its
    /// own sorting. Nothing when the node was not raised.
    void LowerAfterShow();

  private:
    bool raised_ = false;
    sea::Ref<sea::Canvas> addedCanvas_;
    sea::Ref<sea::GraphicRaycaster> addedRaycaster_;
    bool oldOverride_ = false;
    int oldOrder_ = 0;
};

}  // namespace seaside
