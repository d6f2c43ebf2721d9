/*
 * Passes one registry through the static Register of each gathering prop, so a caller needs this
 * single function and none of the class headers.
 */
#include "levels/props/register_tools.h"

#include "levels/props/PaZiCtrl.h"
#include "levels/props/PaoCreater.h"
#include "levels/props/QianCtrl.h"
#include "levels/props/ShuiCaoCtrl.h"
#include "levels/props/SunCtrl.h"
#include "levels/props/WangCtrl.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterToolProps(sea::TypeRegistry& r) {
    PaZiCtrl::Register(r);
    QianCtrl::Register(r);
    WangCtrl::Register(r);
    PaoCreater::Register(r);
    SunCtrl::Register(r);
    ShuiCaoCtrl::Register(r);
}

}  // namespace seaside
