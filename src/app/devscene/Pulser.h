#pragma once
#include "platform/core/Component.h"

namespace devscene {

/// Breathes its node's scale up and down with an endless yoyo tween from its first frame.
class Pulser : public sea::Component {
public:
    float scale = 1.2f;
    float seconds = 0.6f;
    std::string easing = "InOutSine";
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

}  // namespace devscene
