#pragma once
// An entry point for a group of trails that scene data calls; it starts nothing itself.
#include "platform/core/Node.h"

namespace seaside {

class STypeParticleArray : public sea::Component {
  public:
    /// Does nothing.
    void Play();
    /// Does nothing.
    void Play(sea::Node* target);
};

}  // namespace seaside
