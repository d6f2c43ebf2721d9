#include "ui/UIJumpAnim.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void UIJumpAnim::OnFirstFrame() {
    if (autoStart) Play();
}

void UIJumpAnim::Play() {
    tweener.Kill(false);
    sea::Node& node = GetNode();
    if (!hasRest_) {
        rest_ = node.LocalPosition();
        hasRest_ = true;
    } else {
        // A replay mid-hop starts again from the ground, so every hop is the same arc.
        node.SetLocalPosition(rest_);
    }
    const float d = sea::Engine::Get().Rng().Range(durationMin, durationMax);
    sea::Ref<UIJumpAnim> self(this);
    tweener = sea::NodeTweens::DoLocalJump(node, rest_, 15, 1, d).OnComplete([self] {
        if (auto* s = self.Get()) s->Play();
    });
}

void UIJumpAnim::Stop() {
    tweener.Kill(false);
    if (!hasRest_) return;
    GetNode().SetLocalPosition(rest_);
    // Taken afresh next time: the node may be placed elsewhere before it hops again.
    hasRest_ = false;
}

}  // namespace seaside
