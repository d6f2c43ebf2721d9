/*
 * Grows a hidden node by tween, then plays its sound and lowers it from the top after the same
 * `time`.
 */
#include "effects/ItemDisplayAnim3.h"

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"
#include "ui/MyUGUI.h"

namespace seaside {

void ItemDisplayAnim3::OnCreated() {
    MyUGUI::FadeWithRay(&GetNode(), 0, 0);
}

void ItemDisplayAnim3::Show() {
    RaiseForShow();
    MyUGUI::FadeImmediate(&GetNode(), 1);
    sea::NodeTweens::DoScale(GetNode(), scaleEndValue, time);
    sea::Ref<ItemDisplayAnim3> me(this);
    DeferredCall::Run(time, *this, [me] {
        // The component may be destroyed before the delay ends.
        if (!me) return;
        MyPlaySound::Play("huanyifu");
        me->LowerAfterShow();
    });
}

}  // namespace seaside
