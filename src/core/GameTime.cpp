/*
 * Goes through TryGet so that asking for the time without a running engine gives 0, and narrows
 * the engine's clock to float.
 */
#include "core/GameTime.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace seaside {

float GameTime() {
    sea::Engine* engine = sea::Engine::TryGet();
    if (!engine) {
        sea::Log::Error("GameTime: no engine is running; time reads 0");
        return 0;
    }
    return float(engine->Time().Time());
}

}  // namespace seaside
