#pragma once
// A draggable copy spawned from a list button: it sticks to the finger, checks the targets
// under it as it moves, dresses a person it is dropped on (anything answering "ChangeClothes"
// with the copy's id) and vanishes on release. All live copies are listed class-wide, weakly.
#include <string>
#include <vector>

#include "interaction/MyTriggerCheck.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace seaside {

class DragBtn : public sea::Component {
  public:
    /// Following the finger.
    bool isActive = false;
    /// World position at its first frame.
    sea::Vec3 defPos{};
    sea::Vec3 lastPos{};
    /// What the copy stands for (the clothes id).
    int id = 0;
    MyTriggerCheck myTriggerCheck;
    /// The group ClearGroup removes it with.
    std::string groupId;

    /// Every live copy; entries of destroyed copies read empty until ClearGroup drops them.
    static std::vector<sea::Ref<DragBtn>> ActiveDragBtns;

    /// Remembers its place, sets up the trigger check and joins ActiveDragBtns.
    void OnFirstFrame() override;
    /// While active: follows the held pointer or cancels on release; checks after moving.
    void OnTick() override;
    /// Leaves ActiveDragBtns.
    void OnDestroyed() override;

    /// Starts following.
    void SetActive();
    /// Lets go: stops blocking rays, heads home and fades, and is destroyed.
    void Cancel();
    /// Leaves ActiveDragBtns and destroys its node (at the end of the frame).
    void DestorySelf();
    /// Over a person: they change clothes to id and the copy goes.
    void InTrigger(sea::Vec3 position, sea::Node* node);
    /// Destroys the copies of that group; drops entries whose copy is gone.
    static void ClearGroup(const std::string& targetGroupId);

  private:
    void Leave();
};

}  // namespace seaside
