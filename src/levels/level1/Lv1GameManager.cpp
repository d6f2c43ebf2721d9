/*
 * Ends the level in a fixed order, dance first and victory view second; the dance is optional,
 * while a missing view is logged as an error.
 */
#include "levels/level1/Lv1GameManager.h"

#include "levels/level1/Lv1MeiMeiVictory.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "shell/VictoryView.h"

namespace seaside {

void Lv1GameManager::Register(sea::TypeRegistry& r) {
    r.Add<Lv1GameManager, sea::Component>("Lv1GameManager")
        .Field("victoryView", &Lv1GameManager::victoryView)
        .Field("meimei", &Lv1GameManager::meimei)
        .Method("Play", &Lv1GameManager::Play);
}

void Lv1GameManager::Play() {
    sea::Ref<Lv1GameManager> self(this);
    if (Lv1MeiMeiVictory* sister = meimei.Get()) sister->Play();
    // Starting the dance runs another component's code, so this one must be known to be alive
    // before victoryView is read.
    if (!self) return;
    if (VictoryView* victory = victoryView.Get()) {
        victory->Victory();
    } else {
        sea::Log::Error("Lv1GameManager on '" + GetNode().Path() + "': victoryView is not set");
    }
}

}  // namespace seaside
