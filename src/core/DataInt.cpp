/*
 * Registers two plain integers under their field names, so that scene data can fill them.
 */
#include "core/DataInt.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void DataInt::Register(sea::TypeRegistry& r) {
    r.Add<DataInt, sea::Component>("DataInt")
        .Field("intValue1", &DataInt::intValue1)
        .Field("intValue2", &DataInt::intValue2);
}

}  // namespace seaside
