/*
 * Moves a node with the pointer and activates the trigger it meets. Drag events and the
 * followMouse mode both go through FollowPointer, and each check ends in TriggerCheck(position).
 * OnFirstFrame must run before a drag, since it records the parent and canvas used for
 * reparenting.
 */
#include "interaction/UIDragFSM.h"

#include <vector>

#include "core/CoordinateConversion.h"
#include "interaction/TriggerActivation.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Canvas.h"

namespace seaside {

void UIDragFSM::OnFirstFrame() {
    sea::Node& node = GetNode();
    if (TopLayerWhenDrag) {
        parentTran = sea::Ref<sea::Node>(node.Parent());
        if (node.Parent())
            parentCanvas = sea::Ref<sea::Canvas>(node.Parent()->GetComponentInParent<sea::Canvas>());
    }
    if (!mainGO) mainGO = sea::Ref<sea::Node>(&node);
    if (UseStartPos) {
        const sea::Vec2 a = node.AnchoredPosition();
        defaultPos = {a.x, a.y, 0};
    }
}

void UIDragFSM::FollowPointer() {
    const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    GetNode().SetPosition({w.x, w.y, 0});
}

void UIDragFSM::OnTick() {
    // This check needs isDraging, which OnDrag sets; following through followMouse does not set
    // it.
    if (isTriggerWithHover && isDraging) TriggerCheck();
    if (!followMouse) return;
    // The release ends following before the node is moved or checked again, so the last check is
    // that of the previous tick.
    if (!sea::Input::Held()) {
        followMouse = false;
        return;
    }
    FollowPointer();
    TriggerCheck();
}

void UIDragFSM::OnBeginDrag(sea::PointerEventData&) {
    if (TopLayerWhenDrag && parentCanvas) GetNode().SetParent(&parentCanvas->GetNode(), true);
}

void UIDragFSM::OnDrag(sea::PointerEventData&) {
    isDraging = true;
    FollowPointer();
    if (isTriggerWithDraging) TriggerCheck();
}

void UIDragFSM::OnEndDrag(sea::PointerEventData&) {
    sea::Node& node = GetNode();
    // The drop is checked where the thing was let go, not where it returns to.
    const sea::Vec3 dropped = node.Position();
    isDraging = false;
    // The parent is restored first because an anchored position is relative to the parent.
    if (TopLayerWhenDrag && parentTran) node.SetParent(parentTran.Get(), true);
    if (ResetPosWhenDragEnd) node.SetAnchoredPosition({defaultPos.x, defaultPos.y});
    if (isTriggerWithDragEnd) TriggerCheck(dropped);
}

void UIDragFSM::TriggerCheck() {
    sea::Node* point = Point ? Point.Get() : &GetNode();
    TriggerCheck(point->Position());
}

void UIDragFSM::TriggerCheck(sea::Vec3 position) {
    const sea::LayerMask mask =
        castLayerMask.IsEmpty() ? sea::LayerMask::DefaultQueryLayers() : castLayerMask;
    const std::vector<sea::Collider2D*> found =
        sea::Physics2D::OverlapPointAll({position.x, position.y}, mask);
    // Colliders without a TriggerActivation are passed over. The loop has to end after an
    // activation, because a oneTime target destroys its collider and may leave a dead pointer in
    // the list.
    for (sea::Collider2D* c : found) {
        if (auto* ta = c->GetNode().GetComponent<TriggerActivation>()) {
            ta->Activation(position, mainGO ? mainGO.Get() : &GetNode());
            return;
        }
    }
}

void UIDragFSM::SendEvent(const std::string&) {}

}  // namespace seaside
