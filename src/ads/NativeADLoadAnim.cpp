/*
 * Runs the timed progress bar of a loading screen and reports its end through finEvent. Play
 * resets the bar, asks for the native ad and installs the caller's action; OnTick then advances
 * the bar while isPlaying is set. A full bar either ends the view through AnimADEnd or reveals the
 * continue button, whose click goes to AnimEnd. The look is chosen once, on the first frame, from
 * the manager's company.
 */
#include "ads/NativeADLoadAnim.h"

#include <algorithm>
#include <cmath>

#include "ads/MyADManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"

namespace seaside {

namespace {
void SetPicture(sea::UiImage* image, const sea::SpriteRef& sprite) {
    if (image && !sprite.Path().empty()) image->SetSprite(sprite);
}

void SetColor(sea::Text* text, sea::Color c) {
    if (text) text->SetColor(c);
}
}  // namespace

void NativeADLoadAnim::Register(sea::TypeRegistry& r) {
    // startTime and isPlaying are not registered, being run-time state that Play sets.
    r.Add<NativeADLoadAnim, NativeLoadingView>("NativeADLoadAnim")
        .Field("text", &NativeADLoadAnim::text)
        .Field("loadingTxt", &NativeADLoadAnim::loadingTxt)
        .Field("di", &NativeADLoadAnim::di)
        .Field("fill", &NativeADLoadAnim::fill)
        .Field("loading", &NativeADLoadAnim::loading)
        .Field("displayPack", &NativeADLoadAnim::displayPack)
        .Field("jiXuBtn", &NativeADLoadAnim::jiXuBtn)
        .Field("di_Sprite_Pelloro", &NativeADLoadAnim::di_Sprite_Pelloro)
        .Field("fill_Sprite_Pelloro", &NativeADLoadAnim::fill_Sprite_Pelloro)
        .Field("loading_Sprite_Pelloro", &NativeADLoadAnim::loading_Sprite_Pelloro)
        .Field("text_Color_Pelloro", &NativeADLoadAnim::text_Color_Pelloro)
        .Field("di_Sprite_Tovaly", &NativeADLoadAnim::di_Sprite_Tovaly)
        .Field("fill_Sprite_Tovaly", &NativeADLoadAnim::fill_Sprite_Tovaly)
        .Field("loading_Sprite_Tovaly", &NativeADLoadAnim::loading_Sprite_Tovaly)
        .Field("text_Color_Tovaly", &NativeADLoadAnim::text_Color_Tovaly)
        .Field("animTime", &NativeADLoadAnim::animTime)
        .Field("finEvent", &NativeADLoadAnim::finEvent)
        .Method("AnimADEnd", &NativeADLoadAnim::AnimADEnd)
        .Method("AnimEnd", &NativeADLoadAnim::AnimEnd)
        .Method("Finish", &NativeADLoadAnim::Finish);
}

void NativeADLoadAnim::OnFirstFrame() {
    ShowContinue(false);
    if (sea::Button* b = jiXuBtn.Get()) {
        // The callback holds a Ref and tests it, so a click arriving while the view is being
        // destroyed does nothing.
        sea::Ref<NativeADLoadAnim> self(this);
        listener_ = b->onClick.AddListener([self] {
            if (NativeADLoadAnim* v = self.Get(); v && !v->IsDestroying()) v->AnimEnd();
        });
        // Remembers the button actually connected, so OnDestroyed removes the listener from that
        // one even if jiXuBtn changes.
        listened_ = b;
    }
    ApplyTheme();
}

void NativeADLoadAnim::OnDestroyed() {
    if (sea::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
}

// Without a manager, or for another company, the scene's own look stays.
void NativeADLoadAnim::ApplyTheme() {
    MyADManager* ad = MyADManager::Instance.Get();
    if (!ad) return;
    if (ad->companyType == CompanyType::Pelloro) {
        SetColor(text.Get(), text_Color_Pelloro);
        SetColor(loadingTxt.Get(), text_Color_Pelloro);
        SetPicture(di.Get(), di_Sprite_Pelloro);
        SetPicture(fill.Get(), fill_Sprite_Pelloro);
        SetPicture(loading.Get(), loading_Sprite_Pelloro);
    } else if (ad->companyType == CompanyType::Tovaly) {
        SetColor(text.Get(), text_Color_Tovaly);
        SetColor(loadingTxt.Get(), text_Color_Tovaly);
        SetPicture(di.Get(), di_Sprite_Tovaly);
        SetPicture(fill.Get(), fill_Sprite_Tovaly);
        SetPicture(loading.Get(), loading_Sprite_Tovaly);
    }
}

void NativeADLoadAnim::ShowContinue(bool shown) {
    if (sea::Button* b = jiXuBtn.Get()) b->GetNode().SetActive(shown);
}

void NativeADLoadAnim::Play(std::function<void()> finAction) {
    startTime = float(sea::Engine::Get().Time().Time());
    // An earlier count that waited for the player left the pack hidden.
    if (sea::Node* pack = displayPack.Get()) pack->SetActive(true);
    ShowContinue(false);
    if (sea::Text* t = text.Get()) t->SetText("0");
    if (sea::UiImage* f = fill.Get()) f->SetFillAmount(0);
    isPlaying = true;
    MyADManager::StaticShowNative();
    // Both kinds of listener are dropped, so an earlier load's action cannot run again; an empty
    // finAction leaves nothing to call.
    finEvent.RemoveAllListeners();
    finEvent.Persistent().clear();
    if (finAction) finEvent.AddListener(std::move(finAction));
}

void NativeADLoadAnim::OnTick() {
    if (!isPlaying) return;
    // An animTime of zero or less counts as complete, which avoids the division and ends on the
    // first tick.
    const float t = animTime > 0 ? (float(sea::Engine::Get().Time().Time()) - startTime) / animTime : 1;
    const float shown = std::clamp(t, 0.0f, 1.0f);
    // With animTime 4, 1.5 s gives 0.375 and the label "38%".
    if (sea::Text* label = text.Get()) label->SetText(std::to_string(int(std::lround(100 * shown))) + "%");
    if (sea::UiImage* f = fill.Get()) f->SetFillAmount(shown);
    if (t < 1) return;
    // Cleared before finEvent is raised, so a listener that calls Play again keeps its new count.
    isPlaying = false;
    MyADManager* ad = MyADManager::Instance.Get();
    // A missing manager counts as automatic passing, so the loader is not left waiting.
    if (!ad || ad->IsAutoPassLoading) {
        AnimADEnd();
        return;
    }
    if (sea::Node* pack = displayPack.Get()) pack->SetActive(false);
    ShowContinue(true);
}

void NativeADLoadAnim::AnimADEnd() {
    ShowContinue(false);
    MyADManager::StaticCloseNative();
    finEvent.Invoke();
}

void NativeADLoadAnim::AnimEnd() {
    // Stops a count still running; otherwise OnTick would raise finEvent a second time at 100 %.
    isPlaying = false;
    ShowContinue(false);
    MyADManager* ad = MyADManager::Instance.Get();
    if (ad && ad->aDType == ADType::Oppo) ad->closeNative();
    finEvent.Invoke();
}

// Leaves the count, the button and the native ad as they are.
void NativeADLoadAnim::Finish() {
    finEvent.Invoke();
}

}  // namespace seaside
