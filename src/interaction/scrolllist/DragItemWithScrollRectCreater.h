#pragma once
// On a real entry of a scrolling list (a DragItem): makes the invisible proxy that tells a
// scroll from a pull (DragItemWithScrollRect, from the template "双向拖动DragItem" under the
// entry's parent) and hands it the entry, the axis and the threshold.
#include "platform/core/Component.h"
#include "platform/scene/SceneEvent.h"

namespace seaside {

class DragItemWithScrollRectCreater : public sea::Component {
  public:
    /// Resource path of the proxy's template.
    static constexpr const char* kProxyTemplate = "双向拖动DragItem";

    /// The list scrolls vertically and the entry is pulled sideways (false: the other way round).
    bool isPlayWhenHorizontal = true;
    /// World units across the axis that decide a pull.
    float moveBenchmarkValue = 1;
    /// Run Init() on the first frame.
    bool isAutoInit = false;
    /// Raised when the proxy is picked up.
    sea::SceneEvent dragStartEvent;

    /// Init() when isAutoInit.
    void OnFirstFrame() override;
    /// Makes and wires the proxy (once; later calls log and do nothing).
    void Init();

  private:
    bool made_ = false;
};

}  // namespace seaside
