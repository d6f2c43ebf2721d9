#pragma once
// The drop reaction of a target that something is poured into: the dropped item slides to
// movePos and hides while the pouring animation plays with its sound, displayItem fades in,
// the displayGOArray nodes are told "Play" and the hidden items fade out; after `time` seconds
// the item shows again and goes home (or carries on).
#include <string>
#include <vector>

#include "interaction/DragItemAnimLauncher.h"
#include "platform/core/Node.h"

namespace sea {
class ParticleSystem;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class DragItem;

class PourOutAnim : public DragItemAnimLauncher {
  public:
    /// Seconds the dropped item slides to movePos.
    static constexpr float kSlideSeconds = 0.2f;

    /// Where the dropped item pours from.
    sea::Ref<sea::Node> movePos;
    /// The pouring animation, hidden until a drop.
    sea::Ref<sea::Node> animTran;
    /// Not used by the reaction.
    sea::Ref<sea::ParticleSystem> liZi;
    std::string soundName = "倒面粉";
    /// Faded in while pouring.
    sea::Ref<sea::Node> displayItem;
    /// Told "Play" when the pouring starts.
    std::vector<sea::Ref<sea::Node>> displayGOArray;
    /// Faded out while pouring.
    sea::Ref<sea::Node> hideItem;
    std::vector<sea::Ref<sea::Node>> hideItemArray;
    /// Seconds of pouring.
    float time = 2;
    /// The item goes home after pouring; otherwise it can be carried on.
    bool isBackHome = true;
    /// The item being poured.
    sea::Ref<DragItem> dragItem;

    /// Hides the pouring animation.
    void OnFirstFrame() override;
    /// The pouring, with the dropped item's node.
    void AnimPlay(sea::Node* targetGO) override;

    /// Registers the type, its fields and its operation.
    static void Register(sea::TypeRegistry& r);

  private:
    void Pour(sea::Node* item);
    void PourEnd(sea::Node* item);
};

}  // namespace seaside
