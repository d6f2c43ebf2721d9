/*
 * Drifts a cloud in an endless loop of one-way crossings. OnFirstFrame works out the two ends,
 * Play starts a linear tween to the end chosen by Left2Right, and the tween's completion calls
 * Arrive, which puts the cloud at the opposite end and calls Play again. The ends have to be set
 * before Play runs, because it reads them for both target and distance.
 */
#include "effects/Cloud2DMoveAnim.h"

#include <cmath>

#include "core/CoordinateConversion.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void Cloud2DMoveAnim::OnFirstFrame() {
    const sea::Node& node = GetNode();
    const float margin = (node.HasRect() ? node.RectSize().x : 0.0f) * CoordinateConversion::UIDistance2World;
    leftPos = rightPos = node.Position();
    leftPos.x = CoordinateConversion::GetLeftBottom(&node).x - margin;
    rightPos.x = CoordinateConversion::GetRightTop(&node).x + margin;
    if (AutoStart) Play();
}

void Cloud2DMoveAnim::Play() {
    const float target = Left2Right ? rightPos.x : leftPos.x;
    const float reset = Left2Right ? leftPos.x : rightPos.x;
    // Completing the old crossing would run its arrival, which starts another crossing: two
    // would then drive one cloud. Kill it quietly instead.
    tweener.Kill(false);
    tweener = {};
    const float span = std::fabs(reset - target);
    if (span <= 1e-6f) {
        sea::Log::Error("Cloud2DMoveAnim on '" + GetNode().Path() + "': both ends at the same x, not moving");
        return;
    }
    const float d = sea::Engine::Get().Rng().Range(durationMin, durationMax);
    // Shortens the time to the distance left, so a start in mid-screen keeps the speed of a full
    // crossing: with ends at -10 and 10, a draw of 15 s and the cloud at 0, it is 15 * 10 / 20 =
    // 7.5 s.
    const float seconds = d * std::fabs(GetNode().Position().x - target) / span;
    sea::Ref<Cloud2DMoveAnim> self(this);
    tweener = sea::NodeTweens::DoMoveX(GetNode(), target, seconds)
                  .SetEase(sea::Ease::Linear)
                  .OnComplete([self, reset] {
                      if (self) self->Arrive(reset);
                  });
}

void Cloud2DMoveAnim::Arrive(float resetX) {
    tweener = {};
    sea::Vec3 p = GetNode().Position();
    p.x = resetX;
    GetNode().SetPosition(p);
    Play();
}

}  // namespace seaside
