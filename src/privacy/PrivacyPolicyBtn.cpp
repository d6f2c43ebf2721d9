/*
 * Connects the node's button to Click, which picks a page address by company and hands it to the
 * app services to open. The company and addresses are read at each click, so later changes to them
 * count.
 */
#include "privacy/PrivacyPolicyBtn.h"

#include "ads/MyADManager.h"
#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/AppServices.h"
#include "platform/widgets/Button.h"
#include "promotion/PromotionServers.h"

namespace seaside {

void PrivacyPolicyBtn::Register(sea::TypeRegistry& r) {
    r.Add<PrivacyPolicyBtn, sea::Component>("PrivacyPolicyBtn").Method("Click", &PrivacyPolicyBtn::Click);
}

void PrivacyPolicyBtn::OnFirstFrame() {
    // The listener holds a reference that it checks, because the button may call it after this
    // component is gone.
    sea::Ref<PrivacyPolicyBtn> self(this);
    if (auto* b = GetNode().GetComponent<sea::Button>())
        b->onClick.AddListener([self] {
            if (auto* me = self.Get()) me->Click();
        });
}

void PrivacyPolicyBtn::Click() {
    const PromotionServers& servers = PromotionServers::Current();
    MyADManager* ads = MyADManager::Instance.Get();
    // Without an ad manager the click still opens a page, that of this default company.
    const CompanyType company = ads ? ads->companyType : CompanyType::Pelloro;
    std::string page;
    switch (company) {
        case CompanyType::Brisolt: page = servers.privacyBrisolt; break;
        case CompanyType::Pelloro: page = servers.privacyPelloro; break;
        case CompanyType::Tovaly: page = servers.privacyTovaly; break;
        case CompanyType::all: break;
    }
    sea::AppServices::Instance().OpenURL(page);
}

}  // namespace seaside
