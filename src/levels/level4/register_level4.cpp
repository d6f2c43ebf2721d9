/*
 * Passes the registry to the Register function of eight level components, so that scene data can
 * set their fields and calls by name can find their methods; a new component of this level needs
 * its own line here.
 */
#include "levels/level4/register_level4.h"

#include "levels/level4/HuoChai.h"
#include "levels/level4/HuoChaiCtrl.h"
#include "levels/level4/HuoChaiHeCtrl.h"
#include "levels/level4/Lv4GameManager.h"
#include "levels/level4/Lv4_2GameManager.h"
#include "levels/level4/XinHaoDan2Ctrl.h"
#include "levels/level4/XinHaoDanCtrl.h"
#include "levels/level4/XinHaoDanTeach.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterLevel4(sea::TypeRegistry& r) {
    Lv4GameManager::Register(r);
    Lv4_2GameManager::Register(r);
    XinHaoDanCtrl::Register(r);
    XinHaoDan2Ctrl::Register(r);
    XinHaoDanTeach::Register(r);
    HuoChaiHeCtrl::Register(r);
    HuoChaiCtrl::Register(r);
    HuoChai::Register(r);
}

}  // namespace seaside
