/*
 * Runs a panel whose open state goes through SetShowing, whichever button or caller asks for it.
 * The first frame connects the buttons and then, if no language is stored, stores one and
 * broadcasts it. While the panel is open, each tick adds to a hold timer that can request the
 * interstitial, and destruction removes the listeners.
 */
#include "localization/MyLanguageSelectPack.h"

#include "localization/LanguageAdHooks.h"
#include "localization/MyAppLanguage.h"
#include "localization/MyLanguageEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"

namespace seaside {

namespace {
constexpr float kHoldSeconds = 5;
}  // namespace

void MyLanguageSelectPack::Register(sea::TypeRegistry& r) {
    r.Add<MyLanguageSelectPack, sea::Component>("MyLanguageSelectPack")
        .Field("view", &MyLanguageSelectPack::view)
        .Field("blackBG", &MyLanguageSelectPack::blackBG)
        .Field("showBtn", &MyLanguageSelectPack::showBtn)
        .Field("closeBtn", &MyLanguageSelectPack::closeBtn)
        .Field("isShowing", &MyLanguageSelectPack::isShowing)
        .Method("ShowView", &MyLanguageSelectPack::ShowView)
        .Method("HideView", &MyLanguageSelectPack::HideView);
}

void MyLanguageSelectPack::OnCreated() {
    if (sea::Node* v = view.Get()) v->SetActive(false);
}

void MyLanguageSelectPack::OnFirstFrame() {
    sea::Ref<MyLanguageSelectPack> self(this);
    if (sea::Button* b = showBtn.Get()) {
        showListener_ = b->onClick.AddListener([self] {
            if (MyLanguageSelectPack* p = self.Get(); p && !p->IsDestroying()) p->ShowView();
        });
        // Kept apart from the public showBtn, so that removal reaches the very button that issued
        // showListener_ even if the field is changed later.
        listenedShow_ = b;
    }
    if (sea::Button* b = closeBtn.Get()) {
        closeListener_ = b->onClick.AddListener([self] {
            if (MyLanguageSelectPack* p = self.Get(); p && !p->IsDestroying()) p->HideView();
        });
        listenedClose_ = b;
    }
    // On HonorHaiWai the country answer settles the language; elsewhere the panel does it now.
    if (LanguageAdHooks::IsHonorHaiWai() || MyAppLanguage::HasKey()) return;
    // HasKey had to be tested before this call, since Get stores what it decides and would make
    // the test true.
    MyAppLanguage::Set(MyAppLanguage::Get() == MyAppLanguageType::Chinese ? MyAppLanguageType::Chinese
                                                                          : MyAppLanguageType::English);
    // Localized items whose first frame came earlier apply the language again.
    MyLanguageEvent::UpdateValue();
}

void MyLanguageSelectPack::OnDestroyed() {
    if (sea::Button* b = listenedShow_.Get()) b->onClick.RemoveListener(showListener_);
    if (sea::Button* b = listenedClose_.Get()) b->onClick.RemoveListener(closeListener_);
}

void MyLanguageSelectPack::OnTick() {
    if (!isShowing) return;
    if (sea::Input::TouchCount() == 0) {
        // Lifting all fingers starts the count over, so two holds of 3 s do not add up to one of 5
        // s.
        touchTime = 0;
        return;
    }
    sea::Log::Info("Input.touchCount 插页准备");
    touchTime += sea::Engine::Get().Time().DeltaTime();
    if (touchTime < kHoldSeconds) return;
    // Reset before the channel test, so a finger that stays down must last another full 5 s before
    // the next request.
    touchTime = 0;
    if (LanguageAdHooks::IsHonorChannel()) LanguageAdHooks::ShowOwnInterstitial();
}

void MyLanguageSelectPack::ShowView() {
    SetShowing(true);
}

void MyLanguageSelectPack::HideView() {
    SetShowing(false);
}

void MyLanguageSelectPack::SetShowing(bool showing) {
    lastClick = float(sea::Engine::Get().Time().Time());
    // Without a view, isShowing still changes and the hold is still counted.
    if (sea::Node* v = view.Get()) v->SetActive(showing);
    isShowing = showing;
}

}  // namespace seaside
