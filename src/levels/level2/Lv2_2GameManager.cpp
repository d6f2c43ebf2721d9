/*
 * Leads the campfire part through its steps, where each call reporting a step done starts the
 * next: Play, ShiTouFinish, MuTouFinish, then MuTou2Finish, which messages yu. No progress is
 * stored, so a call out of turn still starts its step. Finish stands apart and schedules the
 * victory view.
 */
#include "levels/level2/Lv2_2GameManager.h"

#include "core/MyMessage.h"
#include "interaction/RepeatedlyDragItemToChange.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "shell/VictoryView.h"
#include "ui/MyUGUI.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void Lv2_2GameManager::OnCreated() {
    _instance = this;
}

// The highlight and the panel are each optional; only a missing step node is logged, with `what`
// naming it.
void Lv2_2GameManager::StartStep(sea::Node* step, const char* what) {
    if (!step) {
        sea::Log::Error(std::string("Lv2_2GameManager ") + GetNode().Name() + ": no " + what +
                        " step to start");
        return;
    }
    if (auto* highlight = step->GetComponent<RepeatedlyDragItemToChange>()) highlight->AnimPlay();
    if (auto* view = step->GetComponent<ViewDisplay>()) view->Show();
}

void Lv2_2GameManager::Play() {
    sea::Log::Info("Play");
    StartStep(shitou.Get(), "shitou");
}

void Lv2_2GameManager::ShiTouFinish() {
    sea::Log::Info("ShiTouFinish");
    StartStep(mutou1.Get(), "mutou1");
    MyUGUI::Fade(shitouXu.Get(), 0.0f, 0.2f);
}

void Lv2_2GameManager::MuTouFinish() {
    sea::Log::Info("MuTouFinish");
    StartStep(mutou2.Get(), "mutou2");
}

void Lv2_2GameManager::MuTou2Finish() {
    sea::Log::Info("MuTou2Finish");
    if (!MyMessage::SendMessageOneTime(yu, "Play"))
        sea::Log::Error("Lv2_2GameManager " + GetNode().Name() + ": no yu to start the fish stage");
}

void Lv2_2GameManager::Finish() {
    // The method is given by name, so renaming FinishEffect means changing this string too.
    sea::Engine::Get().Invoke(*this, "FinishEffect", 2.0f);
}

void Lv2_2GameManager::FinishEffect() {
    if (VictoryView* v = victoryView.Get()) {
        v->Victory();
        return;
    }
    sea::Log::Error("Lv2_2GameManager " + GetNode().Name() + ": no victoryView to show");
}

}  // namespace seaside
