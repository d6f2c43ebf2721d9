/*
 * Polls the task sequences every frame and, after the last one reports isFinish, leads from the
 * task panel to the flare part. OnTick latches isFinish and calls Finish, whose delayed message
 * reaches ToNextGame when the scene wires it so.
 */
#include "levels/level4/Lv4GameManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/MySceneLoader.h"
#include "ui/UIInteractiveManager.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void Lv4GameManager::Register(sea::TypeRegistry& r) {
    r.Add<Lv4GameManager, sea::Component>("Lv4GameManager")
        .Field("btns", &Lv4GameManager::btns)
        .Field("gameFinishMessage", &Lv4GameManager::gameFinishMessage)
        .Field("btnView", &Lv4GameManager::btnView)
        .Field("isFinish", &Lv4GameManager::isFinish)
        .Method("Finish", &Lv4GameManager::Finish)
        .Method("SendFinishMessage", &Lv4GameManager::SendFinishMessage)
        .Method("ToNextGame", &Lv4GameManager::ToNextGame);
}

void Lv4GameManager::OnFirstFrame() {
    if (btns.empty())
        sea::Log::Error("Lv4GameManager on '" + GetNode().Path() + "': no task sequences in btns; the level waits");
}

void Lv4GameManager::OnTick() {
    // Without tasks there is nothing to wait for, but nothing done either: the level stays.
    if (isFinish || btns.empty()) return;
    // An unset entry counts as unfinished, so one empty slot in btns keeps the level here.
    for (const auto& b : btns)
        if (!b || !b->isFinish) return;
    isFinish = true;
    Finish();
}

void Lv4GameManager::Finish() {
    // Finish is also registered by name, so it can run apart from OnTick; finishing_ keeps a
    // second call from sending the message twice.
    if (finishing_) return;
    finishing_ = true;
    if (ViewDisplay* view = btnView.Get()) view->Hide();
    sea::Engine::Get().Invoke(*this, "SendFinishMessage", kFinishDelay);
}

void Lv4GameManager::SendFinishMessage() { gameFinishMessage.SendMessage(); }

void Lv4GameManager::ToNextGame() { MySceneLoader::LoadScene("Level4_2Part"); }

}  // namespace seaside
