#pragma once
// A finger wiggle of a hand picture made of two parts.
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenRef.h"

namespace seaside {

class HandCtrl : public sea::Component {
  public:
    sea::Ref<sea::Node> n0;
    sea::Ref<sea::Node> n1;
    sea::TweenRef tweener1;
    sea::TweenRef tweener2;
    float time = 0.1f;

    /// One wiggle: +/-5 degrees, then -/+3.
    void AnimPlay();
    /// Both parts back to 0 degrees.
    void AnimStop();
};

}  // namespace seaside
