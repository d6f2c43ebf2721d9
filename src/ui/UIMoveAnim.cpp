/*
 * Swings a node about a fixed centre by chaining tweens: each finished leg calls Leg() again with
 * the direction reversed. The two axes run as separate chains, each with its own slot and random
 * durations.
 */
#include "ui/UIMoveAnim.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void UIMoveAnim::OnFirstFrame() { Play(); }

void UIMoveAnim::Play() {
    // Taken only once, because a replay in mid-swing would otherwise centre on the displaced
    // position. With y at 100 and OffsetY 25 the ends are 125 and 75.
    if (!centred_) {
        const sea::Vec3 p = GetNode().LocalPosition();
        startY = p.y + OffsetY;
        endY = p.y - OffsetY;
        startX = p.x + OffsetX;
        endX = p.x - OffsetX;
        centred_ = true;
    }
    // A zero offset leaves its axis alone, since no chain is started for it.
    if (OffsetY != 0) StartTop ? FlowTop() : FlowDown();
    if (OffsetX != 0) StartLeft ? FlowLeft() : FlowRight();
}

void UIMoveAnim::Stop() {
    tweenY_.Kill(false);
    tweenX_.Kill(false);
}

void UIMoveAnim::FlowTop() { Leg(true, true); }
void UIMoveAnim::FlowDown() { Leg(true, false); }
void UIMoveAnim::FlowLeft() { Leg(false, true); }
void UIMoveAnim::FlowRight() { Leg(false, false); }

float UIMoveAnim::DrawDuration() const {
    return sea::Engine::Get().Rng().Range(timeMin, timeMax);
}

void UIMoveAnim::Leg(bool vertical, bool toStart) {
    sea::TweenRef& slot = vertical ? tweenY_ : tweenX_;
    // A leg killed without completing ends its chain: only one chain per axis.
    slot.Kill(false);
    sea::Node& node = GetNode();
    const float d = DrawDuration();
    slot = vertical ? sea::NodeTweens::DoLocalMoveY(node, toStart ? startY : endY, d)
                    : sea::NodeTweens::DoLocalMoveX(node, toStart ? startX : endX, d);
    slot.SetEase(sea::Ease::Linear);
    sea::Ref<UIMoveAnim> self(this);
    slot.OnComplete([self, vertical, toStart] {
        if (auto* s = self.Get()) s->Leg(vertical, !toStart);
    });
    tweener = slot;
}

}  // namespace seaside
