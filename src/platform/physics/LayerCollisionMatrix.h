#pragma once
// Which pairs of layers may touch. Every pair collides until told otherwise.
#include <array>
#include <cstddef>
#include <cstdint>

namespace sea {

class LayerCollisionMatrix {
  public:
    /// Allows or forbids contacts between layers a and b (symmetric). Out-of-range layers are logged and
    /// ignored.
    void Set(int a, int b, bool collide);
    /// True when colliders on layers a and b may touch; false for out-of-range layers.
    bool Collides(int a, int b) const {
        if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
        return (rows_[size_t(a)] >> b) & 1u;
    }
    /// Every pair collides again.
    void Reset() { rows_.fill(0xFFFFFFFFu); }

  private:
    std::array<uint32_t, 32> rows_ = MakeAll();
    static constexpr std::array<uint32_t, 32> MakeAll() {
        std::array<uint32_t, 32> r{};
        for (auto& row : r) row = 0xFFFFFFFFu;
        return r;
    }
};

}  // namespace sea
