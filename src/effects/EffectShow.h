#pragma once
// Holds an effect template for scene data; showing is left to other components.
#include <string>

#include "platform/core/Node.h"

namespace seaside {

class EffectShow : public sea::Component {
  public:
    /// Resource path of the effect template.
    std::string effectTemplate;

    /// Does nothing.
    void Show();
};

}  // namespace seaside
