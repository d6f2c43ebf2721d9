#pragma once
#include "platform/core/Component.h"

namespace devscene {

/// Turns its node about z at a steady speed (degrees per second of game time).
class Spinner : public sea::Component {
public:
    float degreesPerSecond = 90;
    void OnTick() override;
};

}  // namespace devscene
