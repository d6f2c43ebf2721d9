/*
 * Holds the rules common to the promotion controllers: which copy survives, when a banner may show
 * and how a more-games screen is built. Claim settles ownership and may destroy the node or switch
 * it off. The first frame lower-cases the scene lists, which the banner decision compares with the
 * active scene's lower-cased name. A screen created in either slot blocks the banner, because that
 * decision looks for children there.
 */
#include "promotion/PromoControllerBase.h"

#include <algorithm>

#include "ads/MyADManager.h"
#include "core/DeferredCall.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/SettingsStore.h"
#include "promotion/PromoText.h"

namespace seaside {

void PromoControllerBase::RunNextFrame(std::function<void()> action) {
    sea::StartRoutine(*this, AfterOneFrame(std::move(action)));
}

// `action` is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once RunNextFrame has returned.
sea::Routine PromoControllerBase::AfterOneFrame(std::function<void()> action) {
    co_await sea::NextFrame{};
    action();
}

void PromoControllerBase::Register(sea::TypeRegistry& r) {
    r.Add<PromoControllerBase, sea::Component>("PromoControllerBase")
        .Field("sceneNameList_NoBanner", &PromoControllerBase::sceneNameList_NoBanner)
        .Field("sceneNameList_ShowTSAD", &PromoControllerBase::sceneNameList_ShowTSAD)
        .Field("moreGameViewTemplate", &PromoControllerBase::moreGameViewTemplate)
        .Field("moreGameViewSlot", &PromoControllerBase::moreGameViewSlot)
        .Field("moreGameViewSlot2", &PromoControllerBase::moreGameViewSlot2)
        .Method("ShowBanner", &PromoControllerBase::ShowBanner)
        .Method("ClearSave", &PromoControllerBase::ClearSave);
}

bool PromoControllerBase::Claim(sea::Ref<PromoControllerBase>& instance) {
    sea::Engine& engine = sea::Engine::Get();
    // A registered controller that is already being destroyed does not count, so a new one can
    // take its place; claiming twice with the same controller is harmless too.
    if (PromoControllerBase* other = instance.Get(); other && other != this && !other->IsDestroying()) {
        engine.Destroy(GetNode());
        return false;
    }
    instance = this;
    // The whole canvas persists: its slots and the other kind's node go with it.
    sea::Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    engine.KeepAcrossLoads(*root);
    // Equal flags mean a mismatch: domestic build with overseas controller (true, true) or the
    // reverse (false, false). The claim still succeeds, so later copies are destroyed even though
    // this one is switched off. Without an ad manager the node stays on.
    if (MyADManager* ads = MyADManager::Instance.Get(); ads && ads->IsGuoNei() == IsOverseas()) {
        sea::Log::Info(std::string("ADS ") + (IsOverseas() ? "the overseas" : "the domestic") +
                       " promotion controller is off: the build's channel is of the other kind");
        GetNode().SetActive(false);
    }
    return true;
}

void PromoControllerBase::OnFirstFrame() {
    for (auto* list : {&sceneNameList_NoBanner, &sceneNameList_ShowTSAD})
        for (std::string& name : *list) name = PromoText::Lower(name);
}

void PromoControllerBase::ShowBanner() {
    DeferredCall::Run(0.2f, *this, [] { MyADManager::StaticShowBanner(); });
}

bool PromoControllerBase::IsCanShowBanner() {
    for (const sea::Ref<sea::Node>& slot : {moreGameViewSlot, moreGameViewSlot2})
        if (sea::Node* s = slot.Get(); s && !s->Children().empty()) return false;
    // With no active scene the name is empty, which passes unless the list holds an empty entry. A
    // scene named "Map" reads "map" and is refused by the default list.
    const std::string scene = ActiveSceneLower();
    return std::find(sceneNameList_NoBanner.begin(), sceneNameList_NoBanner.end(), scene) ==
           sceneNameList_NoBanner.end();
}

void PromoControllerBase::ClearSave() {
    sea::SettingsStore::Instance().DeleteAll();
}

sea::Node* PromoControllerBase::CreateScreen(sea::Node* slot) {
    if (!slot) {
        sea::Log::Error("ADS " + TypeName() + ": no slot for the more-games screen");
        return nullptr;
    }
    // Emptying comes before the template check, so a missing template still removes the screen
    // that was there.
    for (auto& child : slot->Children()) sea::Engine::Get().Destroy(*child);
    if (moreGameViewTemplate.empty()) {
        sea::Log::Error("ADS " + TypeName() + ": no more-games screen template");
        return nullptr;
    }
    return sea::InstantiateTemplate(moreGameViewTemplate, slot);
}

std::string PromoControllerBase::ActiveSceneLower() {
    sea::Engine* e = sea::Engine::TryGet();
    sea::Scene* s = e ? e->ActiveScene() : nullptr;
    return s ? PromoText::Lower(s->Name()) : std::string();
}

}  // namespace seaside
