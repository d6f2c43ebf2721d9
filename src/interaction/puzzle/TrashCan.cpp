/*
 * Tracks what touches the bin and, on release, deletes the touching pieces and then the one in the
 * arm. Contacts set isOpen through Changed(), and the tick acts only while it is true.
 */
#include "interaction/puzzle/TrashCan.h"

#include "interaction/puzzle/PuzzleContacts.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"

namespace seaside {

void TrashCan::OnTriggerEnter(sea::Collider2D& other) {
    if (PuzzleContacts::Add(collisionGOs, other.GetNode())) Changed();
}

void TrashCan::OnTriggerExit(sea::Collider2D& other) {
    if (PuzzleContacts::Remove(collisionGOs, other.GetNode())) Changed();
}

void TrashCan::Changed() {
    isOpen = !collisionGOs.empty();
    sea::Log::Info(isOpen ? "Open" : "Closed");
}

void TrashCan::OnTick() {
    if (isOpen && sea::Input::ReleasedThisFrame()) DeleteItems();
}

void TrashCan::DeleteItems() {
    PuzzleCtrl* ctrl = PuzzleCtrl::Instance();
    // Only a placing can be thrown away: a release after it must not take a placed piece.
    if (!ctrl || !ctrl->IsPlacing()) return;
    // Works on a copy with the member already cleared, so contact changes during the deletions
    // cannot disturb the loop. Nodes that are gone or carry no PuzzleItem are passed over.
    std::vector<sea::Ref<sea::Node>> listed = collisionGOs;
    collisionGOs.clear();
    for (size_t i = listed.size(); i-- > 0;)
        if (sea::Node* n = listed[i].Get())
            if (auto* piece = n->GetComponent<PuzzleItem>()) piece->DeleteSelf();
    isOpen = false;
    ctrl->DestoryPickUpItem();
}

}  // namespace seaside
