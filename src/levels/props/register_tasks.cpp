/*
 * Gathers the registration of the task props in one call by passing the same registry to the
 * static Register of each class.
 */
#include "levels/props/register_tasks.h"

#include "levels/props/CutOpen.h"
#include "levels/props/HaiLaJiItem.h"
#include "levels/props/JiaoMoCtrl.h"
#include "levels/props/JianDaoCtrl.h"
#include "levels/props/LaJiPack.h"
#include "levels/props/LaJiPackManager.h"
#include "levels/props/PourOutAnim.h"
#include "levels/props/SaoBaAnim.h"
#include "levels/props/YanHuoCtrl.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

// A new task prop needs both its include above and a call here; the include alone does not
// register its type.
void RegisterTaskProps(sea::TypeRegistry& r) {
    JianDaoCtrl::Register(r);
    CutOpen::Register(r);
    PourOutAnim::Register(r);
    JiaoMoCtrl::Register(r);
    SaoBaAnim::Register(r);
    YanHuoCtrl::Register(r);
    LaJiPack::Register(r);
    LaJiPackManager::Register(r);
    HaiLaJiItem::Register(r);
}

}  // namespace seaside
