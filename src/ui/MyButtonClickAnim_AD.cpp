/*
 * Captures the creation-time scale that the pressed and rest scales derive from.
 */
#include "ui/MyButtonClickAnim_AD.h"

#include "platform/core/Node.h"

namespace seaside {

void MyButtonClickAnim_AD::OnCreated() {
    defScale = GetNode().LocalScale();
}

}  // namespace seaside
