/*
 * Sets or clears one pair of layers in the bit matrix, writing the bit in both rows so that a
 * lookup gives the same answer whichever layer comes first.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <string>

#include "platform/core/Log.h"

namespace sea {

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("LayerCollisionMatrix::Set(" + std::to_string(a) + ", " + std::to_string(b) +
                   "): layers are 0..31");
        return;
    }
    if (collide) {
        rows_[size_t(a)] |= 1u << b;
        rows_[size_t(b)] |= 1u << a;
    } else {
        rows_[size_t(a)] &= ~(1u << b);
        rows_[size_t(b)] &= ~(1u << a);
    }
}

}  // namespace sea
