/*
 * Runs the overseas policy viewer from the opening click to the placed text. Show reports the
 * opening, shows the view and calls GetData, which posts the request and hands the answer's body
 * to ShowItem; that method either cleans and places the text or reports the failure. GetData
 * switches the loading indicator on and ShowItem switches it off on both of its outcomes.
 * Callbacks hold a Ref and check it before use, because a timer or an answer can arrive after the
 * viewer is gone.
 */
#include "privacy/YinSiZhengCeView.h"

#include <optional>

#include "ads/MyADManager.h"
#include "core/DeferredCall.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "privacy/PrivacyTextCleaner.h"
#include "promotion/Canvas_Start_Honor_overseas.h"
#include "promotion/HttpPostAndGet.h"
#include "promotion/PromoRequests.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

void YinSiZhengCeView::Register(sea::TypeRegistry& r) {
    r.Add<YinSiZhengCeView, PrivacyTextView>("YinSiZhengCeView")
        .Method("Show", &YinSiZhengCeView::Show)
        .Method("GetData", &YinSiZhengCeView::GetData)
        .Method("ShowItem", &YinSiZhengCeView::ShowItem);
}

void YinSiZhengCeView::OnFirstFrame() {
    sea::Ref<YinSiZhengCeView> self(this);
    if (sea::Button* b = showBtn.Get())
        b->onClick.AddListener([self] {
            if (YinSiZhengCeView* v = self.Get()) v->Show();
        });
    if (sea::Button* b = closeBtn.Get())
        b->onClick.AddListener([self] {
            YinSiZhengCeView* v = self.Get();
            if (!v) return;
            // The two delays nest: 0.25 until the view hides, then 0.5 more until the banner is
            // asked for, 0.75 in total.
            DeferredCall::Run(0.25f, *v, [self] {
                YinSiZhengCeView* me = self.Get();
                if (!me) return;
                if (auto* view = me->GetNode().GetComponent<ViewItemDisplay>()) view->Hide();
                DeferredCall::Run(0.5f, *me, [] {
                    if (auto* c = Canvas_Start_Honor_overseas::Instance()) c->ShowBanner();
                });
            });
        });
}

void YinSiZhengCeView::Show() {
    Canvas_Start_Honor_overseas::StaticProtocol();
    if (auto* view = GetNode().GetComponent<ViewItemDisplay>()) view->Show();
    GetData();
    MyADManager::StaticHideBanner();
}

void YinSiZhengCeView::GetData() {
    SetWaiting(true);
    MyADManager* ads = MyADManager::Instance.Get();
    // Without an ad manager the company cannot be compared, and the second endpoint is used.
    const IntlEndpoint endpoint = ads && ads->companyType == CompanyType::Tovaly ? IntlEndpoint::ProtocolTovaly
                                                                                 : IntlEndpoint::ProtocolPelloro;
    PromoIdentity who;
    // The country is the one identity field filled here; the others keep their defaults.
    who.country = Canvas_Start_Honor_overseas::StaticGetCountry();
    sea::Ref<YinSiZhengCeView> self(this);
    HttpPostAndGet::HttpPost(PromoRequests::InternationalUrl(endpoint), PromoRequests::Fields(endpoint, who),
                             GetHandle(), [self](const sea::HttpResult& r) {
                                 // Error and status are logged but decide nothing here; the body
                                 // goes on to ShowItem, which accepts or rejects it.
                                 sea::Log::Info(r.error);
                                 sea::Log::Info(std::to_string(r.status));
                                 sea::Log::Info(r.body);
                                 // Applied even when the viewer was closed meanwhile.
                                 if (YinSiZhengCeView* v = self.Get()) v->ShowItem(r.body);
                             });
}

void YinSiZhengCeView::ShowItem(const std::string& jsonValue) {
    SetWaiting(false);
    std::string why;
    const std::optional<std::string> text = PromoRequests::AcceptedDataText(jsonValue, false, "content", why);
    if (!text) {
        sea::Log::Info("获取数据失败");
        sea::Log::Warning("ADS privacy policy: " + why);
        ShowFetchFailed();
        return;
    }
    ApplyText(PrivacyTextCleaner::Overseas(*text), 0.1f);
}

}  // namespace seaside
