#pragma once
// The dressed model: puts the templates of a chosen item on the model's slots of its type, and
// saves and restores the outfit as text in the settings store ("1:3|5:0|"). It listens to the
// dress-up event: "ChangeType" remembers the category, "ChangeItem" dresses an item of it.
#include <string>
#include <vector>

#include "DressUpSystem/DressAssetRef.h"
#include "DressUpSystem/DressData.h"
#include "DressUpSystem/DressUpManagerBase.h"
#include "DressUpSystem/EntityPath.h"
#include "DressUpSystem/NodeTemplate.h"

namespace sea {
class TypeRegistry;
}

namespace seaside {

class DressModelManager : public DressUpManagerBase {
  public:
    /// Registers the type with its fields and operations.
    static void Register(sea::TypeRegistry& r);

    /// Name of the holder node made under every slot.
    static constexpr const char* slotName = "DressUpSlot";
    /// Seconds the change effects live.
    static constexpr float kEffectLifetime = 10.0f;
    /// The key of the test operations.
    static constexpr const char* kTestKey = "SaveWithName";

    DressAssetRef<DressData> dressData;
    /// The category last announced by "ChangeType".
    DressType dressType = DressType::Error;
    std::vector<EntityPath> entityPaths;
    /// Not read by the operations, which take the flag as an argument.
    bool ShowParticle = true;
    /// Where the particle effect of a newly placed item moves to; the own node when unset.
    sea::Ref<sea::Node> dressUpEffectPos;
    /// A change effect made under the first slot on every change; none when unset.
    NodeTemplate particleTemplate;

    /// Defaults the effect position.
    void OnFirstFrame() override;
    /// "ChangeItem" dresses the item of the remembered type and plays "换装小件"; "ChangeType"
    /// remembers the type.
    void OnDressUpEvent(const DressUpEvent& gameEvent) override;

    /// Dresses the item `itemId` of the first catalogue list of `type`; nothing when that list
    /// has no such item.
    void ChangeDressUpItem(DressType type, int itemId, bool showParticle);
    /// Puts three templates on the slots of the first entity path of `type` (an unset template
    /// empties its slot); types without a path are ignored.
    void ChangeDress(DressType type, const NodeTemplate& template1, const NodeTemplate& template2,
                     const NodeTemplate& template3, bool showParticle);
    /// Empties the slot's holder and places a copy of the template in it.
    void PlaceTemplate(sea::Node* tran, const NodeTemplate& itemTemplate, bool showParticle);
    /// The item on a slot, or nullptr.
    static sea::Node* GetEntity(sea::Node* tran);
    /// Stores the outfit text under `dataName`.
    void Save(const std::string& dataName);
    /// Restores the outfit stored under `dataName`, without effects.
    void Load(const std::string& dataName);
    void SaveTest() { Save(kTestKey); }
    void LoadTest() { Load(kTestKey); }
};

}  // namespace seaside
