/*
 * Adds speed times frame time to the z angle each tick: 90 over 0.02 s gives 1.8 degrees.
 */
#include "app/devscene/Spinner.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace devscene {

void Spinner::OnTick() {
    sea::Node& n = GetNode();
    sea::Vec3 e = n.LocalEuler();
    e.z += degreesPerSecond * sea::Engine::Get().Time().DeltaTime();
    n.SetLocalEuler(e);
}

}  // namespace devscene
