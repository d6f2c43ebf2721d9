#pragma once
// A set of collision layers as 32 bits, bit n standing for layer n.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace sea {

struct LayerMask {
    uint32_t bits = 0;

    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    /// True when the layer is in the mask; false for an out-of-range layer.
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr bool IsEmpty() const { return bits == 0; }

    /// The mask of the named layers. An unknown name is logged and leaves its bit out.
    static LayerMask Get(std::initializer_list<std::string_view> names);
    /// The mask of one named layer (0 and logged when unknown).
    static LayerMask Get(std::string_view name) { return Get({name}); }
    /// The mask of one layer number (empty for an out-of-range layer).
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    /// What queries search when no mask is given: every layer except "Ignore Raycast" (2).
    static constexpr LayerMask DefaultQueryLayers() { return {~(1u << 2)}; }
};

}  // namespace sea
