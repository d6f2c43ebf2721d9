#pragma once
// The standard easing curves as pure float(float) functions, looked up by enum or by name.
// Every curve maps 0 to 0 and 1 to 1 exactly; tweens clamp their progress to [0, 1] first.
#include <array>
#include <optional>
#include <string_view>

namespace sea {

/// Easing curves by name; the order is the table order (do not reorder: scene data may store the index).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

/// A pure easing function: progress in [0, 1] to eased progress.
using EaseFunction = float (*)(float);

class Easing {
public:
    static constexpr int kCount = int(Ease::InOutFlash) + 1;
    /// The easing of tweens that set none.
    static constexpr Ease kDefault = Ease::OutQuad;

    /// The function of an easing; never null.
    static EaseFunction Function(Ease ease);
    /// Evaluates an easing at t (t outside [0, 1] is clamped).
    static float Evaluate(Ease ease, float t);
    /// The easing of that exact name ("OutBack"), or nothing: an unknown name is the caller's error.
    static std::optional<Ease> Find(std::string_view name);
    /// The table name of an easing.
    static std::string_view Name(Ease ease);

    // The curves. Back, Elastic, Bounce and Flash leave [0, 1] or turn back on the way and are
    // therefore not monotonic; every other In/Out/InOut curve is.
    static float Linear(float t);
    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);
    static float InQuad(float t);
    static float OutQuad(float t);
    static float InOutQuad(float t);
    static float InCubic(float t);
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t);
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InQuint(float t);
    static float OutQuint(float t);
    static float InOutQuint(float t);
    static float InExpo(float t);
    static float OutExpo(float t);
    static float InOutExpo(float t);
    static float InCirc(float t);
    static float OutCirc(float t);
    static float InOutCirc(float t);
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
    static float InBack(float t);
    static float OutBack(float t);
    static float InOutBack(float t);
    static float InBounce(float t);
    static float OutBounce(float t);
    static float InOutBounce(float t);
    /// Blinks between start and end: a triangle wave of five half-swings at constant pace.
    static float Flash(float t);
    /// Flash whose blinks speed up.
    static float InFlash(float t);
    /// Flash whose blinks slow down.
    static float OutFlash(float t);
    /// Flash whose blinks speed up, then slow down.
    static float InOutFlash(float t);

private:
    struct Entry {
        std::string_view name;
        EaseFunction function;
    };
    static const std::array<Entry, kCount>& Table();
};

}  // namespace sea
