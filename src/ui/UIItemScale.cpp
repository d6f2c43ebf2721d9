/*
 * Snaps the node to its starting scale, tweens it to the final one and passes control to the next
 * step.
 */
#include "ui/UIItemScale.h"

#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void UIItemScale::Play() {
    SetEnable(true);
    sea::Node* target = This();
    target->SetLocalScale({ScaleOld.x, ScaleOld.y, 0});
    sea::Ref<UIItemScale> self(this);
    auto t =
        sea::NodeTweens::DoScale(*target, sea::Vec3{ScaleNew.x, ScaleNew.y, 0}, Time).SetEase(ease.value);
    // No callback is attached here, so the tween's end cannot advance a second time.
    if (ImmediateFinish) {
        NextStep();
    } else {
        t.OnComplete([self] {
            if (auto* s = self.Get()) s->NextStep();
        });
    }
}

}  // namespace seaside
