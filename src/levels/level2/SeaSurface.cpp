/*
 * Answers a collider leaving the trigger with a particle effect at that collider's node, when a
 * particle manager exists, and with a sound in either case.
 */
#include "levels/level2/SeaSurface.h"

#include "core/MyPlaySound.h"
#include "effects/ParticleManager.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void SeaSurface::Register(sea::TypeRegistry& r) { r.Add<SeaSurface, sea::Component>("SeaSurface"); }

void SeaSurface::OnTriggerExit(sea::Collider2D& other) {
    if (ParticleManager* pm = ParticleManager::Instance())
        pm->Show(other.GetNode().Position(), "WaterFlower", nullptr, true);
    MyPlaySound::Play("rushui_shuihua");
}

}  // namespace seaside
