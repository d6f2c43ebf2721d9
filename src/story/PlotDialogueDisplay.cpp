/*
 * Walks a list of steps forward, with PlayNext as the one way on for button clicks, autoPlay
 * timers and Play itself. Each advance hides what the old step lists, brings in the new one after
 * a delay and sets a lock that OnTick releases. The advance past the end schedules Finish, which
 * reports once until Play starts another run.
 */
#include "story/PlotDialogueDisplay.h"

#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void PlotDialogueDisplay::Register(sea::TypeRegistry& r) {
    using P = PlotDialogueDisplay;
    r.Add<P, sea::Component>("PlotDialogueDisplay")
        .Field("plots", &P::plots)
        .Field("buttons", &P::buttons)
        .Field("currentIndex", &P::currentIndex)
        .Field("finishMessage", &P::finishMessage)
        .Field("TransitionDuration", &P::TransitionDuration)
        .Method("Play", &P::Play)
        .Method("PlayNext", &P::PlayNext)
        .Method("TransitionStart", &P::TransitionStart)
        .Method("TransitionEnd", &P::TransitionEnd)
        .Method("Finish", &P::Finish);
}

void PlotDialogueDisplay::OnFirstFrame() {
    sea::Ref<PlotDialogueDisplay> self(this);
    for (auto& b : buttons) {
        sea::Button* button = b.Get();
        if (!button) continue;
        const int id = button->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->PlayNext();
        });
        // The listener id is kept with its button so that OnDestroyed can remove exactly this
        // connection.
        connections_.push_back({b, id});
    }
}

void PlotDialogueDisplay::OnDestroyed() {
    for (auto& c : connections_)
        if (sea::Button* button = c.button.Get()) button->onClick.RemoveListener(c.listener);
    connections_.clear();
}

void PlotDialogueDisplay::OnTick() {
    const double now = sea::Engine::Get().Time().Time();
    if (isTransitions && now - double(TransitionStartTime) > double(TransitionDuration)) isTransitions = false;
}

void PlotDialogueDisplay::Play() {
    // A replay during a transition would otherwise be ignored, and a pending advance or finish
    // of the earlier run would still fire.
    sea::Engine::Get().CancelInvoke(*this);
    // The lock has to be cleared before PlayNext, which returns early while it is set.
    isTransitions = false;
    finished_ = false;
    // From -1, PlayNext finds no earlier step to hide and shows step 0 without delay.
    currentIndex = -1;
    PlayNext();
}

void PlotDialogueDisplay::PlayNext() {
    if (isTransitions) return;
    sea::Engine& engine = sea::Engine::Get();
    // A tap replaces a waiting automatic advance, so one step is not skipped by both. The lock is
    // tested first, so an ignored tap leaves that timer running.
    engine.CancelInvoke(*this);
    MyPlaySound::Play("click_btn");
    const int previous = currentIndex;
    currentIndex = previous + 1;
    const int count = int(plots.size());
    float delay = 0;
    // With 3 steps, leaving step 1 hides its OutList now and shows step 2 after 0.6 s; leaving
    // step 2 makes currentIndex 3, so only Finish is scheduled.
    if (previous >= 0 && previous < count) {
        CurrentDisplay(plots[size_t(previous)], false, 0);
        TransitionStart();
        delay = kStepDelay;
    }
    if (currentIndex >= 0 && currentIndex < count) {
        const PlotDialogueItem& step = plots[size_t(currentIndex)];
        CurrentDisplay(step, true, delay);
        // TransitionDuration has to stay below kAutoDelay: a timed advance that meets the lock is
        // dropped, not retried.
        if (step.autoPlay) engine.Invoke(*this, "PlayNext", kAutoDelay);
        TransitionStart();
    }
    // Past the last step, every advance (re)schedules the one finish, so a tap in the last
    // second cannot lose it.
    if (currentIndex >= count) engine.Invoke(*this, "Finish", kAutoDelay);
}

void PlotDialogueDisplay::CurrentDisplay(const PlotDialogueItem& plotDialogueItem, bool isDisplay, float delayOffset) {
    if (isDisplay)
        for (const auto& n : plotDialogueItem.InList)
            if (sea::Node* node = n.Get()) node->GetOrAddComponent<ViewItemDisplay>()->Show(delayOffset);
    // Runs on both passes, as a step enters and as it is left. InList nodes stay visible until
    // some OutList names them.
    for (const auto& n : plotDialogueItem.OutList)
        if (sea::Node* node = n.Get()) node->GetOrAddComponent<ViewItemDisplay>()->Hide(delayOffset);
}

void PlotDialogueDisplay::TransitionStart() {
    TransitionStartTime = float(sea::Engine::Get().Time().Time());
    isTransitions = true;
}

void PlotDialogueDisplay::Finish() {
    if (finished_) return;
    finished_ = true;
    finishMessage.SendMessage();
}

}  // namespace seaside
