#include "interaction/DragGuideLink.h"

#include "interaction/Guide.h"

namespace seaside {

DragGuideLink::Hooks& DragGuideLink::Current() {
    static Hooks hooks;
    return hooks;
}

void DragGuideLink::Link(Hooks hooks) {
    Current() = std::move(hooks);
}

void DragGuideLink::CreateAt(sea::Vec3 pos) {
    if (Current().createAt) {
        Current().createAt(pos);
    } else if (Guide* g = Guide::Instance()) {
        g->CreateAt(pos);
    }
}

void DragGuideLink::CreateArrowAt(sea::Vec3 pos) {
    if (Current().createArrowAt) {
        Current().createArrowAt(pos);
    } else if (Guide* g = Guide::Instance()) {
        g->CreateArrowAt(pos);
    }
}

void DragGuideLink::End() {
    if (Current().end) {
        Current().end();
    } else if (Guide* g = Guide::Instance()) {
        g->End();
    }
}

}  // namespace seaside
