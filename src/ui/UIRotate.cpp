#include "ui/UIRotate.h"

#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void UIRotate::OnFirstFrame() {
    if (AutoStart) PlayAnim();
}

void UIRotate::PlayAnim() {
    sea::Node& node = GetNode();
    sea::NodeTweens::DoKill(node, false);
    const float z = node.LocalEuler().z;
    // Angles as given, so a turn over 180 degrees per step is not taken the short way round.
    sea::NodeTweens::DoLocalRotate(node, sea::Vec3{0, 0, z - offsetZ}, m_duration, sea::RotateMode::FastBeyond360)
        .SetLoops(-1, sea::LoopType::Incremental)
        .SetEase(sea::Ease::Linear);
}

void UIRotate::SetSpeedAndRestart(float value) {
    offsetZ = value;
    PlayAnim();
}

void UIRotate::Stop() {
    sea::NodeTweens::DoKill(GetNode(), false);
}

}  // namespace seaside
