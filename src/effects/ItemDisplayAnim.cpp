/*
 * Plays an item's entrance: fade, spin and scale start together, and a deferred call ends the show
 * after time seconds.
 */
#include "effects/ItemDisplayAnim.h"

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"
#include "ui/MyUGUI.h"

namespace seaside {

void ItemDisplayAnim::OnCreated() {
    MyUGUI::FadeWithRay(&GetNode(), defAlpha, 0);
}

void ItemDisplayAnim::Show() {
    showEvent.Invoke();
    sea::Node& node = GetNode();
    if (topLayerWhenAnim) RaiseForShow();
    MyUGUI::FadeWithRay(&node, 1, IsFade ? 1.0f : 0.0f);
    if (IsRotate) {
        sea::Vec3 euler = node.Euler();
        euler.z += 90;
        // Four steps of 90 degrees make one full turn; with time 2 each lasts 0.5 seconds.
        sea::NodeTweens::DoRotate(node, euler, time * 0.25f, sea::RotateMode::Fast)
            .SetLoops(4, sea::LoopType::Incremental)
            .SetEase(sea::Ease::Linear);
    }
    if (IsScale) {
        node.SetLocalScale({scaleStart, scaleStart, scaleStart});
        sea::Ref<sea::Node> self(&node);
        // The first half goes from scaleStart to scaleEnd, the second settles at 1.
        const float half = time * 0.5f;
        sea::NodeTweens::DoScale(node, scaleEnd, half).OnComplete([self, half] {
            if (self) sea::NodeTweens::DoScale(*self, 1.0f, half);
        });
    }
    MyPlaySound::Play(soundName);
    sea::Ref<ItemDisplayAnim> me(this);
    // Runs even if topLayerWhenAnim was off and nothing was raised.
    DeferredCall::Run(time, *this, [me] {
        if (me) me->LowerAfterShow();
    });
}

}  // namespace seaside
