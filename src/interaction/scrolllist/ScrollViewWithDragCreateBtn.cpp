/*
 * Prepares list entries so that each can spawn a draggable copy and report clicks. On creation the
 * entries are taken from the scene's list or from the content, and each goes through InitItem(),
 * which finds or creates the entry's model node and hands it to InitPrefab() to be made a likeness
 * of the entry. InitItem() then attaches the click message and the name tag.
 */
#include "interaction/scrolllist/ScrollViewWithDragCreateBtn.h"

#include "core/NodeInfo.h"
#include "interaction/DragBtn.h"
#include "interaction/DragBtnCreater.h"
#include "platform/ui/UiImage.h"
#include "ui/ButtonWithEvent.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
// Used both to look up and to create the child, so a child of this name authored in the scene is
// reused as the model.
constexpr const char* kCopyName = "prefab";
}  // namespace

void ScrollViewWithDragCreateBtn::OnCreated() {
    if (items.empty())
        if (sea::Node* c = content.Get())
            for (const auto& child : c->Children()) items.emplace_back(child.get());
    for (const auto& item : items) InitItem(item.Get());
}

void ScrollViewWithDragCreateBtn::Play() {
    if (auto* d = GetNode().GetComponent<ViewItemDisplay>()) d->Show();
}

void ScrollViewWithDragCreateBtn::Hide() {
    if (auto* d = GetNode().GetComponent<ViewItemDisplay>()) d->Hide();
}

void ScrollViewWithDragCreateBtn::InitItem(sea::Node* item) {
    if (!item) return;
    auto* creater = item->GetOrAddComponent<DragBtnCreater>();
    // The first match wins: a prefab already set on the creater, then a child of the agreed name,
    // then a new child. Whichever it is, InitPrefab() below sets it up again.
    sea::Node* copy = creater->prefab.Get();
    if (!copy) {
        copy = item->FindChild(kCopyName);
        if (!copy) {
            copy = item->CreateChild(kCopyName);
            copy->SetActive(false);  // a model for the copies, never shown itself
        }
        creater->prefab = sea::Ref<sea::Node>(copy);
    }
    InitPrefab(*item, *copy);
    // Each entry needs its own message because the value differs: it carries the entry's node. Any
    // message already on the entry's button is replaced.
    MyMessage msg = MyMessage::CopyFrom(clickMsg);
    msg.value = sea::Ref<sea::Node>(item);
    item->GetOrAddComponent<ButtonWithEvent>()->clickMsg = msg;
    // The name is taken now; after renaming an entry, InitItem() has to run again to update both
    // tags.
    item->GetOrAddComponent<NodeInfo>()->valueName = item->Name();
}

void ScrollViewWithDragCreateBtn::InitPrefab(sea::Node& item, sea::Node& copy) {
    // An entry without an image leaves the model's picture as it was.
    if (auto* picture = item.GetComponent<sea::UiImage>())
        copy.GetOrAddComponent<sea::UiImage>()->SetSprite(picture->GetSprite());
    copy.EnsureRect();
    copy.SetSizeDelta(item.RectSize());
    auto* drag = copy.GetOrAddComponent<DragBtn>();
    // Starts from a blank check, so earlier settings are lost. Real targets must therefore be
    // assigned after this call.
    drag->myTriggerCheck = MyTriggerCheck{};
    drag->myTriggerCheck.targetTriggers = {sea::Ref<sea::Node>(&GetNode())};
    copy.GetOrAddComponent<NodeInfo>()->valueName = item.Name();
}

}  // namespace seaside
