/*
 * Restart puts the node on the first way-point and starts one linear tween through the list, whose
 * completion raises onComplete.
 */
#include "effects/PathAnimation.h"

#include "platform/core/Log.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void PathAnimation::OnFirstFrame() {
    if (autoPlay) Restart();
}

void PathAnimation::Restart() {
    // Ends the old run without its completion, so onComplete is not raised for it. This also
    // happens when the list turns out to be empty.
    tween_.Kill(false);
    if (wayPoints.empty()) {
        sea::Log::Error("PathAnimation on '" + GetNode().Path() + "': no way-points");
        return;
    }
    GetNode().SetPosition(wayPoints.front());
    sea::Ref<PathAnimation> self(this);
    tween_ = sea::NodeTweens::DoPath(GetNode(), wayPoints, duration,
                                     curved ? sea::PathType::CatmullRom : sea::PathType::Linear)
                 .SetEase(sea::Ease::Linear)
                 .OnComplete([self] {
                     if (self && self->raiseComplete) self->onComplete.Invoke();
                 });
}

}  // namespace seaside
