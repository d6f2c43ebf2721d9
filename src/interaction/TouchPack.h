#pragma once
// One touch area of a DragItemContinuousAnimCreater, kept as scene data.
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

struct TouchPack {
    sea::Ref<sea::Node> touchGO;
    std::vector<sea::Ref<sea::Node>> displayTranArray;
    std::vector<sea::Ref<sea::Node>> hideTranArray;

    /// The record's fields for scene data and copying.
    template <class V>
    void Reflect(V& v) {
        v("touchGO", touchGO);
        v("displayTranArray", displayTranArray);
        v("hideTranArray", hideTranArray);
    }
};

}  // namespace seaside
