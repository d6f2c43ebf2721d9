/*
 * Adds the third level's components to the type registry through each class's own Register.
 */
#include "levels/level3/register_level3.h"

#include "levels/level3/Lv3BuildGuide.h"
#include "levels/level3/Lv3_1Manager.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterLevel3(sea::TypeRegistry& r) {
    Lv3_1Manager::Register(r);
    Lv3BuildGuide::Register(r);
}

}  // namespace seaside
