#pragma once
// One animated group: its nodes, their placements captured at set-up, and the descriptions it
// shows and hides with. Scene data sets the nodes and descriptions of hand-built groups.
#include <vector>

#include "platform/core/Object.h"
#include "ui/ItemInfo.h"
#include "ui/ViewAnim.h"

namespace seaside {

struct ViewItem {
    std::vector<sea::Ref<sea::Node>> itemNodes;
    /// Filled by Init; one per live node, in node order.
    std::vector<ItemInfo> itemInfos;
    ViewAnim inAnim{ViewAnimType::In};
    ViewAnim outAnim{ViewAnimType::Out};

    /// Captures a fresh ItemInfo for every live node (replacing what was captured before).
    void Init();
    /// Forgets the items whose node was destroyed.
    void DropDeadItems();

    template <class V>
    void Reflect(V& v) {
        v("itemNodes", itemNodes);
        v("inAnim", inAnim);
        v("outAnim", outAnim);
    }
};

}  // namespace seaside
