#pragma once
// A component belongs to one node. Behaviour hooks are empty virtuals; only components
// whose OnTick / OnLateTick is overridden stay in the tick lists (the base versions
// report themselves unused on their first call).
#include <cstdint>
#include <string>

#include "platform/core/Object.h"

namespace sea {

class Node;
class TypeInfo;
struct PointerEventData;
class Collider2D;

/// The kinds of engine component that per-frame walks (drawing, hit testing, canvas lookups)
/// recognise by a tag instead of a cast.
enum class ComponentRole : uint8_t { None, Renderable, Canvas, CanvasGroup, RectMask };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The owning node; always valid while the component exists.
    Node& GetNode() const { return *node_; }
    /// The reflected type, when the component was made through the type registry or registered.
    const TypeInfo* Type() const;
    /// Type name for messages and errors.
    std::string TypeName() const;

    /// The enabled flag as set (independent of the node's activity).
    bool Enabled() const { return enabled_; }
    /// Enables or disables; calls OnEnabled / OnDisabled when the effective state changes.
    void SetEnabled(bool enabled);
    /// Enabled, node active in the hierarchy, and created: the state in which it ticks.
    bool IsActiveAndEnabled() const { return live_; }
    bool HasStarted() const { return started_; }

    // Lifecycle hooks. Their order is pinned by tests:
    //   OnCreated    once, when added (if the node is active in the hierarchy) or at the node's
    //                first activation. Other components of the node may not exist yet when a
    //                scene is being built; fields set from scene data are already set.
    //   OnEnabled    each time the component becomes active and enabled (after OnCreated).
    //   OnFirstFrame once, at the first-frame step of the next frame, before its first tick.
    //   OnTick / OnLateTick  each frame while active and enabled.
    //   OnDisabled   each time it stops being active and enabled (also before destruction).
    //   OnDestroyed  once, when destroyed, if OnCreated ran.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnTick() { tickUnused_ = true; }
    virtual void OnLateTick() { lateTickUnused_ = true; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // Pointer hooks, called by the event system on the node's components.
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    /// Which pointer hooks this component handles; the event system only targets handlers.
    virtual unsigned PointerHandlerMask() const { return 0; }

    // Trigger hooks: both nodes of a contact are told.
    virtual void OnTriggerEnter(Collider2D&) {}
    virtual void OnTriggerExit(Collider2D&) {}

    /// Whether a scene copy of this component should copy it (false for engine-internal ones).
    virtual bool Copyable() const { return true; }

    /// The engine kind this component is, for walks that must not cast (None for most).
    ComponentRole Role() const { return role_; }

protected:
    /// Called once by the constructor of each tagged engine type.
    void SetRole(ComponentRole role) { role_ = role; }

private:
    friend class Node;
    friend class Engine;
    friend class TypeRegistry;
    friend class TypeInfo;
    friend class SceneLoader;
    friend class NodeCopier;
    Node* node_ = nullptr;                // owner; the node outlives its components
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;                   // OnEnabled called and not yet OnDisabled
    bool started_ = false;
    bool firstFrameQueued_ = false;
    bool tickUnused_ = false;
    bool lateTickUnused_ = false;
    ComponentRole role_ = ComponentRole::None;
    int tickSlot_ = -1;                   // index in the engine's tick list, -1 when not in it
    int lateTickSlot_ = -1;
};

/// Bits of Component::PointerHandlerMask.
namespace PointerHandler {
inline constexpr unsigned Down = 1, Up = 2, Click = 4, Enter = 8, Exit = 16, BeginDrag = 32, Drag = 64,
                          EndDrag = 128;
}

}  // namespace sea
