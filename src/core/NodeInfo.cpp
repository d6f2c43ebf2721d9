/*
 * Copies the node's name once; renaming the node later leaves the tag unchanged.
 */
#include "core/NodeInfo.h"

#include "platform/core/Node.h"

namespace seaside {

void NodeInfo::EditorInitWithSelf() {
    valueName = GetNode().Name();
}

}  // namespace seaside
