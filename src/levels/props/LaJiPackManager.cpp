/*
 * Gathers the bags below its node once, then on each FinishCheck looks for one still unfinished
 * and reports success when there is none.
 */
#include "levels/props/LaJiPackManager.h"

#include "core/MyPlaySound.h"
#include "levels/props/LaJiPack.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void LaJiPackManager::Register(sea::TypeRegistry& r) {
    r.Add<LaJiPackManager, sea::Component>("LaJiPackManager")
        .Field("finishMessage", &LaJiPackManager::finishMessage)
        .Method("FinishCheck", &LaJiPackManager::FinishCheck);
}

void LaJiPackManager::OnFirstFrame() {
    laJiPacks.clear();
    for (LaJiPack* bag : GetNode().GetComponentsInChildren<LaJiPack>(true)) laJiPacks.emplace_back(bag);
}

void LaJiPackManager::FinishCheck() {
    if (sent_) return;
    // A bag that no longer exists does not hold the task up.
    for (const auto& bag : laJiPacks)
        if (bag && !bag->IsFinish) return;
    // Set before sending, so a FinishCheck made during the message returns early.
    sent_ = true;
    finishMessage.SendMessage();
    MyPlaySound::Play("xiaochenggong");
}

}  // namespace seaside
