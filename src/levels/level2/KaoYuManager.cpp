/*
 * Opens and closes the grilling stage. Play shows the three views and starts the first raw skewer
 * through the PanStartCtrl that the grill skewer refers to; KaoYuCtrl::MoveEnd later calls Finish,
 * which hides the views and sends finishMessage.
 */
#include "levels/level2/KaoYuManager.h"

#include "core/MyPlaySound.h"
#include "levels/level2/KaoYuCtrl.h"
#include "levels/level2/PanStartCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void KaoYuManager::Play() {
    for (auto* view : {&panStart, &panFinish, &kaoJia})
        if (ViewItemDisplay* v = view->Get()) v->Show();
    KaoYuCtrl* grill = chuan.Get();
    // A missing chuan and a chuan without a panStartCtrl both leave raw null, so one check covers
    // them.
    PanStartCtrl* raw = grill ? grill->panStartCtrl.Get() : nullptr;
    if (!raw) {
        sea::Log::Error("KaoYuManager " + GetNode().Name() + ": no chuan with a panStartCtrl to start");
        return;
    }
    raw->StartNext();
}

void KaoYuManager::Finish() {
    MyPlaySound::Play("hecai");
    for (auto* view : {&panStart, &panFinish, &kaoJia})
        if (ViewItemDisplay* v = view->Get()) v->Hide();
    finishMessage.SendMessage();
}

}  // namespace seaside
