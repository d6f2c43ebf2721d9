/*
 * Queues the node's destruction by method name through the engine, `time` seconds after the first
 * frame.
 */
#include "core/DestroyByTime.h"

#include "platform/core/Engine.h"

namespace seaside {

void DestroyByTime::OnFirstFrame() {
    sea::Engine::Get().Invoke(*this, "DestorySelf", time);
}

void DestroyByTime::DestorySelf() {
    sea::Engine::Get().Destroy(GetNode());
}

}  // namespace seaside
