/*
 * Answers a trigger hit by sliding the node's children to its origin and reporting to a manager.
 * OnFirstFrame makes sure there is a relay to hit and connects PullIn; the tweens PullIn starts
 * set IsFinish on arrival and call FinishCheck.
 */
#include "levels/props/LaJiPack.h"

#include "interaction/TriggerActivation.h"
#include "levels/props/LaJiPackManager.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void LaJiPack::Register(sea::TypeRegistry& r) {
    r.Add<LaJiPack, sea::Component>("LaJiPack").Field("IsFinish", &LaJiPack::IsFinish).Method("PullIn", &LaJiPack::PullIn);
}

void LaJiPack::OnFirstFrame() {
    sea::Node& self = GetNode();
    auto* relay = self.GetOrAddComponent<TriggerActivation>();
    // A collider already on the node keeps its own size and trigger setting.
    if (!self.GetComponent<sea::BoxCollider2D>()) {
        auto* box = self.AddComponent<sea::BoxCollider2D>();
        box->SetTrigger(true);
        box->SetSize({100, 100});
    }
    relay_.Connect(*relay, *this, &LaJiPack::PullIn);
}

void LaJiPack::OnDestroyed() { relay_.Disconnect(); }

void LaJiPack::PullIn() {
    sea::Node& self = GetNode();
    self.SetLayer(sea::Layers::NameToLayer("UI"));
    sea::Ref<LaJiPack> me(this);
    for (const auto& child : self.Children()) {
        if (child->IsDestroying()) continue;
        // Runs once per child, so three children make three FinishCheck calls; the manager's own
        // latch keeps the message to one.
        sea::NodeTweens::DoLocalMove(*child, {0, 0, 0}, kPullSeconds).OnComplete([me] {
            LaJiPack* bag = me.Get();
            if (!bag) return;
            bag->IsFinish = true;
            if (auto* manager = bag->GetNode().GetComponentInParent<LaJiPackManager>()) manager->FinishCheck();
        });
    }
}

}  // namespace seaside
