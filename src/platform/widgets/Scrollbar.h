#pragma once
// A handle of `size` (0..1 of the track) at `value` (0..1) along the track. Dragging the handle
// moves the value with the grip point kept; holding the pointer on the track pages the value
// towards it by one handle size per frame until the handle reaches the pointer. With
// numberOfSteps above 1 the value snaps to that many steps. onValueChanged(value) on changes.
#include "platform/scene/SceneEvent.h"
#include "platform/input/PotentialDragHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/SlideDirection.h"

namespace sea {

class Scrollbar : public Selectable, public PotentialDragHandler {
public:
    static void Register(TypeRegistry& registry);

    /// Raised with the new value after every change (not by SetValueWithoutNotify).
    SceneEventT<float> onValueChanged;

    /// The value, snapped to the steps when there are more than one.
    float Value() const;
    /// Clamps to 0..1; raises onValueChanged when the (snapped) value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track, 0..1.
    float Size() const { return size_; }
    void SetSize(float size);
    /// 0 or 1: continuous; more: the value snaps to that many evenly spaced steps.
    int NumberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    /// Which way the value grows; the handle follows at once.
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection d);
    /// The handle rectangle, a child of the track.
    Node* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(Node* n);

    /// The selectable's hooks plus begin-drag and drag.
    unsigned PointerHandlerMask() const override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    /// Drags follow the pointer from the first pixel.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    /// Clamps the values set from scene data and places the handle.
    void OnEnabled() override;
    void OnDisabled() override;
    /// Pages towards a pointer held on the track.
    void OnTick() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(Vec2 screen);
    bool MayDrag() const;

    Ref<Node> handleRect_;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vec2 offset_;           // the grip point relative to the handle's centre
    bool pagingHeld_ = false;  // pressed on the track and not dragging
    int pagingPointer_ = -1;
};

}  // namespace sea
