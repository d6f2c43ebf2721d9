/*
 * Folds a list of layer names into one bit mask through the layer name table; a repeated name sets
 * the same bit again and an empty list gives an empty mask.
 */
#include "platform/physics/LayerMask.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/physics/Layers.h"

namespace sea {

LayerMask LayerMask::Get(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            Log::Error("LayerMask::Get: unknown layer \"" + std::string(name) + "\"");
            continue;
        }
        mask.bits |= 1u << layer;
    }
    return mask;
}

}  // namespace sea
