/*
 * Null-tolerant lookup of a node's drag item through the shared interface.
 */
#include "interaction/IDragItem.h"

#include "platform/core/Node.h"

namespace seaside {

IDragItem* IDragItem::Of(sea::Node* node) {
    return node ? node->GetComponent<IDragItem>() : nullptr;
}

}  // namespace seaside
