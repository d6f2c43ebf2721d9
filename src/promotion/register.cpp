#include "promotion/register.h"

#include "platform/reflect/TypeRegistry.h"
#include "promotion/DownloadCachesMgr.h"

namespace seaside {

void RegisterPromotion(sea::TypeRegistry& r) {
    DownloadCachesMgr::Register(r);
}

}  // namespace seaside
