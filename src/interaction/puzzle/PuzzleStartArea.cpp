/*
 * Keeps collisionGOs in step with the area's trigger contacts, entered on touch and removed on
 * exit, for the controller's connected-structure check.
 */
#include "interaction/puzzle/PuzzleStartArea.h"

#include "interaction/puzzle/PuzzleContacts.h"
#include "platform/physics/Collider2D.h"

namespace seaside {

void PuzzleStartArea::OnTriggerEnter(sea::Collider2D& other) {
    PuzzleContacts::Add(collisionGOs, other.GetNode());
}

void PuzzleStartArea::OnTriggerExit(sea::Collider2D& other) {
    PuzzleContacts::Remove(collisionGOs, other.GetNode());
}

}  // namespace seaside
