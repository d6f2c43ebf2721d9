#pragma once
// A custom easing curve as scene data writes it: keys [time, value] or [time, value, inTangent,
// outTangent], or {"time", "value", "inTangent", "outTangent"} objects. Copies share the curve.
#include <memory>

#include "platform/reflect/FieldTraits.h"
#include "platform/tween/AnimationCurve.h"

namespace seaside {

struct ViewCurve {
    /// Null until keys are set; an empty curve cannot ease.
    std::shared_ptr<const sea::AnimationCurve> curve;
    /// True when there are keys to ease with.
    bool Usable() const { return curve && !curve->Empty(); }
};

}  // namespace seaside

template <>
struct sea::FieldTraits<seaside::ViewCurve> {
    static bool Read(const json& j, seaside::ViewCurve& out, RefResolver&, std::string& why);
    static json Write(const seaside::ViewCurve& v);
};
