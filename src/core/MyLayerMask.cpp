/*
 * Hands the platform's mask bits to game code as a plain int.
 */
#include "core/MyLayerMask.h"

#include "platform/physics/LayerMask.h"

namespace seaside {

int MyLayerMask::Get(std::string_view layerName) {
    return int(sea::LayerMask::Get(layerName).bits);
}

}  // namespace seaside
