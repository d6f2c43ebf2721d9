/*
 * Runs the start scene on two timed calls: the first frame starts the music and title at once and
 * schedules the details panel, and a press of the start button schedules the map load. Parts that
 * are not set are skipped, so the scene runs on without them. The names passed to Invoke match the
 * methods registered at the end, so a rename has to change both.
 */
#include "shell/StartSceneTemplate.h"

#include "core/AudioManager.h"
#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/Button.h"
#include "shell/MySceneLoader.h"
#include "shell/TitleDisplay.h"
#include "ui/ViewDisplay.h"

namespace seaside {

void StartSceneTemplate::OnFirstFrame() {
    if (auto* button = startBtn.Get()) {
        // The listener holds a Ref and tests it on each click, so a button that outlives this
        // component does not call into a destroyed object.
        sea::Ref<StartSceneTemplate> self(this);
        button->onClick.AddListener([self] {
            if (auto* start = self.Get()) start->StartBtnClick();
        });
    }
    if (auto* audio = AudioManager::Instance()) audio->PlayBackgroundMusic(BGMusic);
    TitleDisplay();
    sea::Engine::Get().Invoke(*this, "DetailDisplay", 1.5f);
}

void StartSceneTemplate::TitleDisplay() {
    if (auto* t = title.Get()) t->Play();
}

void StartSceneTemplate::DetailDisplay() {
    if (auto* view = detailView.Get()) view->Show();
}

void StartSceneTemplate::StartBtnClick() {
    MyPlaySound::Play("xiaochenggong");
    sea::Engine::Get().Invoke(*this, "ToMap", 1.5f);
    sea::Button* button = startBtn.Get();
    // The map load is already scheduled here, so a missing button or effect does not hold it up.
    if (button && !EffectTemplate.empty()) {
        sea::Node& node = button->GetNode();
        sea::InstantiateTemplate(EffectTemplate, &node, node.Position());
    }
}

void StartSceneTemplate::ToMap() {
    MySceneLoader::LoadScene("Map");
}

void StartSceneTemplate::Register(sea::TypeRegistry& r) {
    r.Add<StartSceneTemplate, sea::Component>("StartSceneTemplate")
        .Field("title", &StartSceneTemplate::title)
        .Field("detailView", &StartSceneTemplate::detailView)
        .Field("startBtn", &StartSceneTemplate::startBtn)
        .Field("BGMusic", &StartSceneTemplate::BGMusic)
        .Field("EffectTemplate", &StartSceneTemplate::EffectTemplate).NamesTemplate()
        .Method("TitleDisplay", &StartSceneTemplate::TitleDisplay)
        .Method("DetailDisplay", &StartSceneTemplate::DetailDisplay)
        .Method("StartBtnClick", &StartSceneTemplate::StartBtnClick)
        .Method("ToMap", &StartSceneTemplate::ToMap);
}

}  // namespace seaside
