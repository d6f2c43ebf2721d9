/*
 * Runs the building puzzle around the arm. OperateStart puts the original piece to sleep while the
 * arm works on a copy; OperateEnd wakes it, writes the copy's placement back, deletes whatever is
 * not firm and then checks whether enough pieces stand to offer the next button. Firmness comes
 * from touches: CheckAllItem follows them outward from the start area. The next button ends the
 * round by saving the factory area's pieces as one text, which Load cuts up again and rebuilds
 * from cached models. pickUpGO links the start and the end of a placing.
 */
#include "interaction/puzzle/PuzzleCtrl.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/DeferredCall.h"
#include "core/MyPlaySound.h"
#include "interaction/TriggerActivation.h"
#include "interaction/puzzle/OperatingArmCtrl.h"
#include "interaction/puzzle/PuzzleContacts.h"
#include "interaction/puzzle/PuzzleItem.h"
#include "interaction/puzzle/PuzzleItemData.h"
#include "interaction/puzzle/PuzzleStartArea.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/SettingsStore.h"
#include "platform/widgets/Button.h"
#include "ui/ViewItemDisplay.h"

namespace seaside {

namespace {

sea::Ref<PuzzleCtrl>& Current() {
    static sea::Ref<PuzzleCtrl> current;
    return current;
}

// The caller passes the same `seen` for several roots, which may lie inside one another, so a
// piece reached twice is listed once. Pieces already being deleted are left out.
void Collect(const sea::Node* root, std::vector<PuzzleItem*>& out, std::unordered_set<const PuzzleItem*>& seen) {
    if (!root) return;
    for (PuzzleItem* item : root->GetComponentsInChildren<PuzzleItem>())
        if (!item->IsDeleting() && seen.insert(item).second) out.push_back(item);
}

}  // namespace

PuzzleCtrl* PuzzleCtrl::Instance() {
    PuzzleCtrl* c = Current().Get();
    return c && !c->IsDestroying() ? c : nullptr;
}

void PuzzleCtrl::OnCreated() {
    // The controller created last becomes the current one.
    Current() = sea::Ref<PuzzleCtrl>(this);
    if (!puzzleStartArea)
        puzzleStartArea = sea::Ref<PuzzleStartArea>(GetNode().GetComponentInChildren<PuzzleStartArea>(true));
    if (sea::Node* next = nextBtn.Get()) {
        sea::Ref<PuzzleCtrl> self(this);
        next->GetOrAddComponent<sea::Button>()->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->NextBtnClick();
        });
    }
}

void PuzzleCtrl::OnFirstFrame() {
    if (AutoLoad) Load();
}

void PuzzleCtrl::OnDestroyed() {
    // Only its own entry is cleared: a newer controller that registered before this one went stays
    // current.
    if (Current().Get() == this) Current().Reset();
}

void PuzzleCtrl::ShowDisplay(const sea::Ref<sea::Node>& node, bool show) {
    sea::Node* n = node.Get();
    if (!n) return;
    auto* display = n->GetComponent<ViewItemDisplay>();
    if (!display) {
        sea::Log::Warning("PuzzleCtrl: no ViewItemDisplay on " + n->Path());
        return;
    }
    if (show)
        display->Show();
    else
        display->Hide();
}

void PuzzleCtrl::Play() {
    // After one finish NextBtnClick stays blocked until this reset.
    finishing_ = false;
    ShowDisplay(classBtn, true);
    if (autoShowNextBtn) ShowDisplay(nextBtn, true);
}

// ---- placing ----

void PuzzleCtrl::OperateStart(PuzzleItem* item) {
    OperatingArmCtrl* arm = operatingArmCtrl.Get();
    if (!item || !arm) return;
    if (IsPlacing()) OperateEnd();  // the piece already in the arm is put down first, not lost
    // Checked after OperateEnd, which may just have deleted this very piece for not being firm.
    if (item->IsDeleting() || item->IsDestroying()) return;
    sea::Node& node = item->GetNode();
    // The piece keeps its world placement but moves to the area whose scale content shares, so its
    // local scale can go to the copy and back. Save also looks only at the area's direct children.
    if (sea::Node* area = factoryArea.Get(); area && node.Parent() != area) node.SetParent(area, true);
    arm->PickUp(item);
    node.SetActive(false);
    pickUpGO = sea::Ref<sea::Node>(&node);
}

void PuzzleCtrl::OperateEnd() {
    sea::Node* piece = pickUpGO.Get();
    // Woken before DestoryItem below, because the search for standing pieces passes over inactive
    // nodes and a loose piece would stay behind.
    if (piece) piece->SetActive(true);
    OperatingArmCtrl* arm = operatingArmCtrl.Get();
    PuzzleItem* copy = arm ? arm->PickDown() : nullptr;
    if (copy && piece) {
        // World position and rotation include the movement of the hand and the turn of content,
        // which the copy's local values would miss.
        piece->SetPosition(copy->GetNode().Position());
        piece->SetLocalScale(copy->GetNode().LocalScale());
        piece->SetRotation(copy->GetNode().Rotation());
        if (auto* item = piece->GetComponent<PuzzleItem>()) {
            // The original slept during the placing, so the copy's contacts decide whether it is
            // firm.
            item->ChangeDisplay(copy->isFirm);
            item->scaleValue = copy->scaleValue;
        }
    } else if (!copy) {
        sea::Log::Info("item is null");
    }
    pickUpGO.Reset();
    DestoryItem();
    // Comes after DestoryItem, so a piece that was just dropped loose does not count towards the
    // next button.
    FinishCheck();
    MyPlaySound::Play("chuxian");
}

void PuzzleCtrl::ShowBtn(sea::Node* item) {
    if (OperatingArmCtrl* arm = operatingArmCtrl.Get()) arm->ShowBtn(item);
}

void PuzzleCtrl::DestoryPickUpItem() {
    // The placing is dropped without writing anything back: the original goes, and the copy
    // returned by PickDown is ignored.
    if (sea::Node* piece = pickUpGO.Get()) sea::Engine::Get().Destroy(*piece);
    pickUpGO.Reset();
    if (OperatingArmCtrl* arm = operatingArmCtrl.Get()) arm->PickDown();  // hidden, and no longer placing
    DestoryItem();
}

// ---- the structure ----

std::vector<PuzzleItem*> PuzzleCtrl::StandingItems() const {
    std::vector<PuzzleItem*> out;
    std::unordered_set<const PuzzleItem*> seen;
    Collect(&GetNode(), out, seen);
    if (PuzzleStartArea* start = puzzleStartArea.Get()) Collect(&start->GetNode(), out, seen);
    Collect(factoryArea.Get(), out, seen);
    return out;
}

void PuzzleCtrl::DestoryItem() {
    // StandingItems returns its own list, so deleting pieces does not disturb the loop.
    for (PuzzleItem* item : StandingItems())
        if (!item->isFirm) item->DeleteSelf();
}

std::vector<sea::Node*> PuzzleCtrl::GetSameItems(const std::vector<sea::Ref<sea::Node>>& List1,
                                                 const std::vector<sea::Node*>& List2) {
    // The result follows the order of List1, with dead entries skipped and each node taken once:
    // {A, B, A} against {B, A, C} gives {A, B}.
    const std::unordered_set<const sea::Node*> second(List2.begin(), List2.end());
    std::unordered_set<const sea::Node*> taken;
    std::vector<sea::Node*> out;
    for (const auto& ref : List1)
        if (sea::Node* n = ref.Get(); n && second.count(n) && taken.insert(n).second) out.push_back(n);
    return out;
}

// Moves the touched nodes from allItems to saveItems: with allItems {A, B, C} and a collision list
// of {B}, allItems keeps {A, C} and saveItems gains B.
void PuzzleCtrl::CheckCollisionList(const std::vector<sea::Ref<sea::Node>>& collisionList,
                                    std::vector<sea::Node*>& allItems, std::vector<sea::Node*>& saveItems) {
    const std::vector<sea::Node*> same = GetSameItems(collisionList, allItems);
    if (same.empty()) return;
    const std::unordered_set<const sea::Node*> moved(same.begin(), same.end());
    std::erase_if(allItems, [&](const sea::Node* n) { return moved.count(n) > 0; });
    saveItems.insert(saveItems.end(), same.begin(), same.end());
}

void PuzzleCtrl::CheckAllItem() {
    // Breadth first from the start area over touching pieces: a piece counts as attached only
    // through a chain of touches that reaches the start area.
    std::vector<PuzzleItem*> pieces;
    std::unordered_set<const PuzzleItem*> seen;
    Collect(&GetNode(), pieces, seen);
    std::unordered_set<const sea::Node*> loose;
    loose.reserve(pieces.size());
    for (PuzzleItem* p : pieces) loose.insert(&p->GetNode());
    std::vector<const sea::Node*> attached;
    attached.reserve(pieces.size());
    // erase succeeds only once per node, so each piece is queued at most once and rings of
    // touching pieces come to an end. Touched nodes that are not pieces of this search are
    // ignored.
    auto take = [&](const std::vector<sea::Ref<sea::Node>>& touching) {
        for (const auto& ref : touching)
            if (const sea::Node* n = ref.Get(); n && loose.erase(n)) attached.push_back(n);
    };
    if (PuzzleStartArea* start = puzzleStartArea.Get()) take(start->collisionGOs);
    // `attached` grows inside the loop, so it is walked by index; iterators could become invalid.
    // If the start area touches A, A touches B, and C touches only D, then A and B end up firm and
    // C and D do not.
    for (size_t i = 0; i < attached.size(); ++i)
        if (auto* piece = attached[i]->GetComponent<PuzzleItem>()) take(piece->collisionGOs);
    for (PuzzleItem* p : pieces) p->ChangeDisplay(loose.count(&p->GetNode()) == 0);
}

void PuzzleCtrl::FinishCheck() {
    if (nextBtnIsShow) return;
    // Strictly more: with enoughtCount 5 the sixth piece brings the button. nextBtnIsShow then
    // stops further checks, so removing pieces later does not hide it.
    if (int(StandingItems().size()) > enoughtCount) {
        ShowDisplay(nextBtn, true);
        nextBtnIsShow = true;
    }
}

void PuzzleCtrl::NextBtnClick() {
    sea::Node* next = nextBtn.Get();
    auto* display = next ? next->GetComponent<ViewItemDisplay>() : nullptr;
    // One finish per showing: a second tap while the button hides does nothing.
    if (finishing_ || (display && !display->isShowing())) return;
    finishing_ = true;
    if (IsPlacing()) OperateEnd();  // the piece in the arm is put down and saved with the rest
    ShowDisplay(nextBtn, false);
    ShowDisplay(classBtn, false);
    Save();
    MyPlaySound::Play("笑声");
    sea::Ref<PuzzleCtrl> self(this);
    DeferredCall::Run(kFinishDelay, *this, [self] {
        if (auto* s = self.Get()) s->FinishEvent();
    });
}

void PuzzleCtrl::FinishEvent() {
    finishMessage.SendMessage();
}

// ---- saving ----

sea::Node* PuzzleCtrl::MakePiece(const std::string& key) {
    sea::Node* area = factoryArea.Get();
    if (!area) return nullptr;
    sea::Node* holder = modelHolder_.Get();
    if (!holder) {
        holder = GetNode().CreateChild("(piece models)");
        holder->SetActive(false);  // models are never live: no contacts, no ticks, not counted
        modelHolder_ = sea::Ref<sea::Node>(holder);
    }
    sea::Ref<sea::Node>& model = models_[key];
    // Each key's template is built once and then copied for every piece. A failed build leaves the
    // entry empty, so the next piece with that key tries again.
    if (!model) model = sea::Ref<sea::Node>(sea::InstantiateTemplate(PuzzleItem::kTemplateFolder + key, holder));
    if (!model) return nullptr;  // the template's errors are logged
    sea::Node* made = sea::Instantiate(*model, area, false);
    if (made) made->SetName(key);
    return made;
}

void PuzzleCtrl::Save() {
    if (saveKey.empty()) return;
    sea::Node* area = factoryArea.Get();
    if (!area) return;
    std::string saved;
    for (const auto& child : area->Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        auto* item = child->GetComponent<PuzzleItem>();
        if (!item || item->IsDeleting()) continue;  // effects and vanishing pieces are not part of it
        if (!PuzzleItemData::UsableKey(item->key)) {
            sea::Log::Warning("PuzzleCtrl.Save: " + child->Path() + " has no usable key and is not saved");
            continue;
        }
        saved += item->Save();
        // Load cuts at every bar, so a piece's own text must not contain one. Two pieces give
        // "a|b|".
        saved += '|';
    }
    sea::SettingsStore::Instance().SetString(kSaveKey, saved);
}

void PuzzleCtrl::Load() {
    if (saveKey.empty()) return;
    sea::Node* area = factoryArea.Get();
    if (!area) {
        sea::Log::Error("PuzzleCtrl.Load: no factory area to rebuild the structure in");
        return;
    }
    const std::string saved = sea::SettingsStore::Instance().GetString(kSaveKey, "");
    // `rest` is a view into `saved`, which must stay unchanged until the loop ends.
    std::string_view rest = saved;
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        const std::string part(rest.substr(0, bar));
        // "a|b|" gives "a" with "b|" left, then "b" with nothing left. Without a bar the whole
        // rest is the last part.
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        if (part.empty()) continue;
        PuzzleItemData data;
        std::string why;
        if (!PuzzleItemData::FromJson(part, data, why)) {
            sea::Log::Error("PuzzleItem.Load: a saved piece is unreadable (" + why + "); skipped");
            continue;
        }
        PuzzleItem* item = PuzzleItem::Restore(MakePiece(data.key), data);
        // With PuzzleItemEditor set, the piece keeps its colliders and its PuzzleItem and can be
        // worked on further.
        if (!item || PuzzleItemEditor) continue;
        // A fixed picture: no more presses, contacts or trigger reactions.
        sea::Node& node = item->GetNode();
        for (sea::Collider2D* c : node.GetComponents<sea::Collider2D>()) {
            // Destroy takes effect only at the end of the frame; switching the collider off ends
            // its contacts now.
            c->SetEnabled(false);
            sea::Engine::Get().Destroy(*c);
        }
        for (TriggerActivation* t : node.GetComponents<TriggerActivation>()) sea::Engine::Get().Destroy(*t);
        // The node stays as a picture, but without a PuzzleItem it is no longer found by
        // StandingItems or written by Save.
        sea::Engine::Get().Destroy(*item);
    }
}

}  // namespace seaside
