#pragma once
// Smoke that clears while the child works on it: each call of ValueAdd more than 0.1 s after
// the last accepted one adds 0.1; at 1 (the tenth) the smoke effects go off and both finish
// messages are sent, and again on every accepted call after that.
#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class YanHuoCtrl : public sea::Component {
  public:
    /// Seconds that must pass between two accepted calls, at the least.
    static constexpr float kInterval = 0.1f;

    /// Progress; a 32-bit float so that ten steps of 0.1 reach 1.
    float value = 0;
    /// Game time of the last accepted call.
    float lastTime = 0;
    sea::Ref<sea::Node> effect;
    sea::Ref<sea::Node> effect2;
    MyMessage finishMessage;
    MyMessage finishMessage2;

    /// One unit of work on the smoke.
    void ValueAdd();

    /// Registers the type, its fields and its operation.
    static void Register(sea::TypeRegistry& r);
};

}  // namespace seaside
