/*
 * Rotates two nodes in opposite directions with short tweens. AnimPlay chains a smaller swing to
 * the first one, and both methods kill the stored tweens before starting new ones, so a new call
 * replaces the running motion.
 */
#include "interaction/HandCtrl.h"

#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void HandCtrl::AnimPlay() {
    tweener1.Kill(false);
    tweener2.Kill(false);
    sea::Node* a = n0.Get();
    sea::Node* b = n1.Get();
    if (!a || !b) return;
    tweener2 = sea::NodeTweens::DoLocalRotate(*b, {0, 0, 5}, time);
    sea::Ref<HandCtrl> self(this);
    // Only this tween carries the callback: both swings share one duration, so its end starts the
    // second swing for both nodes. With time 0.1 the wiggle lasts about 0.2 s.
    tweener1 = sea::NodeTweens::DoLocalRotate(*a, {0, 0, -5}, time).OnComplete([self] {
        auto* h = self.Get();
        if (!h || !h->n0 || !h->n1) return;
        h->tweener1 = sea::NodeTweens::DoLocalRotate(*h->n0.Get(), {0, 0, 3}, h->time);
        h->tweener2 = sea::NodeTweens::DoLocalRotate(*h->n1.Get(), {0, 0, -3}, h->time);
    });
}

void HandCtrl::AnimStop() {
    tweener1.Kill(false);
    tweener2.Kill(false);
    if (sea::Node* a = n0.Get()) tweener1 = sea::NodeTweens::DoLocalRotate(*a, {0, 0, 0}, time);
    if (sea::Node* b = n1.Get()) tweener2 = sea::NodeTweens::DoLocalRotate(*b, {0, 0, 0}, time);
}

}  // namespace seaside
