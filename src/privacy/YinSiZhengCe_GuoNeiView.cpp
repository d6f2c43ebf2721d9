/*
 * Runs the domestic policy viewer and hands out its single shared instance. Show opens the display
 * node and calls GetData, whose answer callback picks the policy text out of the JSON and passes
 * it to ShowItem for cleaning and placing. ShowItem here takes plain policy text, so an answer is
 * read and rejected in the callback, before ShowItem is reached. The shared instance_ is filled
 * when a viewer is created or first looked up, and cleared when that same viewer is destroyed.
 */
#include "privacy/YinSiZhengCe_GuoNeiView.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "privacy/PrivacyTextCleaner.h"
#include "promotion/HttpPostAndGet.h"
#include "promotion/PromoRequests.h"

namespace seaside {

void YinSiZhengCe_GuoNeiView::Register(sea::TypeRegistry& r) {
    r.Add<YinSiZhengCe_GuoNeiView, PrivacyTextView>("YinSiZhengCe_GuoNeiView")
        .Field("displayView", &YinSiZhengCe_GuoNeiView::displayView)
        .Field("finEvent", &YinSiZhengCe_GuoNeiView::finEvent)
        .Field("outPos", &YinSiZhengCe_GuoNeiView::outPos)
        .Field("centerPos", &YinSiZhengCe_GuoNeiView::centerPos)
        .Method("Show", &YinSiZhengCe_GuoNeiView::Show)
        .Method("GetData", &YinSiZhengCe_GuoNeiView::GetData)
        .Method("ShowItem", &YinSiZhengCe_GuoNeiView::ShowItem)
        .Method("Finish", &YinSiZhengCe_GuoNeiView::Finish);
}

// Tries the stored instance first, unless it is being destroyed, then a search through the engine,
// then a fresh root node. The result is null when there is no engine, so callers must check it.
YinSiZhengCe_GuoNeiView* YinSiZhengCe_GuoNeiView::Instance() {
    if (auto* v = instance_.Get(); v && !v->IsDestroying()) return v;
    sea::Engine* e = sea::Engine::TryGet();
    if (!e) return nullptr;
    if (auto* found = e->FindComponent<YinSiZhengCe_GuoNeiView>()) return (instance_ = found).Get();
    // With no active scene the new node goes into the persistent scene instead.
    sea::Scene* scene = e->ActiveScene() ? e->ActiveScene() : &e->PersistentScene();
    return (instance_ = scene->CreateRoot("(singleton) YinSiZhengCe_GuoNeiView")->AddComponent<YinSiZhengCe_GuoNeiView>())
        .Get();
}

void YinSiZhengCe_GuoNeiView::OnCreated() {
    // The base call may switch this node off on the other kind's build; the registration below
    // happens either way.
    PrivacyTextView::OnCreated();
    if (!instance_.Get()) instance_ = this;
}

void YinSiZhengCe_GuoNeiView::OnDestroyed() {
    // A second viewer that never became the instance must not clear the reference to the first.
    if (instance_.Get() == this) instance_.Reset();
}

void YinSiZhengCe_GuoNeiView::OnFirstFrame() {
    sea::Ref<YinSiZhengCe_GuoNeiView> self(this);
    if (sea::Button* b = showBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* v = self.Get()) v->Show();
        });
    if (sea::Button* b = closeBtn.Get())
        b->onClick.AddListener([self] {
            if (auto* v = self.Get(); v && v->displayView.Get()) v->displayView.Get()->SetActive(false);
        });
    if (sea::Node* d = displayView.Get()) d->SetActive(false);
}

void YinSiZhengCe_GuoNeiView::Show() {
    // A bare viewer made on first use has no display: it only fetches.
    if (sea::Node* d = displayView.Get()) d->SetActive(true);
    GetData();
}

void YinSiZhengCe_GuoNeiView::GetData() {
    SetWaiting(true);
    sea::Ref<YinSiZhengCe_GuoNeiView> self(this);
    HttpPostAndGet::HttpGet(PromoRequests::DomesticUrl(PromoRequests::kDomesticPrivacyPath), "", GetHandle(),
                            [self](const std::string& text) {
                                YinSiZhengCe_GuoNeiView* v = self.Get();
                                if (!v) return;
                                std::string why;
                                const std::optional<std::string> content =
                                    PromoRequests::AcceptedDataText(text, true, "p_content", why);
                                if (!content) {
                                    sea::Log::Info("获取数据失败");
                                    sea::Log::Warning("ADS domestic privacy policy: " + why);
                                    v->ShowFetchFailed();
                                    return;
                                }
                                v->ShowItem(*content);
                            });
}

void YinSiZhengCe_GuoNeiView::ShowItem(const std::string& dataStr) {
    SetWaiting(false);
    const std::string text = PrivacyTextCleaner::Domestic(dataStr);
    sea::Log::Info(text);
    // The delay follows the time scale: at scale 1 it is 0.1, at 0.5 it is 0.05.
    ApplyText(text, 0.1f * sea::Engine::Get().Time().TimeScale());
}

}  // namespace seaside
