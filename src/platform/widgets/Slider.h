#pragma once
// A value between min and max shown by a fill rectangle (its anchors, or the fill amount of a
// filled image) and a handle rectangle (its anchors along the axis). Pressing the track moves
// the value to the pointer; pressing the handle keeps the grip point; dragging follows the
// pointer at once (no drag threshold). onValueChanged(value) is raised on every change made
// through SetValue, the pointer or the normalized value.
#include "platform/scene/SceneEvent.h"
#include "platform/input/PotentialDragHandler.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/SlideDirection.h"

namespace sea {

class Slider : public Selectable, public PotentialDragHandler {
public:
    static void Register(TypeRegistry& registry);

    /// Raised with the new value after every change (not by SetValueWithoutNotify).
    SceneEventT<float> onValueChanged;

    /// The value, always within [min, max].
    float Value() const { return value_; }
    /// Clamps to [min, max] (rounded with wholeNumbers); raises onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value mapped to 0..1 over [min, max] (0 when min equals max).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    /// The range; either bound may be the larger one.
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    /// Changing a bound clamps the value again (and notifies when it moved).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    /// Rounds the value to whole numbers.
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    /// Which way the value grows; the visuals follow at once.
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection d);
    /// The fill and handle rectangles (children of the track); either may be missing.
    Node* FillRect() const { return fillRect_.Get(); }
    Node* HandleRect() const { return handleRect_.Get(); }
    void SetFillRect(Node* n);
    void SetHandleRect(Node* n);

    /// The selectable's hooks plus drag (the slider takes the drags pressed on it).
    unsigned PointerHandlerMask() const override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    /// Drags follow the pointer from the first pixel.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    /// Clamps the value set from scene data and lays out the fill and handle.
    void OnEnabled() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag() const;

    Ref<Node> fillRect_;
    Ref<Node> handleRect_;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vec2 offset_;  // the grip point inside the handle, in the handle's local units
};

}  // namespace sea
