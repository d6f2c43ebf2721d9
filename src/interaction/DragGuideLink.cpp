#include "interaction/DragGuideLink.h"

namespace seaside {

DragGuideLink::Hooks& DragGuideLink::Current() {
    static Hooks hooks;
    return hooks;
}

void DragGuideLink::Link(Hooks hooks) {
    Current() = std::move(hooks);
}

void DragGuideLink::CreateAt(sea::Vec3 pos) {
    if (Current().createAt) Current().createAt(pos);
}

void DragGuideLink::CreateArrowAt(sea::Vec3 pos) {
    if (Current().createArrowAt) Current().createArrowAt(pos);
}

void DragGuideLink::End() {
    if (Current().end) Current().end();
}

}  // namespace seaside
