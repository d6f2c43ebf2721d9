/*
 * Builds one rotation sequence on its own node and keeps it in tweener, so that the next PlayAnim
 * can kill it and two swings never turn the node at once.
 */
#include "levels/props/PaZiCtrl.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/Tweens.h"

namespace seaside {

namespace {
constexpr float kLegSeconds = 0.125f;
}

void PaZiCtrl::Register(sea::TypeRegistry& r) {
    r.Add<PaZiCtrl, sea::Component>("PaZiCtrl").Method("PlayAnim", &PaZiCtrl::PlayAnim);
}

void PaZiCtrl::PlayAnim() {
    tweener.Kill();
    sea::Node& node = GetNode();
    sea::SequenceRef swing = sea::Tweens::MakeSequence();
    // Four legs of 0.125 s take 0.5 s and end at 0 degrees.
    for (float degrees : {30.0f, 0.0f, 30.0f, 0.0f})
        swing.Append(sea::NodeTweens::DoLocalRotate(node, {0, 0, degrees}, kLegSeconds));
    swing.SetTarget(node.GetHandle());
    tweener = swing;
}

}  // namespace seaside
