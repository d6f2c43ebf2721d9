#include "interaction/DragItemMovementTrack.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/CoordinateConversion.h"
#include "core/MathVector3.h"
#include "core/NodeTreeExtensions.h"
#include "platform/core/Log.h"
#include "ui/MyUGUI.h"

namespace seaside {

std::vector<sea::Node*> DragItemMovementTrack::TrackPoints() const {
    std::vector<sea::Node*> points;
    for (const auto& p : movePosArray)
        if (p) points.push_back(p.Get());
    return points;
}

void DragItemMovementTrack::OnFirstFrame() {
    FirstFrameSetup();
}

void DragItemMovementTrack::FirstFrameSetup() {
    if (setUp_) return;  // the guide may have asked first
    setUp_ = true;
    if (movePosArray.empty() && movePosParent)
        for (sea::Node* child : NodeTreeExtensions::GetAllChild(movePosParent.Get()))
            movePosArray.emplace_back(child);
    DragItemBase::OnFirstFrame();
}

void DragItemMovementTrack::RefusalShake() {
    MyUGUI::PunchRotation(UIIcon ? UIIcon.Get() : &GetNode());
}

// The nearest segment is searched around the current one, at most one step either way per frame
// (the window is fixed before the scan, so a straight run cannot be crossed in one jump); on a tie
// the earlier segment stays. The item lands on the closest point of that segment, if the finger is
// near enough.
void DragItemMovementTrack::Carry() {
    const std::vector<sea::Node*> points = TrackPoints();
    const int segments = int(points.size()) - 1;
    if (segments < 1) return;
    // With the grab offset kept, the offset point is what slides along the track.
    sea::Vec3 q = PointerWorld();
    if (!autoCloseMousePos) q += touchOffsetPos;
    q.z = 0;
    const int k = movePosIndex;
    float best = std::numeric_limits<float>::max();
    int chosen = -1;
    for (int i = 0; i < segments; ++i) {
        if (i < k - 1 || i > k + 1) continue;
        const float d = MathVector3::PointToLineDistanceSegment(q, points[size_t(i)]->Position(),
                                                                points[size_t(i) + 1]->Position());
        if (d < best) {
            movePosIndex = i;
            best = d;
            chosen = i;
        }
    }
    if (chosen < 0) {
        // Only a segment index left behind by a shorter track gets here: start again at its end.
        movePosIndex = std::clamp(movePosIndex, 0, segments - 1);
        return;
    }
    if (maxDistance >= 0 && best >= maxDistance * CoordinateConversion::UIDistance2World) return;
    sea::Node& node = GetNode();
    node.SetPosition(MathVector3::ProjectionOnLineSegment(q, points[size_t(chosen)]->Position(),
                                                          points[size_t(chosen) + 1]->Position()));
    sea::Vec3 local = node.LocalPosition();
    local.z = 0;
    node.SetLocalPosition(local);
    sea::Log::Info("movePosIndex:" + std::to_string(movePosIndex));
    if (movePosIndex == 0) {
        value = 0;
    } else if (movePosIndex == segments - 1) {
        value = 1;
    } else {
        value = float(movePosIndex) / float(segments - 1);
    }
}

}  // namespace seaside
