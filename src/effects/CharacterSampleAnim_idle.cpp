#include "effects/CharacterSampleAnim_idle.h"

#include "platform/core/Engine.h"
#include "platform/tween/NodeTweens.h"

namespace seaside {

void CharacterSampleAnim_idle::OnFirstFrame() {
    sea::Node& node = GetNode();
    if (height < 0) height = node.RectSize().y;
    origionY = node.AnchoredPosition().y;
    Scale1();
}

void CharacterSampleAnim_idle::Scale1() {
    ScaleTo(sizeMax, false);
}

void CharacterSampleAnim_idle::Scale2() {
    ScaleTo(sizeMin, true);
}

void CharacterSampleAnim_idle::ScaleTo(float size, bool next1) {
    // One half at a time: a call from outside replaces the running half instead of adding a chain.
    move_.Kill(false);
    scale_.Kill(false);
    sea::Node& node = GetNode();
    const float d = sea::Engine::Get().Rng().Range(timeMin, timeMax);
    // Anchored y, the same value origionY was read from, wherever the anchors sit.
    move_ = sea::NodeTweens::DoAnchorPosY(node, origionY + height * 0.5f * (size - 1), d);
    sea::Ref<CharacterSampleAnim_idle> self(this);
    scale_ = sea::NodeTweens::DoScale(node, size, d).OnComplete([self, next1] {
        if (!self) return;
        if (next1)
            self->Scale1();
        else
            self->Scale2();
    });
}

}  // namespace seaside
