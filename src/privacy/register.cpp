/*
 * Hands the registry to the Register method of each privacy component; a new component needs its
 * own line here.
 */
#include "privacy/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "privacy/PrivacyPolicyBtn.h"
#include "privacy/PrivacyPolicyView.h"
#include "privacy/PrivacyTextView.h"
#include "privacy/YinSiViewOpenBtn.h"
#include "privacy/YinSiZhengCeView.h"
#include "privacy/YinSiZhengCe_GuoNeiView.h"

namespace seaside {

void RegisterPrivacy(sea::TypeRegistry& r) {
    PrivacyPolicyView::Register(r);
    PrivacyPolicyBtn::Register(r);
    YinSiViewOpenBtn::Register(r);
    // The base goes in before the two viewers that name it as their parent.
    PrivacyTextView::Register(r);
    YinSiZhengCeView::Register(r);
    YinSiZhengCe_GuoNeiView::Register(r);
}

}  // namespace seaside
