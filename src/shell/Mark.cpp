/*
 * Registers the type under its name with no fields or operations.
 */
#include "shell/Mark.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void Mark::Register(sea::TypeRegistry& r) {
    r.Add<Mark, sea::Component>("Mark");
}

}  // namespace seaside
