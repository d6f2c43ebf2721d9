/*
 * Registers the component's id and dress type by name, so that scene data can fill them.
 */
#include "DressUpSystem/DressUpItemInfo.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void DressUpItemInfo::Register(sea::TypeRegistry& r) {
    r.Add<DressUpItemInfo, sea::Component>("DressUpItemInfo")
        .Field("id", &DressUpItemInfo::id)
        .Field("dressType", &DressUpItemInfo::dressType);
}

}  // namespace seaside
