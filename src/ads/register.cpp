/*
 * Passes the registry to each ad component in turn so that it adds its own type; a new ad
 * component needs a line here.
 */
#include "ads/register.h"

#include "ads/MissRewardView.h"
#include "ads/MyADBannerManager.h"
#include "ads/MyADManager.h"
#include "ads/NativeADLoadAnim.h"
#include "ads/NativeContinueBtn.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterAds(sea::TypeRegistry& r) {
    MyADManager::Register(r);
    MyADBannerManager::Register(r);
    MissRewardView::Register(r);
    NativeADLoadAnim::Register(r);
    NativeContinueBtn::Register(r);
}

}  // namespace seaside
