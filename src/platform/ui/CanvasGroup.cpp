/*
 * Works out what the enabled groups at and above a node impose on it together. Alphas multiply,
 * while raycast blocking and interactability hold only if each visited group agrees. Nothing is
 * cached: a query climbs the parent chain anew and therefore sees the latest setter values.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Node.h"
#include "platform/reflect/TypeRegistry.h"

namespace sea {

void CanvasGroup::Register(TypeRegistry& registry) {
    registry.Add<CanvasGroup, Component>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Clamp01(a);
}

namespace {
// Visits the enabled groups from the node upwards until one ignores its parents; the visitor
// returns false to stop early.
template <class F>
void WalkGroups(const Node& node, F&& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (auto& c : n->Components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->Enabled() || g->IsDestroying()) continue;
            if (!visit(*g)) return;
            // Only remembered here and acted on after the loop, so other groups on the same node
            // still count, whatever the component order.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const Node& node) {
    float a = 1;
    WalkGroups(node, [&](const CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    bool blocks = true;
    WalkGroups(node, [&](const CanvasGroup& g) {
        blocks = g.BlocksRaycasts();
        // Returning the value itself ends the walk at the first false; going on would let a group
        // higher up overwrite it with true.
        return blocks;
    });
    return blocks;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool on = true;
    WalkGroups(node, [&](const CanvasGroup& g) {
        on = g.Interactable();
        return on;
    });
    return on;
}

}  // namespace sea
