/*
 * Turns a sideways pull on a list button into a draggable copy of its prefab node. The first frame
 * hooks CreateDragBtn to the direction detector on the same node. Each horizontal verdict then
 * clones the prefab, places it at the pointer and hands it to DragBtn, which follows the finger
 * from there.
 */
#include "interaction/DragBtnCreater.h"

#include "core/CoordinateConversion.h"
#include "interaction/DragBtn.h"
#include "interaction/DragDirectionCheckBtn.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Canvas.h"

namespace seaside {

void DragBtnCreater::OnFirstFrame() {
    if (!prefab) prefab = sea::Ref<sea::Node>(GetNode().FindChild("Prefab"));
    auto* check = GetNode().GetOrAddComponent<DragDirectionCheckBtn>();
    // The listener sits in the detector's event, so it holds a weak reference and does nothing
    // once this component is gone.
    sea::Ref<DragBtnCreater> me(this);
    check->AddHorizontalListener([me] {
        if (auto* m = me.Get()) m->CreateDragBtn();
    });
}

void DragBtnCreater::CreateDragBtn() {
    sea::Node* original = prefab.Get();
    if (!original) {
        sea::Log::Error("DragBtnCreater on '" + GetNode().Path() +
                        "': no node to copy (no child \"Prefab\")");
        return;
    }
    sea::Canvas* canvas = GetNode().GetComponentInParent<sea::Canvas>();
    sea::Node* parent = canvas ? &canvas->GetNode() : GetNode().Parent();
    sea::Node* copy = sea::Instantiate(*original, parent, false);
    if (!copy) {
        sea::Log::Error("DragBtnCreater on '" + GetNode().Path() + "': the copy of '" + original->Name() +
                        "' failed");
        return;
    }
    copy->SetActive(true);
    const sea::Vec2 w = CoordinateConversion::Screen2World(sea::Input::PointerPosition());
    copy->SetPosition({w.x, w.y, 0});
    // The local z is zeroed after the world move, so the copy lies in its parent's plane at any
    // parent depth.
    sea::Vec3 local = copy->LocalPosition();
    local.z = 0;
    copy->SetLocalPosition(local);
    copy->GetOrAddComponent<DragBtn>()->SetActive();
}

}  // namespace seaside
