#pragma once
// Settings for a whole subtree: alpha multiplies into every group below (and every graphic
// drawn below); blocksRaycasts = false lets the pointer through the subtree (alpha 0 alone does
// not); interactable = false disables the widgets below. A group with ignoreParentGroups starts
// afresh from its own values.
#include "platform/core/Component.h"

namespace sea {

class TypeRegistry;
class Node;

class CanvasGroup : public Component {
  public:
    CanvasGroup() { SetRole(ComponentRole::CanvasGroup); }
    /// Registers the type and its scene fields (alpha, blocksRaycasts, interactable, ignoreParentGroups).
    static void Register(TypeRegistry& registry);

    /// The group's own alpha, 0..1.
    float Alpha() const { return alpha_; }
    /// Sets the alpha, clamped to 0..1.
    void SetAlpha(float a);
    /// False lets the pointer through the subtree.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    /// Takes effect on the next raycast.
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    /// False disables the widgets below.
    bool Interactable() const { return interactable_; }
    /// Widgets read it each time they are asked.
    void SetInteractable(bool on) { interactable_ = on; }
    /// True: the groups above have no say below this one.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    /// Takes effect on the next draw and raycast.
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// The product of the enabled groups' alphas at and above a node (up to one ignoring its parents).
    static float AlphaAt(const Node& node);
    /// False when an enabled group at or above the node (up to one ignoring its parents) does not block.
    static bool BlocksRaycastsAt(const Node& node);
    /// False when an enabled group at or above the node (up to one ignoring its parents) is not interactable.
    static bool InteractableAt(const Node& node);

  private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace sea
