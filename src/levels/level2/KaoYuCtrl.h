#pragma once
// The skewer on the grill: a raw skewer put on the grill cooks for 3 s (progress slider and the
// cooked look fading in), then can be dragged to the plate; four grilled skewers end the stage.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class CanvasGroup;
class Node;
class Slider;
}  // namespace sea

namespace seaside {

class KaoYuManager;
class PanFinishCtrl;
class PanStartCtrl;
class ViewItemDisplay;

class KaoYuCtrl : public sea::Component {
  public:
    /// The raw look (not used by the skewer).
    sea::Ref<sea::Node> sheng;
    /// The cooked look, faded in while cooking.
    sea::Ref<sea::Node> shu;
    /// The node's own canvas group, taken on the first frame.
    sea::Ref<sea::CanvasGroup> canvasGroup;
    /// Cooking progress.
    sea::Ref<ViewItemDisplay> sliderView;
    sea::Ref<sea::Slider> slider;
    sea::Ref<PanStartCtrl> panStartCtrl;
    sea::Ref<PanFinishCtrl> panFinishCtrl;
    sea::Ref<KaoYuManager> kaoYuManager;
    /// Skewers grilled; only grows.
    int count = 0;

    /// Takes the canvas group and hides.
    void OnFirstFrame() override;
    /// Makes the first raw skewer draggable.
    void CookFirst();
    /// A raw skewer is on the grill: shows and cooks for 3 s, then KaoYuEnd and "xiaochenggong".
    void KaoYuStart();
    /// Cooked: the progress hides and the skewer's sequence (the drag to the plate) plays.
    void KaoYuEnd();
    /// The grilled skewer reached the plate: hidden and reset, the next raw skewer starts, and
    /// the fourth ends the stage.
    void MoveEnd();

  private:
    sea::CanvasGroup& Group();
    void SetShown(bool shown);
};

}  // namespace seaside
