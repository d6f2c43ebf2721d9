/*
 * Creates the invisible scroll-or-pull proxy for a list entry, hands it the entry and its
 * settings, and passes the proxy's pick-up on as dragStartEvent. Init does the work, called either
 * on the first frame or by other code.
 */
#include "interaction/scrolllist/DragItemWithScrollRectCreater.h"

#include "core/NodeTools.h"
#include "interaction/DragItem.h"
#include "interaction/scrolllist/DragItemWithScrollRect.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace seaside {

void DragItemWithScrollRectCreater::OnFirstFrame() {
    if (isAutoInit) Init();
}

void DragItemWithScrollRectCreater::Init() {
    if (made_) {
        sea::Log::Warning("DragItemWithScrollRectCreater: " + GetNode().Path() + " already has its proxy");
        return;
    }
    sea::Node* made = NodeTools::CreateEntity(kProxyTemplate, GetNode().Parent());
    if (!made) return;  // logged by CreateEntity
    auto* proxy = made->GetComponent<DragItemWithScrollRect>();
    auto* proxyItem = made->GetComponent<DragItem>();
    if (!proxy || !proxyItem) {
        sea::Log::Error(std::string("DragItemWithScrollRectCreater: the template \"") + kProxyTemplate +
                        "\" needs a DragItem and a DragItemWithScrollRect");
        NodeTools::Destroy(made);
        return;
    }
    // Set once the template has proved usable, so a failed attempt can be repeated.
    made_ = true;
    proxy->activationDragItem = sea::Ref<DragItem>(GetNode().GetComponent<DragItem>());
    proxy->isPlayWhenHorizontal = isPlayWhenHorizontal;
    proxy->moveBenchmarkValue = moveBenchmarkValue;
    // Needs activationDragItem from above, because it moves the proxy onto that entry; the
    // remaining proxy settings keep the template's values.
    proxy->EditorInit();
    sea::Ref<DragItemWithScrollRectCreater> self(this);
    proxyItem->ChildActionStartEvent.AddListener([self] {
        if (auto* s = self.Get()) s->dragStartEvent.Invoke();
    });
}

}  // namespace seaside
