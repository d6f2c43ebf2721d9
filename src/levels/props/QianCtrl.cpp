/*
 * Turns two jaw nodes through an open and a close step. Both steps keep their turns in tweener1
 * and tweener2, and AnimPlay and AnimStop kill those first, so the kill reaches whichever step is
 * running.
 */
#include "levels/props/QianCtrl.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

namespace {
sea::TweenRef TurnTo(const sea::Ref<sea::Node>& jaw, float degrees, float seconds) {
    if (sea::Node* n = jaw.Get()) return sea::NodeTweens::DoLocalRotate(*n, {0, 0, degrees}, seconds);
    return {};
}
}  // namespace

void QianCtrl::Register(sea::TypeRegistry& r) {
    r.Add<QianCtrl, sea::Component>("QianCtrl")
        .Field("n0", &QianCtrl::n0)
        .Field("n1", &QianCtrl::n1)
        .Field("time", &QianCtrl::time)
        .Method("AnimPlay", &QianCtrl::AnimPlay)
        .Method("AnimStop", &QianCtrl::AnimStop);
}

void QianCtrl::AnimPlay() {
    tweener1.Kill();
    tweener2.Kill();
    tweener2 = TurnTo(n1, -20, time);
    sea::Ref<QianCtrl> self(this);
    // Both jaws take the same time, so n0's completion stands for both; at the default 0.1 s a
    // snap lasts 0.2 s.
    tweener1 = TurnTo(n0, 20, time).OnComplete([self] {
        if (!self) return;
        self->tweener2 = TurnTo(self->n1, 9, self->time);
        self->tweener1 = TurnTo(self->n0, -9, self->time);
    });
}

void QianCtrl::AnimStop() {
    tweener1.Kill();
    tweener2.Kill();
    tweener1 = TurnTo(n0, 0, time);
    tweener2 = TurnTo(n1, 0, time);
}

}  // namespace seaside
