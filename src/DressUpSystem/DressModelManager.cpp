/*
 * Turns dress-up events and stored outfit text into nodes under the model's slots. Both routes run
 * through ChangeDressUpItem, which finds the item in the catalogue, then ChangeDress, which finds
 * the slots, then PlaceTemplate, which swaps the content of one slot. "ChangeItem" carries no
 * type, so the right "ChangeType" has to arrive before it. Save keeps no record of its own: it
 * reads the outfit back from the placed nodes. Placing can end the manager's own life, so callers
 * hold a Ref to it and stop once that is empty.
 */
#include "DressUpSystem/DressModelManager.h"

#include "DressUpSystem/OutfitText.h"
#include "core/DataInt.h"
#include "core/DestroyByTime.h"
#include "core/MyPlaySound.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/services/SettingsStore.h"

namespace seaside {

namespace {

// The first particle system on an active node of the subtree, the root included.
sea::ParticleSystem* FirstActiveParticles(sea::Node& root) {
    // An inactive node ends the search for its whole subtree, since nothing below it can be active
    // in the hierarchy either. Otherwise a parent is tried before its children, and those in
    // order.
    if (!root.ActiveInHierarchy()) return nullptr;
    if (auto* ps = root.GetComponent<sea::ParticleSystem>()) return ps;
    for (auto& child : root.Children())
        if (auto* ps = FirstActiveParticles(*child)) return ps;
    return nullptr;
}

// Reuses a timer the node already has, so its time is replaced instead of a second timer running
// beside the first.
void DestroyLater(sea::Node& node, float seconds) {
    if (auto* timer = node.GetComponent<DestroyByTime>()) {
        timer->time = seconds;
        return;
    }
    node.AddComponent<DestroyByTime>()->time = seconds;
}

}  // namespace

void DressModelManager::Register(sea::TypeRegistry& r) {
    r.Add<DressModelManager, DressUpManagerBase>("DressModelManager")
        .Field("dressData", &DressModelManager::dressData)
        .Field("dressType", &DressModelManager::dressType)
        .Field("entityPaths", &DressModelManager::entityPaths)
        .Field("ShowParticle", &DressModelManager::ShowParticle)
        .Field("dressUpEffectPos", &DressModelManager::dressUpEffectPos)
        .Field("particleTemplate", &DressModelManager::particleTemplate)
        .Method("Save", &DressModelManager::Save)
        .Method("Load", &DressModelManager::Load)
        .Method("SaveTest", &DressModelManager::SaveTest)
        .Method("LoadTest", &DressModelManager::LoadTest);
}

void DressModelManager::OnFirstFrame() {
    // While the position is unset, PlaceTemplate leaves an item's particles inside the item and
    // gives them no timer.
    if (!dressUpEffectPos) dressUpEffectPos = &GetNode();
}

void DressModelManager::OnDressUpEvent(const DressUpEvent& gameEvent) {
    if (gameEvent.EventName == "ChangeItem") {
        // Dressing may destroy this component; the Ref tells afterwards whether it still exists.
        sea::Ref<DressModelManager> self(this);
        ChangeDressUpItem(dressType, gameEvent.itemId, true);
        if (self) MyPlaySound::Play("换装小件");
    } else if (gameEvent.EventName == "ChangeType") {
        dressType = gameEvent.dressType;
    }
}

void DressModelManager::ChangeDressUpItem(DressType type, int itemId, bool showParticle) {
    const DressData* data = dressData.Get();
    if (!data) return;
    for (const DressDataList& list : data->dataList) {
        if (list.type != type) continue;
        for (const DressDataItem& item : list.dressItems) {
            if (item.id != itemId) continue;
            // Copies: placing may run code that changes the catalogue's lists.
            const NodeTemplate t1 = item.template1, t2 = item.template2, t3 = item.template3;
            // Unset templates are passed on too: changing from an item with three parts to one
            // with a single part must clear the other two slots.
            ChangeDress(type, t1, t2, t3, showParticle);
            return;
        }
        return;  // only the first list of the type is searched
    }
}

void DressModelManager::ChangeDress(DressType type, const NodeTemplate& template1, const NodeTemplate& template2,
                                    const NodeTemplate& template3, bool showParticle) {
    for (const EntityPath& path : entityPaths) {
        if (path.dressType != type) continue;
        // A copy, because placing may change entityPaths and leave `path` dangling.
        const EntityPath slots = path;
        sea::Ref<DressModelManager> self(this);
        PlaceTemplate(slots.transform1.Get(), template1, showParticle);
        if (!self) return;
        PlaceTemplate(slots.transform2.Get(), template2, showParticle);
        if (!self) return;
        PlaceTemplate(slots.transform3.Get(), template3, showParticle);
        if (!self) return;
        // The effect becomes a sibling of the holder, not its child, so emptying the holder leaves
        // it alone and GetEntity can't mistake it for the item.
        if (particleTemplate.IsSet() && slots.transform1) {
            if (sea::Node* effect = particleTemplate.Instantiate(slots.transform1.Get())) {
                effect->SetActive(true);
                // Nothing else removes the effect: it goes after its lifetime.
                DestroyLater(*effect, kEffectLifetime);
            }
        }
        return;
    }
}

void DressModelManager::PlaceTemplate(sea::Node* tran, const NodeTemplate& itemTemplate, bool showParticle) {
    if (!tran) return;
    // The holder is found by name and reused. Only its children are ever cleared, so other nodes
    // under the slot survive a change.
    sea::Node* holder = tran->FindChild(slotName);
    if (!holder) {
        holder = tran->CreateChild(slotName);
        holder->SetLocalPosition({0, 0, 0});
        holder->EnsureRect();
        holder->SetAnchoredPosition({0, 0});
        holder->SetLocalScale({1, 1, 1});
    }
    // Emptied at once, last first, so GetEntity sees the new item in this frame.
    std::vector<sea::Ref<sea::Node>> old(holder->Children().begin(), holder->Children().end());
    // The list is a snapshot of Refs: the holder's child list shrinks during the loop, and a node
    // that went with an earlier one reads as null.
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        if (sea::Node* n = it->Get()) sea::Engine::Get().DestroyImmediate(*n);
    // Must stay after the emptying, as this is how an unset template clears a slot.
    if (!itemTemplate.IsSet()) return;
    sea::Node* item = itemTemplate.Instantiate(holder);
    if (!item) return;
    // Only the first active particle system found is handled; further ones stay in the item as
    // they are.
    sea::ParticleSystem* particles = FirstActiveParticles(*item);
    if (!particles) return;
    sea::Node& effect = particles->GetNode();
    if (&effect == item) {
        // The item itself is the effect: moving or hiding it would take the item off its slot.
        if (showParticle) particles->Play();
        return;
    }
    if (!showParticle) {
        effect.SetActive(false);
        return;
    }
    if (sea::Node* to = dressUpEffectPos.Get()) {
        // Out of the item, so the effect plays to its end even when the item is replaced.
        effect.SetParent(to, true);
        DestroyLater(effect, kEffectLifetime);
    }
}

sea::Node* DressModelManager::GetEntity(sea::Node* tran) {
    if (!tran) return nullptr;
    sea::Node* holder = tran->FindChild(slotName);
    if (!holder) return nullptr;
    // A node already marked for destruction can still be listed here, and must not count as the
    // worn item.
    for (auto& child : holder->Children())
        if (!child->IsDestroying()) return child.get();
    return nullptr;
}

void DressModelManager::Save(const std::string& dataName) {
    std::vector<OutfitText::Entry> entries;
    for (const EntityPath& path : entityPaths) {
        // The item on the first slot stands for the whole type; the second and third slots are not
        // read.
        sea::Node* item = GetEntity(path.transform1.Get());
        if (!item) continue;
        const DataInt* id = item->GetComponent<DataInt>();
        if (!id) {
            sea::Log::Error("DressModelManager.Save: the item '" + item->Path() + "' of " +
                            DressTypeName(path.dressType) + " has no DataInt; it is not saved");
            continue;
        }
        // The placed item's intValue1 must equal its catalogue id, because Load passes it back as
        // the item id. Coat with 3 and Hair with 0 give the entries {1, 3} and {5, 0}.
        entries.push_back({int(path.dressType), id->intValue1});
    }
    // Written even with no entries, so saving an undressed model replaces the earlier outfit.
    sea::SettingsStore::Instance().SetString(dataName, OutfitText::Write(entries));
}

void DressModelManager::Load(const std::string& dataName) {
    const std::string text = sea::SettingsStore::Instance().GetString(dataName);
    sea::Ref<DressModelManager> self(this);
    for (const OutfitText::Entry& e : OutfitText::Read(text)) {
        if (!IsDressType(e.type)) {
            sea::Log::Error("DressModelManager.Load: no dress type has the number " + std::to_string(e.type));
            continue;
        }
        // Entries apply in text order, so a later one of the same type replaces an earlier one. An
        // id the catalogue lacks changes nothing, and types without an entry keep what they wear.
        ChangeDressUpItem(DressType(e.type), e.id, false);
        if (!self) return;
    }
}

}  // namespace seaside
