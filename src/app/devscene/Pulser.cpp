/*
 * Looks up the easing by name, then runs one looping scale tween that lasts until the component is
 * destroyed.
 */
#include "app/devscene/Pulser.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace devscene {

void Pulser::OnFirstFrame() {
    auto ease = sea::Easing::Find(easing);
    if (!ease) {
        sea::Log::Error("Pulser on '" + GetNode().Path() + "': unknown easing '" + easing + "'");
        return;
    }
    sea::Ref<sea::Node> node(GetNode());
    // The end value is relative to the starting scale: 1 with a factor of 1.2 swings between 1 and
    // 1.2.
    sea::Tweens::To(
        GetNode().GetHandle(), [node] { return node->LocalScale(); }, [node](sea::Vec3 s) { node->SetLocalScale(s); },
        GetNode().LocalScale() * scale, seconds)
        .SetEase(*ease)
        .SetLoops(-1, sea::LoopType::Yoyo);
}

// Endless loops never finish by themselves, so the tween is ended through the handle it was
// started with.
void Pulser::OnDestroyed() { sea::TweenManager::Instance().KillByTarget(GetNode().GetHandle()); }

}  // namespace devscene
