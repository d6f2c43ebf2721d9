/*
 * Turns the configured gesture into a single call: a shake punches the rotation of its own node
 * through MyUGUI, while click, arrow and drag are handed to the scene's Guide.
 */
#include "interaction/GuideInfo.h"

#include "interaction/Guide.h"
#include "ui/MyUGUI.h"

namespace seaside {

void GuideInfo::Play() const {
    if (guideType == GuideType::Null) return;
    // Shake is settled before the Guide lookup, so it still plays in a scene without a Guide.
    if (guideType == GuideType::Shake) {
        if (sea::Node* n = shakeTran.Get()) MyUGUI::PunchRotation(n);
        return;
    }
    Guide* guide = Guide::Instance();
    if (!guide) return;
    switch (guideType) {
        case GuideType::Click:
            if (sea::Node* n = clickTran.Get()) guide->CreateAt(*n);
            break;
        case GuideType::Arrow:
            if (sea::Node* n = arrowTran.Get()) guide->CreateAtArrow(*n);
            break;
        case GuideType::Drag:
            if (sea::Node* a = dragItemTran.Get(); a && dragTargetTran)
                guide->CreateAt(*a, *dragTargetTran.Get());
            break;
        default:
            break;
    }
}

}  // namespace seaside
