/*
 * Works through the skewers as a loop spread over time. CreateYuChuan copies the template and
 * remembers the copy in lastEntity; once that skewer is done, ShowPanYu raises finishCount and
 * schedules CreateYuChuan again, until the count sends it to Finish instead.
 */
#include "levels/level2/FishCookingManager.h"

#include <string>

#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/MyUGUI.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void FishCookingManager::OnCreated() {
    if (sea::Node* t = skewerTemplate.Get()) t->SetActive(false);
}

void FishCookingManager::Play() {
    if (auto* view = GetNode().GetComponent<ViewDisplay>()) view->Show();
    CreateYuChuan();
}

void FishCookingManager::CreateYuChuan() {
    // With finishCount at 0, 1, 2 and 3 a skewer is made; at 4 the stage ends.
    if (finishCount > 3) {
        sea::Log::Info("CreateYuChuan finish");
        Finish();
        return;
    }
    sea::Node* original = skewerTemplate.Get();
    if (!original) {
        sea::Log::Error("FishCookingManager " + GetNode().Name() + ": no skewerTemplate to copy");
        return;
    }
    sea::Node* copy = sea::Instantiate(*original, &GetNode(), false);
    if (!copy) {
        sea::Log::Error("FishCookingManager " + GetNode().Name() + ": the skewer could not be copied");
        return;
    }
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
    // The template is inactive, so its copy has to be switched on.
    copy->SetActive(true);
    if (auto* view = copy->GetComponent<ViewDisplay>()) view->Show();
    copy->GetOrAddComponent<sea::CanvasGroup>()->SetBlocksRaycasts(true);
    lastEntity = copy;
    MyMessage::SendMessageOneTime(panFinish, "Hide");
}

void FishCookingManager::ShowPanYu() {
    MyPlaySound::Play("xiaochenggong");
    // The count before the increment is the plate index: the first skewer reveals entry 0, the
    // fourth entry 3. A missing entry is logged, but the count still rises and the stage goes on.
    if (finishCount >= 0 && finishCount < int(panYus.size()))
        MyUGUI::Fade(panYus[size_t(finishCount)].Get(), 1.0f, 0.2f);
    else
        sea::Log::Error("FishCookingManager " + GetNode().Name() + ": no panYus entry " +
                        std::to_string(finishCount) + " of " + std::to_string(panYus.size()));
    ++finishCount;
    // Names the method by string, so a rename of CreateYuChuan must change this too.
    sea::Engine::Get().Invoke(*this, "CreateYuChuan", 0.5f);
}

void FishCookingManager::ShowPanYu2() {}

void FishCookingManager::ShowFinishPan() {
    MyMessage::SendMessageOneTime(panFinish, "Show");
}

void FishCookingManager::Finish() {
    MyMessage::SendMessageOneTime(panFinish, "Hide");
    MyPlaySound::Play("hecai");
    if (auto* view = GetNode().GetComponent<ViewDisplay>()) view->Hide();
    finishMessage.SendMessage();
}

}  // namespace seaside
