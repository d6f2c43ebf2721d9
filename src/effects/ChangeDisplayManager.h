#pragma once
// A display with several looks (the children of its content node) that shows the one whose name
// matches the item dropped on it, or the name it is given. Every change can be repeated on an
// associated display.
#include <string>
#include <vector>

#include "core/SceneEvents.h"
#include "interaction/DragItemAnimLauncher.h"
#include "platform/scene/SceneEvent.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class ChangeDisplayManager : public DragItemAnimLauncher {
  public:
    /// Registers the type with its fields and operations (after DragItemAnimLauncher).
    static void Register(sea::TypeRegistry& r);

    /// The node whose children are the looks; the own node by default.
    sea::Ref<sea::Node> content;
    /// Another display that repeats every change (a loop of associations is cut where it closes).
    sea::Ref<ChangeDisplayManager> Association;
    /// Raised at the start of every change.
    sea::SceneEvent changeDisplayEvent;
    /// Shown when a change by name is given the empty name.
    sea::Ref<sea::Node> defSelected;
    /// Scene data's sound and effects for a change; the behaviour does not use them.
    std::string soundName = "换装";
    std::string particle1;
    std::string particle2;
    /// Raised with the dropping node before a delayed change.
    NodeEvent animEvent;
    /// When above 0, a change caused by a drop waits this long.
    float animTime = -1;

    /// Defaults the content to the own node.
    void OnCreated() override;
    /// Listens to the node's trigger relay, if it has one.
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Shows the look named by the node's name tag (NodeInfo); the others go transparent but stay
    /// active. A node without a tag, or a name no look carries, changes nothing here.
    void ChangeDisplay(sea::Node* go);
    void ChangeDisplay(sea::Node* go, bool ShowParticle);
    /// The same with a given name.
    void ChangeDisplay(const std::string& goName, bool ShowParticle);
    /// Shows the named look and deactivates the others; the empty name shows defSelected.
    void ChangeDisplayWithName(const std::string& goName, bool ShowParticle);
    /// ChangeDisplayWithName from scene data and messages.
    void ChangeDisplayWithName(const std::string& goName) { ChangeDisplayWithName(goName, true); }
    /// The name of the look shown now ("" when none).
    std::string GetActiveName() const;
    /// The look shown now, or nullptr.
    sea::Node* GetActiveGO() const;
    /// A drag item reached this display: the guide ends, the item goes home, its look is shown.
    void AnimPlay(sea::Node* targetGO) override;

  private:
    // One display of the chain, then its association; a null name changes no look.
    void Apply(const std::string* name, std::vector<const ChangeDisplayManager*>& seen);
    void ApplyWithName(const std::string& name, std::vector<const ChangeDisplayManager*>& seen);
    int listener_ = 0;
};

}  // namespace seaside
