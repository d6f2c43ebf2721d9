/*
 * Zooms the model in for small face and jewellery categories and back out for the others. A
 * "ChangeType" event picks ToZoom or ToNormal, and both go through TweenTo, which moves and scales
 * the node together. The event name decides whether anything happens at all.
 */
#include "DressUpSystem/ModelScaleController.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void ModelScaleController::Register(sea::TypeRegistry& r) {
    r.Add<ModelScaleController, DressUpManagerBase>("ModelScaleController")
        .Field("normalScale", &ModelScaleController::normalScale)
        .Field("zoomScale", &ModelScaleController::zoomScale)
        .Field("normalPos", &ModelScaleController::normalPos)
        .Field("zoomPos", &ModelScaleController::zoomPos)
        .Field("durationTime", &ModelScaleController::durationTime)
        .Method("ToZoom", &ModelScaleController::ToZoom)
        .Method("ToNormal", &ModelScaleController::ToNormal);
}

bool ModelScaleController::IsZoomType(DressType type) {
    switch (type) {
        case DressType::Hair:
        case DressType::Eyebrow:
        case DressType::EyeShadow:
        case DressType::Eyelash:
        case DressType::Pupil:
        case DressType::Earring:
        case DressType::Necklace:
            return true;
        default:
            return false;
    }
}

void ModelScaleController::OnFirstFrame() { targetRect = &GetNode(); }

void ModelScaleController::OnDressUpEvent(const DressUpEvent& gameEvent) {
    // The shared event still carries the last type on a "ChangeItem", so without this test
    // choosing an item after Hair would start the zoom again.
    if (gameEvent.EventName != "ChangeType") return;
    if (IsZoomType(gameEvent.dressType)) {
        ToZoom();
    } else {
        ToNormal();
    }
}

void ModelScaleController::ToZoom() { TweenTo(zoomScale, zoomPos); }

void ModelScaleController::ToNormal() { TweenTo(normalScale, normalPos); }

void ModelScaleController::TweenTo(sea::Vec3 scale, sea::Vec3 pos) {
    // A change can be asked for before OnFirstFrame has set the target, so the component's own
    // node stands in.
    sea::Node* rect = targetRect ? targetRect.Get() : &GetNode();
    // Running tweens are stopped first, or the old and new ones would both drive the same node.
    scaleTween_.Kill();
    moveTween_.Kill();
    scaleTween_ = sea::NodeTweens::DoScale(*rect, scale, durationTime);
    moveTween_ = sea::NodeTweens::DoAnchorPos(*rect, {pos.x, pos.y}, durationTime);
}

}  // namespace seaside
