/*
 * Zeroes the node's local position once, when the component is created.
 */
#include "effects/AwakeStartPos.h"

namespace seaside {

void AwakeStartPos::OnCreated() {
    GetNode().SetLocalPosition({0, 0, 0});
}

}  // namespace seaside
