#pragma once
// Developer scene driver: shows every named effect in turn at its own marker, over and over.
#include <string>
#include <vector>

#include "effects/STypeParticle.h"
#include "platform/core/Node.h"

namespace seaside {

class ParticleLabDriver : public sea::Component {
  public:
    /// Effect names, shown in this order.
    std::vector<std::string> names;
    /// Where each effect appears (same order as names).
    std::vector<sea::Ref<sea::Node>> markers;
    /// Seconds between two effects.
    float interval = 0.8f;
    /// A trail replayed every trailInterval seconds; optional.
    sea::Ref<STypeParticle> trail;
    float trailInterval = 5.0f;

    /// Starts the round on the first frame.
    void OnFirstFrame() override;
    /// Shows the next effect through the scene's ParticleManager.
    void ShowNext();
    /// Plays the trail again.
    void PlayTrail();

  private:
    size_t next_ = 0;
};

}  // namespace seaside
