/*
 * Asks the engine for a gate; without an engine there is none.
 */
#include "ads/BannerGate.h"

#include "platform/core/Engine.h"

namespace seaside {

BannerGate* BannerGate::Find() {
    sea::Engine* e = sea::Engine::TryGet();
    return e ? e->FindComponent<BannerGate>() : nullptr;
}

}  // namespace seaside
