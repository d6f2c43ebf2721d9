/*
 * Binds the two public fields to the names under which scene data can fill them.
 */
#include "levels/props/SunCtrl.h"

#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void SunCtrl::Register(sea::TypeRegistry& r) {
    r.Add<SunCtrl, sea::Component>("SunCtrl")
        .Field("laugh", &SunCtrl::laugh)
        .Field("soundName", &SunCtrl::soundName);
}

}  // namespace seaside
