/*
 * Hands one registry to the Register function of each promotion component in turn, so that a
 * single call makes the whole group known to it.
 */
#include "promotion/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "promotion/Canvas_Start_Honor.h"
#include "promotion/Canvas_Start_Honor_overseas.h"
#include "promotion/DownloadCachesMgr.h"
#include "promotion/PromoControllerBase.h"
#include "promotion/PromotedAppsPanel.h"

namespace seaside {

void RegisterPromotion(sea::TypeRegistry& r) {
    DownloadCachesMgr::Register(r);
    PromoControllerBase::Register(r);
    Canvas_Start_Honor::Register(r);
    Canvas_Start_Honor_overseas::Register(r);
    PromotedAppsPanel::Register(r);
}

}  // namespace seaside
