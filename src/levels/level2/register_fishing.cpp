/*
 * Adds the "Fish" physics layer and then lets seven component classes describe themselves to the
 * type registry. Each class keeps its keys in its own static Register, so a new fishing component
 * needs one more call here.
 */
#include "levels/level2/register_fishing.h"

#include "levels/level2/FishMove.h"
#include "levels/level2/FishingCtrl.h"
#include "levels/level2/Lv2BGCtrl.h"
#include "levels/level2/Lv2GameManager.h"
#include "levels/level2/Lv2ItemChange.h"
#include "levels/level2/Lv2StarMove.h"
#include "levels/level2/SeaSurface.h"
#include "platform/physics/Layers.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterLevel2Fishing(sea::TypeRegistry& r) {
    // The fish colliders the hook looks for; scene data names it.
    sea::Layers::Add("Fish");
    Lv2GameManager::Register(r);
    FishingCtrl::Register(r);
    FishMove::Register(r);
    SeaSurface::Register(r);
    Lv2ItemChange::Register(r);
    Lv2BGCtrl::Register(r);
    Lv2StarMove::Register(r);
}

}  // namespace seaside
