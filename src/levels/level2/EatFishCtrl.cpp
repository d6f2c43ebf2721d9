/*
 * Runs a meal between two flags: Play raises isPlaying and shows the views, OnTick then polls the
 * peoples list, and Finish raises isFinish, which stops the polling and hands over to the level.
 */
#include "levels/level2/EatFishCtrl.h"

#include <string>

#include "core/MyPlaySound.h"
#include "levels/level2/Lv2_2GameManager.h"
#include "levels/level2/PeopleEatFish.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void EatFishCtrl::Play() {
    isPlaying = true;
    if (ViewItemDisplay* v = mainView.Get()) v->Show();
    for (size_t i = 0; i < peoples.size(); ++i) {
        ViewItemDisplay* person = peoples[i].Get();
        if (person && person->GetNode().GetComponent<PeopleEatFish>()) {
            person->Show();
            continue;
        }
        // A missing person cannot eat; leaving it out keeps the meal from waiting forever.
        sea::Log::Error("EatFishCtrl " + GetNode().Name() + ": peoples entry " + std::to_string(i) +
                        " has no PeopleEatFish and is left out");
        if (person) person->Show();
    }
    if (ViewItemDisplay* v = pan.Get()) v->Show();
}

// Entries without a PeopleEatFish are passed over, so with an empty list, or with no eater in it,
// the answer is true and the meal ends at the first tick after Play.
bool EatFishCtrl::EveryoneEats() const {
    for (const auto& ref : peoples) {
        ViewItemDisplay* person = ref.Get();
        const PeopleEatFish* eater = person ? person->GetNode().GetComponent<PeopleEatFish>() : nullptr;
        if (eater && !eater->isEating) return false;
    }
    return true;
}

void EatFishCtrl::OnTick() {
    if (isPlaying && !isFinish && EveryoneEats()) Finish();
}

void EatFishCtrl::Finish() {
    // Finish is public and can be called from outside OnTick too; the sound and the level's ending
    // still run once.
    if (isFinish) return;
    isFinish = true;
    if (ViewItemDisplay* v = pan.Get()) v->Hide();
    MyPlaySound::Play("hecai");
    if (Lv2_2GameManager* level = Lv2_2GameManager::Instance()) level->Finish();
}

}  // namespace seaside
