/*
 * Registers NodeInfo with one field and one method under the string names by which they are looked
 * up.
 */
#include "core/register_geometry.h"

#include "core/NodeInfo.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterGeometry(sea::TypeRegistry& r) {
    r.Add<NodeInfo, sea::Component>("NodeInfo")
        .Field("valueName", &NodeInfo::valueName)
        .Method("EditorInitWithSelf", &NodeInfo::EditorInitWithSelf);
}

}  // namespace seaside
