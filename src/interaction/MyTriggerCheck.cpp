/*
 * Looks up the colliders under a moving check point and raises events for being inside or leaving
 * a target. InitWithGO prepares the point and the targets, and Check queries physics once the
 * point has moved far enough. The isInTrigger flag links the outcomes: a hit that counts sets it,
 * and leaving is reported only while it is set.
 */
#include "interaction/MyTriggerCheck.h"

#include <algorithm>
#include <cmath>

#include "interaction/TriggerActivation.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/UiImage.h"

namespace seaside {

void MyTriggerCheck::InitWithGO(sea::Node& parent) {
    if (!checkPoint) checkPoint = sea::Ref<sea::Node>(&parent);
    for (auto& ref : targetTriggers) {
        sea::Node* target = ref.Get();
        if (!target) continue;
        target->GetOrAddComponent<TriggerActivation>();
        // The point query finds colliders only, so a target needs one to be noticed.
        auto* box = target->GetOrAddComponent<sea::BoxCollider2D>();
        // Sized always, so a target matches its picture even when the scene gave another size.
        box->SetSize(target->GetComponent<sea::UiImage>() ? target->RectSize() : sea::Vec2{100, 100});
    }
}

void MyTriggerCheck::Check() {
    sea::Node* point = checkPoint.Get();
    if (!point) return;
    const sea::Vec3 p = point->Position();
    const sea::Vec3 d{lastPos.x - p.x, lastPos.y - p.y, lastPos.z - p.z};
    // lastPos changes only after this test passes, so small steps add up: with a threshold of 1,
    // two moves of 0.6 in one direction pass on the second, at 1.2. A target moving under a
    // resting point goes unnoticed.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= DetectionErrorValue) return;
    lastPos = p;
    sea::LayerMask mask = sea::LayerMask::DefaultQueryLayers();
    // The custom mask applies only without a target list, and zero keeps the default layers.
    if (targetTriggers.empty() && castLayerMask != 0) mask = sea::LayerMask{uint32_t(castLayerMask)};
    const std::vector<sea::Collider2D*> hits = sea::Physics2D::OverlapPointAll({p.x, p.y}, mask);
    if (hits.empty()) {
        OutTriggerActionInvoke();
        return;
    }
    // Listeners may destroy colliders: hold them weakly while walking.
    std::vector<sea::Ref<sea::Collider2D>> held(hits.begin(), hits.end());
    for (auto& ref : held) {
        sea::Collider2D* c = ref.Get();
        if (!c) continue;
        sea::Node* node = &c->GetNode();
        bool counts = false;
        if (!targetTriggers.empty())
            counts = std::any_of(targetTriggers.begin(), targetTriggers.end(),
                                 [node](const sea::Ref<sea::Node>& t) { return t.Get() == node; });
        else
            counts = node->GetComponent<TriggerActivation>() != nullptr;
        if (counts)
            InTriggerActionInvoke(p, node);
        else
            OutTriggerActionInvoke();
    }
}

void MyTriggerCheck::InTriggerActionInvoke(sea::Vec3 position, sea::Node* collisionGO) {
    // Raised for each counting hit of each check, not just on entry, so listeners must accept
    // repeats.
    isInTrigger = true;
    InTriggerEvent.Invoke(position, collisionGO);
}

void MyTriggerCheck::OutTriggerActionInvoke() {
    if (!isInTrigger) return;
    isInTrigger = false;
    OutTriggerEvent.Invoke();
}

}  // namespace seaside
