/*
 * Routes guide requests either to linked hooks or to the scene's Guide: a set hook wins, otherwise
 * the Guide is used if there is one. ShowAtNextTarget picks a live target and sends its world
 * position down the same route.
 */
#include "interaction/DragGuideLink.h"

#include "core/NodeTreeExtensions.h"
#include "interaction/Guide.h"
#include "platform/core/Node.h"

namespace seaside {

DragGuideLink::Hooks& DragGuideLink::Current() {
    // Built on first use, so Link can be called at any time and all callers share one set.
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

void DragGuideLink::ShowAtNextTarget(const sea::Node& from, const std::vector<sea::Ref<sea::Node>>& targets,
                                     bool inOrder, bool hand) {
    if (targets.empty()) return;
    sea::Node* guided = nullptr;
    if (inOrder) {
        // Only the front entry counts here: if its node is gone, nothing is shown even with live
        // targets behind it.
        guided = targets.front().Get();
    } else {
        // GetClosestChild takes plain pointers, so dead references are filtered out first.
        std::vector<sea::Node*> alive;
        alive.reserve(targets.size());
        for (auto& t : targets)
            if (t) alive.push_back(t.Get());
        guided = NodeTreeExtensions::GetClosestChild(&from, alive);
    }
    if (!guided) return;
    if (hand) {
        CreateAt(guided->Position());
    } else {
        CreateArrowAt(guided->Position());
    }
}

}  // namespace seaside
