#pragma once
// A simple vertical list filled from data: on its first frame it empties its content and puts a
// copy of every child of dataParent into a "ButtonPack" of btnWidth x btnHeight (btnWidth 0:
// the content's width), one under the other, then shows itself at the bottom. ToTop() runs the
// list from the bottom to the top in `duration` seconds. A scroll view switched off by a pulled
// entry is switched on again when the finger is lifted.
//
// Scene wiring: on the ScrollRect's node (with a viewport whose first child is the content, and
// optionally a vertical scrollbar); dataParent is usually an inactive node holding the entries.
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class ScrollRect;
}

namespace seaside {

class SampleScrollView : public sea::Component {
  public:
    /// The list's content; the first child of the scroll view's viewport when unset.
    sea::Ref<sea::Node> content;
    /// Whose children are the entries.
    sea::Ref<sea::Node> dataParent;
    float btnWidth = 0;
    float btnHeight = 70;
    /// Game time the bottom-to-top run began.
    float startTime = std::numeric_limits<float>::lowest();
    float duration = 0.5f;

    /// Finds the content and hides the list until it is filled.
    void OnCreated() override;
    /// Init().
    void OnFirstFrame() override;
    /// Runs the list upwards; switches the scroll view back on when the finger is lifted.
    void OnTick() override;

    /// Fills the content from dataParent; shows the list at the bottom 0.01 s later.
    void Init();
    /// At the bottom, shown.
    void ToBottom();
    /// From the bottom, runs to the top in `duration` seconds.
    void ToTop();

  private:
    sea::ScrollRect* Scroll() const;
    bool running_ = false;
};

}  // namespace seaside
