/*
 * Holds one tween to local zero while the step is enabled and advances from its completion.
 */
#include "ui/UIPosReset.h"

#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void UIPosReset::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) {
        tweener.Kill(false);
        return;
    }
    // Enabling again replaces the running move, so just one callback can advance.
    tweener.Kill(false);
    sea::Ref<UIPosReset> self(this);
    tweener = sea::NodeTweens::DoLocalMove(*This(), sea::Vec3{0, 0, 0}, 0.5f).OnComplete([self] {
        if (auto* s = self.Get()) s->NextStep();
    });
}

}  // namespace seaside
