/*
 * Makes the drag item that moves along a track, and the guide that goes with it, known to the type
 * registry.
 */
#include "interaction/register_track.h"

#include "interaction/DragItemMovementTrack.h"
#include "interaction/DragItemMovementTrackGuide.h"
#include "platform/reflect/TypeRegistry.h"

namespace seaside {

void RegisterDragTrack(sea::TypeRegistry& r) {
    using D = DragItemMovementTrack;
    // The general drag-item members come from the DragItemBase entry that RegisterInteraction
    // adds; the fields here are just those the track adds on top.
    r.Add<D, DragItemBase>("DragItemMovementTrack")
        .Field("movePosParent", &D::movePosParent)
        .Field("movePosArray", &D::movePosArray)
        .Field("movePosIndex", &D::movePosIndex)
        .Field("maxDistance", &D::maxDistance)
        .Field("value", &D::value);

    using G = DragItemMovementTrackGuide;
    r.Add<G, sea::Component>("DragItemMovementTrackGuide")
        .Field("dragItem", &G::dragItem)
        .Field("guideItem", &G::guideItem)
        .Field("moveTime", &G::moveTime)
        .Field("finEvent", &G::finEvent)
        .Method("Play", &G::Play)
        .Method("Finish", &G::Finish);
}

}  // namespace seaside
