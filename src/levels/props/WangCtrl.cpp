/*
 * Turns one node with tweens and keeps the current one in tweener1, so that starting either motion
 * first ends the other and two tweens never compete for the same rotation.
 */
#include "levels/props/WangCtrl.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Tweens.h"

namespace seaside {

void WangCtrl::Register(sea::TypeRegistry& r) {
    r.Add<WangCtrl, sea::Component>("WangCtrl")
        .Field("n0", &WangCtrl::n0)
        .Field("time", &WangCtrl::time)
        .Method("AnimPlay", &WangCtrl::AnimPlay)
        .Method("AnimStop", &WangCtrl::AnimStop);
}

void WangCtrl::AnimPlay() {
    tweener1.Kill();
    sea::Node* net = n0.Get();
    if (!net) return;
    sea::SequenceRef scoop = sea::Tweens::MakeSequence();
    // Appended turns run one after the other, so with the default time of 0.1 the whole scoop
    // lasts 0.2 s.
    scoop.Append(sea::NodeTweens::DoLocalRotate(*net, {0, 0, 20}, time));
    scoop.Append(sea::NodeTweens::DoLocalRotate(*net, {0, 0, -9}, time));
    scoop.SetTarget(net->GetHandle());
    tweener1 = scoop;
}

void WangCtrl::AnimStop() {
    tweener1.Kill();
    if (sea::Node* net = n0.Get()) tweener1 = sea::NodeTweens::DoLocalRotate(*net, {0, 0, 0}, time);
}

}  // namespace seaside
