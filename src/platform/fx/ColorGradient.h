#pragma once
// A colour over a 0..1 span (a particle's life): colour keys and alpha keys, each blended
// linearly and held flat before the first and after the last key. No keys means white and
// opaque. Scene data: {"colors": [[0, "#ffffff"], [1, "#ff8800"]], "alphas": [[0, 1], [1, 0]]}.
#include <vector>

#include "platform/core/Math.h"
#include "platform/reflect/FieldTraits.h"

namespace sea {

class ColorGradient {
  public:
    /// A colour at a time in 0..1.
    struct ColorKey {
        float time = 0;
        Color color;  // its alpha is ignored: alpha has its own keys
    };
    /// An alpha at a time in 0..1.
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    ColorGradient() = default;
    /// Keys in any order; they are sorted by time.
    ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

    /// The colour at t (clamped to [0, 1]); allocation-free.
    Color Evaluate(float t) const;
    /// No keys at all (opaque white everywhere).
    bool Empty() const { return colors_.empty() && alphas_.empty(); }
    /// The colour keys in time order.
    const std::vector<ColorKey>& ColorKeys() const { return colors_; }
    /// The alpha keys in time order.
    const std::vector<AlphaKey>& AlphaKeys() const { return alphas_; }
    /// Same keys, in the same order.
    bool operator==(const ColorGradient& o) const;

  private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

template <>
struct FieldTraits<ColorGradient> {
    static bool Read(const json& j, ColorGradient& out, RefResolver& r, std::string& why);
    static json Write(const ColorGradient& v);
};

}  // namespace sea
