/*
 * Runs the optional trail and the named effects on two separate repeating timers, each after an
 * immediate first run. An interval of zero or less leaves just that first run.
 */
#include "effects/ParticleLabDriver.h"

#include "effects/ParticleManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace seaside {

void ParticleLabDriver::OnFirstFrame() {
    if (trail) {
        PlayTrail();
        if (trailInterval > 0) sea::Engine::Get().Invoke(*this, "PlayTrail", trailInterval, trailInterval);
    }
    if (names.empty()) return;
    ShowNext();
    if (interval > 0) sea::Engine::Get().Invoke(*this, "ShowNext", interval, interval);
}

void ParticleLabDriver::PlayTrail() {
    if (trail) trail->Play();
}

void ParticleLabDriver::ShowNext() {
    ParticleManager* manager = ParticleManager::Instance();
    if (!manager || names.empty()) {
        sea::Log::Error("ParticleLabDriver: no ParticleManager in the scene");
        return;
    }
    // The counter keeps growing and the remainder wraps it: with 3 names, the fourth call has
    // next_ at 3 and shows index 0 again.
    const size_t i = next_++ % names.size();
    const sea::Node* marker = i < markers.size() ? markers[i].Get() : nullptr;
    manager->Show(marker ? marker->Position() : GetNode().Position(), names[i]);
}

}  // namespace seaside
