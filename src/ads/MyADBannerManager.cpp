/*
 * Tracks whether a banner is on screen and how tall it is, so layout code knows how much room to
 * reserve. The visible flag follows the ad events heard between OnEnabled and OnDisabled, while
 * the height arrives through SetBannerHeight and is announced with "UpdateHeight". OnFirstFrame
 * settles which copy serves the run.
 */
#include "ads/MyADBannerManager.h"

#include "ads/MyADManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace seaside {

void MyADBannerManager::Register(sea::TypeRegistry& r) {
    r.Add<MyADBannerManager, sea::Component>("MyADBannerManager")
        .Field("BannerPos", &MyADBannerManager::BannerPos)
        .Field("IsBannerShowing", &MyADBannerManager::IsBannerShowing)
        .Field("BannerHeight", &MyADBannerManager::BannerHeight)
        .Method("Show", &MyADBannerManager::Show)
        .Method("ShowBanner", &MyADBannerManager::ShowBanner)
        .Method("HideBanner", &MyADBannerManager::HideBanner);
}

int MyADBannerManager::GetBannerHeight() const {
    return IsBannerShowing ? BannerHeight : 0;
}

// A banner 90 units high gives 105; while the height is still 0 the separator is left out too.
int MyADBannerManager::GetBannerWithOtherHeight() const {
    return IsBannerShowing && BannerHeight != 0 ? BannerHeight + kLineHeight : 0;
}

// The first positive height wins; storing 0 leaves the next call free to set it.
void MyADBannerManager::SetBannerHeight(int value) {
    if (BannerHeight > 0) return;
    BannerHeight = value;
    MyADEvent::UpdateHeight();
}

void MyADBannerManager::Show() {
    MyADManager::StaticShowBanner();
}

void MyADBannerManager::OnEnabled() {
    sea::Ref<MyADBannerManager> self(this);
    // The handler holds a Ref, so an event after destruction finds null.
    listening_ = sea::Engine::Get().Events().Subscribe<MyADEvent>([self](const MyADEvent& e) {
        MyADBannerManager* m = self.Get();
        if (!m || m->IsDestroying()) return;
        if (e.EventName == "ShowBanner") m->ShowBanner();
        if (e.EventName == "HideBanner") m->HideBanner();
    });
}

void MyADBannerManager::OnDisabled() {
    listening_.Disconnect();
}

void MyADBannerManager::OnFirstFrame() {
    // The first one of the run keeps the bookkeeping; a copy in a start scene loaded again goes.
    if (MyADBannerManager* first = _instance.Get(); first && first != this && !first->IsDestroying()) {
        sea::Engine::Get().Destroy(GetNode());
        return;
    }
    _instance = this;
    sea::Node& root = *GetNode().Root();
    if (root.GetScene() != &sea::Engine::Get().PersistentScene()) sea::Engine::Get().KeepAcrossLoads(root);
}

}  // namespace seaside
