/*
 * Picks a random target orientation at a fixed interval while every tick turns the node part of
 * the way towards it. The two sides share only rotTarget.
 */
#include "effects/PL_RandomRotate.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace seaside {

void PL_RandomRotate::OnFirstFrame() {
    randomRot();
    if (rotateEverySecond > 0)
        sea::Engine::Get().Invoke(*this, "randomRot", rotateEverySecond, rotateEverySecond);
    else
        sea::Log::Error("PL_RandomRotate on '" + GetNode().Path() + "': rotateEverySecond must be positive");
}

void PL_RandomRotate::OnTick() {
    sea::Node& node = GetNode();
    // The factor applies to the angle still left, so the turn slows down near the target: frames
    // of 0.02 s cover 2% each, about 64% after one second.
    node.SetRotation(sea::Quat::Slerp(node.Rotation(), rotTarget, sea::Engine::Get().Time().DeltaTime()));
}

void PL_RandomRotate::randomRot() {
    // Uniform over all orientations: three uniform numbers mapped onto the unit 4-sphere.
    auto& rng = sea::Engine::Get().Rng();
    const float u1 = rng.Value(), u2 = rng.Value(), u3 = rng.Value();
    // The squares of a and b add up to 1, so the quaternion has unit length without normalizing.
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    const float tau = 2 * std::numbers::pi_v<float>;
    rotTarget = sea::Quat{a * std::sin(tau * u2), a * std::cos(tau * u2), b * std::sin(tau * u3),
                          b * std::cos(tau * u3)};
}

}  // namespace seaside
