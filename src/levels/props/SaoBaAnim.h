#pragma once
// The drop reaction of litter swept with a broom: the broom goes into the swing slot and sweeps
// four times (a swish and a puff of dust each), the litter fades away, the dustpan slides to its
// place and the slot travels; two seconds in the broom is let go (home once nothing is left).
#include <vector>

#include "interaction/DragItemAnimLauncher.h"
#include "platform/core/Node.h"

namespace sea {
class ParticleSystem;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class SaoBaAnim : public DragItemAnimLauncher {
  public:
    /// Seconds the broom glides into the slot.
    static constexpr float kSlideSeconds = 0.2f;
    /// Seconds from the start of the sweeping to the broom's release.
    static constexpr float kSweepSeconds = 2.0f;

    /// The dustpan, optional.
    sea::Ref<sea::Node> boQi;
    sea::Ref<sea::Node> boQiPos;
    /// Holds and swings the broom.
    sea::Ref<sea::Node> saoBaRotateSlot;
    /// Where the slot travels while sweeping, optional.
    sea::Ref<sea::Node> saoBaPos;
    /// Dust puffed at each swing.
    sea::Ref<sea::ParticleSystem> saoBaLiZi;
    /// The litter that is swept away.
    std::vector<sea::Ref<sea::Node>> lajiArray;
    /// Hide the scene's main panel while sweeping.
    bool IsHideUIView = false;

    /// The sweeping, with the broom's node.
    void AnimPlay(sea::Node* targetGO) override;
    /// One swing: to 15 degrees over 0.25 s, then a swish, back over 0.25 s, and dust.
    void RotateOneTime();
    /// Fades every given node out over 1 s.
    static void HideGarbage(const std::vector<sea::Ref<sea::Node>>& transforms);

    /// Registers the type, its fields and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    void Sweep(const sea::Ref<sea::Node>& broom);
};

}  // namespace seaside
