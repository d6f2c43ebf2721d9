#pragma once
// A value tween on a property reached through a getter and a setter. They are stored by value
// and called directly (no type erasure on the per-frame path).
#include <utility>

#include "platform/tween/ValueTween.h"

namespace sea {

template <class T, class Getter, class Setter>
class PropertyTween final : public ValueTween<T> {
public:
    /// The start value is read through the getter when the tween begins.
    PropertyTween(Getter getter, Setter setter, T end, float duration)
        : ValueTween<T>(end, duration), get_(std::move(getter)), set_(std::move(setter)) {}

protected:
    T Read() override { return static_cast<T>(get_()); }
    void Write(const T& value) override { set_(value); }
    void Render(float position, bool atEnd) override { set_(this->ValueAt(position, atEnd)); }

private:
    Getter get_;
    Setter set_;
};

}  // namespace sea
