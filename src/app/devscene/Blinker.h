#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace devscene {

/// A routine that shows and hides a target node in turn and logs each change.
class Blinker : public sea::Component {
public:
    sea::Ref<sea::Node> target;
    float interval = 1;
    int blinks = 0;
    void OnFirstFrame() override;

private:
    sea::Routine Blink();
};

}  // namespace devscene
