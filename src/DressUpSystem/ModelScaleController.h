#pragma once
// Zooms the model in when a face or jewellery category is chosen and back out for the others.
#include "DressUpSystem/DressUpManagerBase.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ModelScaleController : public DressUpManagerBase {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    sea::Vec3 normalScale{1, 1, 1};
    sea::Vec3 zoomScale{1, 1, 1};
    /// x and y are the anchored position.
    sea::Vec3 normalPos{};
    sea::Vec3 zoomPos{};
    float durationTime = 1;
    /// The own node's rectangle, taken on the first frame.
    sea::Ref<sea::Node> targetRect;

    /// True for the types shown close up: hair, brows, eye shadow, lashes, pupils, earrings, necklaces.
    static bool IsZoomType(DressType type);

    void OnFirstFrame() override;
    /// "ChangeType" zooms in or out by the type.
    void OnDressUpEvent(const DressUpEvent& gameEvent) override;
    /// Tweens to the close-up scale and position.
    void ToZoom();
    /// Tweens to the normal scale and position.
    void ToNormal();

  private:
    void TweenTo(sea::Vec3 scale, sea::Vec3 pos);
    // The running layout tweens, replaced by the next change so two never fight.
    sea::TweenRef scaleTween_, moveTween_;
};

}  // namespace seaside
