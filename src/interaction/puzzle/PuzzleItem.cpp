/*
 * Carries one piece from creation to vanishing: trigger contacts collect in collisionGOs and drive
 * isFirm, a press passes the piece to PuzzleCtrl::OperateStart, and DeleteSelf takes it out of
 * play before its node goes. deleting_ is set once and never cleared; like isActive, it shuts off
 * presses. Saving copies key and local pose into a PuzzleItemData; loading parses such a record,
 * instantiates the template and lets Restore lay the saved pose over it.
 */
#include "interaction/puzzle/PuzzleItem.h"

#include <algorithm>

#include "core/MyPlaySound.h"
#include "effects/ParticleManager.h"
#include "interaction/puzzle/PuzzleContacts.h"
#include "interaction/puzzle/PuzzleCtrl.h"
#include "interaction/puzzle/PuzzleItemData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {
constexpr float kVanishSeconds = 1;
}  // namespace

void PuzzleItem::OnCreated() {
    ScaleChange(scaleValue);
}

unsigned PuzzleItem::PointerHandlerMask() const {
    return isActive || deleting_ ? 0u : sea::PointerHandler::Down;
}

void PuzzleItem::OnPointerDown(sea::PointerEventData&) {
    if (isActive || deleting_) return;
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->OperateStart(this);
}

void PuzzleItem::OnTriggerEnter(sea::Collider2D& other) {
    if (PuzzleContacts::Add(collisionGOs, other.GetNode())) isFirm = true;
}

void PuzzleItem::OnTriggerExit(sea::Collider2D& other) {
    // Both conditions count: an exit for which Remove returns false changes nothing, so a piece
    // marked firm through ChangeDisplay without any contact stays firm until a recorded contact
    // has come and gone.
    if (PuzzleContacts::Remove(collisionGOs, other.GetNode()) && collisionGOs.empty()) isFirm = false;
}

void PuzzleItem::ChangeDisplay(bool value) {
    isFirm = value;
    GetNode().GetOrAddComponent<sea::CanvasGroup>()->SetAlpha(1);
}

void PuzzleItem::ScaleChange(float value) {
    scaleValue = value;
    // value is not clamped here. With the default limits 0.3 and 2, a value of 0.5 gives 0.3 + 1.7
    // * 0.5 = 1.15.
    const float s = scaleMin + (scaleMax - scaleMin) * value;
    GetNode().SetLocalScale({s, s, 1});
}

void PuzzleItem::DeleteSelf() {
    if (deleting_) return;
    // Set before anything else, so a second call returns at once and cannot start another vanish.
    deleting_ = true;
    sea::Node& node = GetNode();
    // Gone for good, not just disabled: the vanish display would switch a collider on again.
    for (sea::Collider2D* c : node.GetComponents<sea::Collider2D>()) {
        c->SetEnabled(false);
        sea::Engine::Get().Destroy(*c);
    }
    node.GetOrAddComponent<sea::CanvasGroup>()->SetAlpha(1);
    ViewItemDisplay* display = viewItemDisplay.Get();
    if (!display) display = node.GetComponent<ViewItemDisplay>();
    if (!display) {
        display = node.AddComponent<ViewItemDisplay>();  // a new one is a Scale display, hidden at once
        display->SoundDelayTime = -1;
    }
    viewItemDisplay = sea::Ref<ViewItemDisplay>(display);
    // Shown first so that Hide starts from the visible state, even for a display that was added
    // just now.
    display->ShowImmediately();
    display->Hide();
    sea::Engine::Get().Destroy(node, kVanishSeconds);
    if (ParticleManager* particles = ParticleManager::Instance())
        particles->Show(node.Position(), "Star", node.Parent(), true);
    MyPlaySound::Play("daojuchuxian");
}

void PuzzleItem::CheckAllItem() {
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->CheckAllItem();
}

std::string PuzzleItem::Save() {
    PuzzleItemData data;
    data.key = key;
    data.position = GetNode().LocalPosition();
    data.angle = GetNode().LocalEuler();
    data.scale = GetNode().LocalScale();
    std::string json = data.ToJson();
    sea::Log::Info(json);
    return json;
}

PuzzleItem* PuzzleItem::Load(const std::string& json, sea::Node* parent) {
    PuzzleItemData data;
    std::string why;
    if (!PuzzleItemData::FromJson(json, data, why)) {
        sea::Log::Error("PuzzleItem.Load: a saved piece is unreadable (" + why + "); skipped");
        return nullptr;
    }
    return Restore(sea::InstantiateTemplate(kTemplateFolder + data.key, parent), data);
}

PuzzleItem* PuzzleItem::Restore(sea::Node* made, const PuzzleItemData& data) {
    PuzzleItem* item = made ? made->GetComponent<PuzzleItem>() : nullptr;
    if (!item) {
        // A node without a PuzzleItem would otherwise stay under the parent as a stray picture.
        if (made) sea::Engine::Get().DestroyImmediate(*made);
        sea::Log::Error("PuzzleItem.Load: no piece \"" + data.key + "\" to rebuild; skipped");
        return nullptr;
    }
    made->SetLocalPosition(data.position);
    made->SetLocalEuler(data.angle);
    made->SetLocalScale(data.scale);
    // The size slider starts where the restored size stands.
    if (item->scaleMax != item->scaleMin)
        item->scaleValue = std::clamp((data.scale.x - item->scaleMin) / (item->scaleMax - item->scaleMin), 0.0f, 1.0f);
    return item;
}

}  // namespace seaside
