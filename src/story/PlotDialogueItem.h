#pragma once
// One step of a dialogue step list: the nodes it shows and the nodes it hides.
#include <vector>

#include "platform/core/Node.h"

namespace seaside {

struct PlotDialogueItem {
    /// Advance to the next step by itself 1 s after this one started.
    bool autoPlay = false;
    /// Shown when the step starts.
    std::vector<sea::Ref<sea::Node>> InList;
    /// Hidden when the step starts, and again when it ends.
    std::vector<sea::Ref<sea::Node>> OutList;

    template <class V>
    void Reflect(V& v) {
        v("autoPlay", autoPlay);
        v("InList", InList);
        v("OutList", OutList);
    }
};

}  // namespace seaside
