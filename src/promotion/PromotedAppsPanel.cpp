/*
 * Shows the apps offered by the live promotion controller in a fixed row of entries and opens an
 * app's link on a click. Fill copies the offered list, sets names and visibility, and starts a
 * chain that loads the icons one after another. It runs on the first frame and again on each
 * list-change event while the panel is enabled. A generation counter shared by Fill and the icon
 * callbacks ends the chains of earlier fills.
 */
#include "promotion/PromotedAppsPanel.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/widgets/Button.h"
#include "promotion/Canvas_Start_Honor.h"
#include "promotion/Canvas_Start_Honor_overseas.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/PromoAppsChanged.h"

namespace seaside {

namespace {

// A controller whose node is switched off counts as absent, which is the state Claim leaves it in
// on a build of the other kind.
bool Live(const sea::Component* c) {
    return c && !c->IsDestroying() && c->IsActiveAndEnabled();
}

}  // namespace

void PromotedAppsPanel::Register(sea::TypeRegistry& r) {
    r.Add<PromotedAppsPanel, sea::Component>("PromotedAppsPanel")
        .Field("view", &PromotedAppsPanel::view)
        .Field("entries", &PromotedAppsPanel::entries)
        .Method("Fill", &PromotedAppsPanel::Fill);
}

void PromotedAppsPanel::OnEnabled() {
    sea::Ref<PromotedAppsPanel> self(this);
    listening_ = sea::Engine::Get().Events().Subscribe<PromoAppsChanged>([self](const PromoAppsChanged&) {
        if (PromotedAppsPanel* p = self.Get(); p && !p->IsDestroying()) p->Fill();
    });
}

void PromotedAppsPanel::OnDisabled() {
    listening_.Disconnect();
}

void PromotedAppsPanel::OnFirstFrame() {
    sea::Ref<PromotedAppsPanel> self(this);
    for (size_t i = 0; i < entries.size(); ++i) {
        sea::Node* entry = entries[i].Get();
        auto* button = entry ? entry->GetComponent<sea::Button>() : nullptr;
        if (!button) continue;
        // The listener keeps the index, not the app, so a click opens whatever the latest Fill put
        // in that place. The Ref guards against a panel that is gone.
        button->onClick.AddListener([self, i] {
            if (PromotedAppsPanel* p = self.Get()) p->Open(i);
        });
    }
    Fill();
}

std::vector<PromotedAppsPanel::App> PromotedAppsPanel::OfferedApps(bool& overseas) {
    std::vector<App> apps;
    overseas = false;
    // A live overseas controller decides alone: even without a list the result is empty, with no
    // fallback to the domestic one.
    if (auto* o = Canvas_Start_Honor_overseas::Instance(); Live(o)) {
        overseas = true;
        if (const nlohmann::json* list = o->GetAppDataList())
            for (const nlohmann::json& app : *list)
                apps.push_back({PromoRequests::MemberText(app, "app_name").value_or(""),
                                PromoRequests::MemberText(app, "app_image").value_or(""),
                                PromoRequests::MemberText(app, "app_url").value_or("")});
        return apps;
    }
    if (auto* d = Canvas_Start_Honor::Instance(); Live(d)) {
        // Top apps come first, so they take the first entries when there are more apps than
        // entries.
        for (const auto* list : {&d->topAppDataList, &d->subAppDataList})
            for (const DomesticAppData& app : *list) apps.push_back({app.app_name, app.app_image, app.app_link});
    }
    return apps;
}

void PromotedAppsPanel::Fill() {
    apps_ = OfferedApps(overseas_);
    // Must change before LoadIcon starts. If a callback of generation 1 arrives after this made it
    // 2, it returns without touching the entries or asking for another icon.
    ++generation_;
    if (sea::Node* v = view.Get()) v->SetActive(!apps_.empty());
    for (size_t i = 0; i < entries.size(); ++i) {
        sea::Node* entry = entries[i].Get();
        if (!entry) continue;
        entry->SetActive(i < apps_.size());
        if (i >= apps_.size()) continue;
        if (sea::Node* name = entry->FindChild("Name"))
            if (auto* text = name->GetComponent<sea::Text>()) text->SetText(apps_[i].name);
        // Hidden until its own picture arrives, so that a reused entry does not show the previous
        // app's icon.
        if (sea::Node* icon = entry->FindChild("Icon")) icon->SetActive(false);
    }
    if (!apps_.empty() && !entries.empty()) LoadIcon(0, generation_);
}

void PromotedAppsPanel::LoadIcon(size_t index, unsigned generation) {
    // Ends the chain at the shorter of the two lists: with 5 apps and 3 entries, index 3 stops it.
    if (index >= apps_.size() || index >= entries.size()) return;
    sea::Ref<PromotedAppsPanel> self(this);
    // A cached picture is delivered at once, so the callback may run inside this call and the
    // chain then nests, at most one level per entry.
    DownloadCachesMgr::Instance()->LoadImage(
        apps_[index].icon,
        [self, index, generation](std::shared_ptr<sea::Sprite> texture, bool loaded) {
            PromotedAppsPanel* p = self.Get();
            if (!p || p->generation_ != generation) return;
            if (sea::Node* entry = index < p->entries.size() ? p->entries[index].Get() : nullptr; entry && loaded)
                if (sea::Node* icon = entry->FindChild("Icon"))
                    if (auto* image = icon->GetComponent<sea::UiImage>()) {
                        image->SetSprite(sea::SpriteRef(std::move(texture)));
                        icon->SetActive(true);
                    }
            p->LoadIcon(index + 1, generation);  // the next icon, whether this one came or not
        },
        GetHandle());
}

void PromotedAppsPanel::Open(size_t index) {
    // An entry beyond the current list has no app, so its click does nothing.
    if (index >= apps_.size()) return;
    sea::Log::Info("ADS PromotedAppsPanel open " + apps_[index].name);
    // Fill sets this flag together with `apps_`, so the link goes to the kind of controller that
    // supplied it.
    if (overseas_)
        Canvas_Start_Honor_overseas::DownloadGame(apps_[index].link);
    else
        Canvas_Start_Honor::DownloadGame(apps_[index].link);
}

}  // namespace seaside
