#pragma once
// The panel that closes a level (or one part of it): Victory() shows the node's ViewDisplay with
// the victory sound and particles; its button calls ToMap().
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace sea {
class Node;
class TypeRegistry;
}  // namespace sea

namespace seaside {

class VictoryView : public sea::Component {
  public:
    /// Nodes with particle effects, active only while the panel is up.
    std::vector<sea::Ref<sea::Node>> particles;

    /// The victory view created last; empty once it is destroyed.
    static inline sea::Ref<VictoryView> Instance;

    /// Registers as Instance.
    void OnCreated() override;
    /// Deactivates the particles.
    void OnFirstFrame() override;
    /// Shows the panel, plays "成功通关" and activates the particles.
    void Victory();
    /// Hides the panel, stops "成功通关" and deactivates the particles.
    void Stop();
    /// Loads "Map" through the scene loader.
    void ToMap();
    /// Plays "成功通关".
    void PlaySound();

    /// Registers the type, its field and its operations.
    static void Register(sea::TypeRegistry& r);

  private:
    void SetParticlesActive(bool active);
};

}  // namespace seaside
