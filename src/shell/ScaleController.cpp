#include "shell/ScaleController.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void ScaleController::OnFirstFrame() {
    if (!targetRect.IsSet()) targetRect = &GetNode();
}

sea::Node* ScaleController::Target() {
    // Code may zoom before the first frame has run; the own node is the same fallback.
    if (!targetRect.IsSet()) return &GetNode();
    return targetRect.Get();
}

void ScaleController::ToZoom() {
    TweenTo(zoomScale, zoomPos);
}

void ScaleController::ToNormal() {
    TweenTo(normalScale, normalPos);
}

void ScaleController::TweenTo(sea::Vec3 scale, sea::Vec3 pos) {
    sea::Node* t = Target();
    if (!t) return;
    // Both directions compare the zoomed view with the normal one, so an unchanging part is
    // left alone for whatever else animates it.
    if (zoomScale != normalScale) {
        scaleTween_.Kill();
        scaleTween_ = sea::NodeTweens::DoScale(*t, scale, durationTime);
    }
    if (zoomPos != normalPos) {
        moveTween_.Kill();
        moveTween_ = sea::NodeTweens::DoAnchorPos(*t, pos.xy(), durationTime);
    }
}

void ScaleController::TestToZoom() {
    JumpTo(zoomScale, zoomPos);
}

void ScaleController::TestToNormal() {
    JumpTo(normalScale, normalPos);
}

void ScaleController::JumpTo(sea::Vec3 scale, sea::Vec3 pos) {
    sea::Node* t = Target();
    if (!t) return;
    // A tween still running would overwrite the jump on its next step.
    scaleTween_.Kill();
    moveTween_.Kill();
    t->SetLocalScale(scale);
    t->SetAnchoredPosition(pos.xy());
}

void ScaleController::Register(sea::TypeRegistry& r) {
    r.Add<ScaleController, sea::Component>("ScaleController")
        .Field("normalScale", &ScaleController::normalScale)
        .Field("zoomScale", &ScaleController::zoomScale)
        .Field("normalPos", &ScaleController::normalPos)
        .Field("zoomPos", &ScaleController::zoomPos)
        .Field("targetRect", &ScaleController::targetRect)
        .Field("durationTime", &ScaleController::durationTime)
        .Method("ToZoom", &ScaleController::ToZoom)
        .Method("ToNormal", &ScaleController::ToNormal)
        .Method("TestToZoom", &ScaleController::TestToZoom)
        .Method("TestToNormal", &ScaleController::TestToNormal);
}

}  // namespace seaside
