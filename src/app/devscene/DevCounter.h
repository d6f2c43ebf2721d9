#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Text;
}

namespace devscene {

/// Counts button presses and shows slider values on a label; logs each change, so that a
/// replay's trace shows what the player did.
class DevCounter : public sea::Component {
public:
    sea::Ref<sea::Text> label;
    int presses = 0;
    float value = 0;
    void Add();
    void ShowValue(float v);

private:
    void Refresh();
};

}  // namespace devscene
