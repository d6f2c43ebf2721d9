#pragma once
// Zooms a UI rectangle between a normal and a zoomed view by tweening its scale and anchored
// position. The map zooms towards the chosen level with it; level scenes and the story ending
// reuse it for their own close-ups.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRef.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class ScaleController : public sea::Component {
  public:
    sea::Vec3 normalScale{1, 1, 1};
    sea::Vec3 zoomScale{1, 1, 1};
    sea::Vec3 normalPos{};
    /// May be set by code before ToZoom (the map aims it at the chosen button).
    sea::Vec3 zoomPos{};
    /// The rectangle that is scaled and moved; the component's own node when left unset.
    sea::Ref<sea::Node> targetRect;
    /// Seconds of both tweens.
    float durationTime = 1;

    /// Takes the component's own rectangle when no target was configured.
    void OnFirstFrame() override;

    /// Tweens towards the zoomed view: the scale only when zoomScale differs from normalScale,
    /// the position only when zoomPos differs from normalPos.
    void ToZoom();
    /// Tweens back to the normal view under the same two conditions.
    void ToNormal();
    /// Jumps to the zoomed scale and position at once, without conditions.
    void TestToZoom();
    /// Jumps to the normal scale and position at once, without conditions.
    void TestToNormal();

    /// Registers the type, its fields and its four operations.
    static void Register(sea::TypeRegistry& registry);

  private:
    sea::Node* Target();
    void TweenTo(sea::Vec3 scale, sea::Vec3 pos);
    void JumpTo(sea::Vec3 scale, sea::Vec3 pos);

    sea::TweenRef scaleTween_;
    sea::TweenRef moveTween_;
};

}  // namespace seaside
