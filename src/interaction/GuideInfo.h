#pragma once
// One tutorial gesture as scene data describes it, played through the scene's Guide. Missing
// transforms or a scene without a Guide make Play() do nothing.
#include "interaction/GuideType.h"
#include "platform/core/Node.h"

namespace seaside {

struct GuideInfo {
    GuideType guideType = GuideType::Null;
    sea::Ref<sea::Node> shakeTran;
    sea::Ref<sea::Node> clickTran;
    sea::Ref<sea::Node> arrowTran;
    sea::Ref<sea::Node> dragItemTran;
    sea::Ref<sea::Node> dragTargetTran;

    /// No gesture configured.
    bool isNull() const { return guideType == GuideType::Null; }
    /// Shake, tap, arrow or slide as guideType says.
    void Play() const;

    template <class V>
    void Reflect(V& v) {
        v("guideType", guideType);
        v("shakeTran", shakeTran);
        v("clickTran", clickTran);
        v("arrowTran", arrowTran);
        v("dragItemTran", dragItemTran);
        v("dragTargetTran", dragTargetTran);
    }
};

}  // namespace seaside
