/*
 * Tweens the node to where targetPos stands when Move is called; a target that moves later is not
 * followed.
 */
#include "levels/level2/ChuanFishMove.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"
#include "ui/MyUGUI.h"

namespace seaside {

void ChuanFishMove::Move() {
    sea::Node* target = targetPos.Get();
    if (!target) {
        sea::Log::Error("ChuanFishMove " + GetNode().Name() + ": no targetPos to fly to");
        return;
    }
    sea::Ref<ChuanFishMove> self(this);
    sea::NodeTweens::DoMove(GetNode(), target->Position(), 0.8f).OnComplete([self] {
        // The component may be gone when the tween ends, so the handle is checked first.
        ChuanFishMove* me = self.Get();
        if (!me) return;
        MyUGUI::Fade(&me->GetNode(), 0.0f, 0.2f);
        me->finishMessage.SendMessage();
    });
}

}  // namespace seaside
