#pragma once
// A fish piece that flies to its place on the skewer and vanishes.
#include "core/MyMessage.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
}

namespace seaside {

class ChuanFishMove : public sea::Component {
  public:
    /// Where the piece flies to (its world position).
    sea::Ref<sea::Node> targetPos;
    /// Sent when the piece arrives.
    MyMessage finishMessage;

    /// Flies to targetPos over 0.8 s; on arrival fades out over 0.2 s and sends finishMessage.
    void Move();
};

}  // namespace seaside
