#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport (the node's own
// rectangle when none is set) along the enabled axes. Past the content's edges the movement is
// free (unrestricted), resisted and sprung back (elastic) or stopped (clamped); a released
// drag keeps its speed and slows down (inertia). The normalized position is 0..1 per axis
// (0 = left / bottom) and may leave that range while overscrolled. Scrollbars follow the
// position and move it when dragged. The viewport clips the content through a rectangle mask.
// Every change of position raises onValueChanged(normalized position) in the late tick.
#include "platform/core/Component.h"
#include "platform/input/PotentialDragHandler.h"
#include "platform/input/ScrollHandler.h"
#include "platform/scene/SceneEvent.h"

namespace sea {

class Scrollbar;
class TypeRegistry;

enum class MovementType { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<MovementType> {
    static constexpr std::pair<const char*, MovementType> entries[] = {{"Unrestricted", MovementType::Unrestricted},
                                                                       {"Elastic", MovementType::Elastic},
                                                                       {"Clamped", MovementType::Clamped}};
};

class ScrollRect : public Component, public PotentialDragHandler, public ScrollHandler {
public:
    static void Register(TypeRegistry& registry);

    /// Raised in the late tick of every frame in which the position or the bounds changed.
    SceneEventT<Vec2> onValueChanged;

    /// The rectangle that moves; nothing scrolls without one.
    Node* Content() const { return content_.Get(); }
    void SetContent(Node* content) { content_ = content; }
    /// The viewport, or this node when none is set.
    Node* Viewport() const;
    /// Sets the viewport and gives it its clipping mask.
    void SetViewport(Node* viewport);
    /// Whether dragging moves the content along x.
    bool Horizontal() const { return horizontal_; }
    /// Takes effect at once, in the middle of a drag too.
    void SetHorizontal(bool on) { horizontal_ = on; }
    /// Whether dragging moves the content along y; takes effect at once, mid-drag too.
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    /// What happens at the content's edges.
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    /// Seconds the elastic spring takes to settle, roughly.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float s) { elasticity_ = s; }
    /// A released drag keeps moving and slows down.
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// The share of speed kept after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }
    /// Content units per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    /// The scrollbars that show and set the position along each axis; either may be missing.
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);

    /// 0..1 per axis (0 left / bottom); outside while overscrolled; 0 or 1 when it all fits.
    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    /// Moves the content to show a normalized position on both axes.
    void SetNormalizedPosition(Vec2 p);
    /// One axis of NormalizedPosition.
    float HorizontalNormalizedPosition() const;
    /// Moves the content so that the axis shows `value` (stops the movement on that axis).
    void SetHorizontalNormalizedPosition(float value);
    /// One axis of NormalizedPosition.
    float VerticalNormalizedPosition() const;
    /// Moves the content so that the axis shows `value` (stops the movement on that axis).
    void SetVerticalNormalizedPosition(float value);
    /// Content units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    /// Ends a glide.
    void StopMovement() { velocity_ = {}; }
    /// Between a begin-drag and an end-drag while enabled.
    bool IsDragging() const { return dragging_; }

    /// Begin-drag, drag and end-drag: presses stay with the entries, drags come here.
    unsigned PointerHandlerMask() const override;
    /// A press stops a moving list.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    /// Drag hooks: the content follows the pointer from where the drag began.
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    /// The wheel moves the content by scrollSensitivity per step.
    void OnScroll(PointerEventData& eventData) override;
    /// Gives the viewport its clipping mask.
    void OnCreated() override;
    /// Listens to the scrollbars while enabled.
    void OnEnabled() override;
    /// Drops the drag and the glide.
    void OnDisabled() override;
    /// Springs back, glides with inertia, updates the scrollbars and raises onValueChanged.
    void OnLateTick() override;

protected:
    /// Moves the content (only along the enabled axes).
    virtual void SetContentAnchoredPosition(Vec2 position);

private:
    struct Box {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        Vec2 Center() const { return (min + max) * 0.5f; }
        bool operator==(const Box&) const = default;
    };
    void UpdateBounds() const;
    Box ContentBoxInView() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetNormalized(float value, int axis);
    float Normalized(int axis) const;
    void UpdateScrollbars(Vec2 offset);
    void ConnectScrollbars();
    void DisconnectScrollbars();

    Ref<Node> content_;
    Ref<Node> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;

    Vec2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    bool updatingScrollbars_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    mutable Box view_, contentBox_;
    Box prevView_, prevContent_;
    Vec2 prevPosition_;
    bool havePrev_ = false;
    Ref<Scrollbar> hooked_[2];
    int hookIds_[2] = {0, 0};
};

}  // namespace sea
