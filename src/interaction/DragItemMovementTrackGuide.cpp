/*
 * Turns the item's track points into a round trip and hands it to a UIMovePath added to this node,
 * which does the moving. The item must fill its track before the points are read. Afterwards only
 * the item's start and stop events matter here: they fade this node out and in.
 */
#include "interaction/DragItemMovementTrackGuide.h"

#include "interaction/DragItemMovementTrack.h"
#include "platform/core/Log.h"
#include "ui/MyUGUI.h"
#include "ui/UIMovePath.h"

namespace seaside {

void DragItemMovementTrackGuide::OnFirstFrame() {
    DragItemMovementTrack* item = dragItem.Get();
    if (!item) {
        sea::Log::Warning("DragItemMovementTrackGuide " + GetNode().Name() + ": no track item");
        return;
    }
    item->FirstFrameSetup();  // its track points may come from movePosParent
    const std::vector<sea::Node*> points = item->TrackPoints();
    if (!points.empty()) {
        posArray.clear();
        for (sea::Node* p : points) posArray.emplace_back(p);
        // Points 0, 1, 2 become 0, 1, 2, 1, 0, so the far end is not doubled. The unsigned
        // subtraction needs the non-empty check above.
        for (size_t i = points.size() - 1; i-- > 0;) posArray.emplace_back(points[i]);
        auto* path = GetNode().AddComponent<UIMovePath>();
        path->moveTran = guideItem ? guideItem : sea::Ref<sea::Node>(&GetNode());
        path->posArray = posArray;
        path->timeArray.assign(posArray.size(), moveTime);
        path->UniformSpeed = false;  // every leg takes moveTime, short or long
        path->loopRound = -1;
        path->autoStart = true;
        path->Init();
        path->moveTran->SetPosition(points.front()->Position());
    }
    // The item's events may outlive this node, so the listeners test a Ref first.
    sea::Ref<sea::Node> self(&GetNode());
    item->ChildActionStartEvent.AddListener([self] {
        if (self) MyUGUI::FadeImmediate(self.Get(), 0);
    });
    item->ChildActionStopEvent.AddListener([self] {
        if (self) MyUGUI::FadeImmediate(self.Get(), 1);
    });
}

}  // namespace seaside
