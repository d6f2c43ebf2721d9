/*
 * Gives a clip's pass length: the explicit one, or the latest track end.
 */
#include "platform/fx/AnimationClip.h"

#include <algorithm>

namespace sea {

float AnimationClip::PassLength() const {
    if (length > 0) return length;
    float end = 0;
    for (auto& t : tracks) end = std::max(end, t.EndTime());
    return end;
}

}  // namespace sea
