/*
 * Links a PathAnimation to the step sequence. Init has to come before SetEnable, since it finds
 * the animation and listens for its completion; enabling then restarts the path and sets a timer.
 * Both signals end in NextStep, where advanced_ lets one through per run.
 */
#include "effects/PathMove.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace seaside {

void PathMove::Init() {
    path_ = sea::Ref<PathAnimation>(GetNode().GetComponent<PathAnimation>());
    if (!path_) {
        sea::Log::Error("PathMove on '" + GetNode().Path() + "': no PathAnimation on the node");
        return;
    }
    // A fresh event drops earlier listeners, so a repeated Init does not stack a second one.
    path_->onComplete = sea::SceneEvent{};
    sea::Ref<PathMove> self(this);
    path_->onComplete.AddListener([self] {
        sea::Log::Info("dopath finish");
        if (self) self->NextStep();
    });
    if (duration < 0) duration = path_->duration;
}

void PathMove::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    advanced_ = false;
    if (path_) path_->Restart();
    // Both the path's completion and this timer may fire: the first one advances.
    sea::Engine::Get().CancelInvoke(*this, "NextStep");
    // The duration is still negative if Init found no path; a delay of 0 then moves the sequence
    // on.
    sea::Engine::Get().Invoke(*this, "NextStep", duration < 0 ? 0 : duration);
}

void PathMove::NextStep() {
    if (advanced_) return;
    advanced_ = true;
    sea::Engine::Get().CancelInvoke(*this, "NextStep");
    UIInteractiveItem::NextStep();
}

}  // namespace seaside
