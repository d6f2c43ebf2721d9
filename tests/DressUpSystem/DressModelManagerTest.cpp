// The dressed model: items placed on the slots of their type from dress-up events, their change
// effects, saved outfits restored in a later run, the close-up zoom and the builder's scan.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "DressUpSystem/Class1Btn.h"
#include "DressUpSystem/DressModelManager.h"
#include "DressUpSystem/DressUpAssets.h"
#include "DressUpSystem/DressUpEvent.h"
#include "DressUpSystem/DressUpSystemCreate.h"
#include "DressUpSystem/ModelScaleController.h"
#include "core/DataInt.h"
#include "helpers/CanvasScene.h"
#include "helpers/HeadlessFixture.h"
#include "helpers/TestSounds.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/services/SettingsStore.h"
#include "platform/tween/TweenManager.h"

namespace {

using namespace seaside;

// An item template: a picture with its id, optionally with a particle system on a child or on
// the root itself.
std::string ItemTemplate(const std::string& name, int id, const std::string& particles = "") {
    // The component list is left open here, so that a particle system can be added behind the
    // DataInt before the bracket is closed.
    std::string components = R"([{"type": "DataInt", "intValue1": )" + std::to_string(id) + "}";
    if (particles == "root") components += R"(, {"type": "ParticleSystem", "playOnAwake": false})";
    components += "]";
    // The child sits 30 to the right of the item's centre; the effect test uses this offset to see
    // that the world position survives a change of parent.
    std::string children = particles == "child"
                               ? R"(, "children": [{"name": "Sparkle", "rect": {"pos": [30, 40], "size": [10, 10]},
                                   "components": [{"type": "ParticleSystem", "playOnAwake": false}]}])"
                               : "";
    return R"({"nodes": [{"name": ")" + name + R"(", "rect": {"size": [120, 80]}, "components": )" + components +
           children + "}]}";
}

// The templates cover the different cases: Coat1 has its effect on a child, Hair0 is its own
// effect, and Stud has no DataInt and so no id that could be saved.
void WriteModelContent(seatest::HeadlessRun& run) {
    run.WriteContent("templates/Test/Coat0.json", ItemTemplate("Coat0", 0));
    run.WriteContent("templates/Test/Coat1.json", ItemTemplate("Coat1", 1, "child"));
    run.WriteContent("templates/Test/Hair0.json", ItemTemplate("Hair0", 0, "root"));
    run.WriteContent("templates/Test/EarL.json", ItemTemplate("EarL", 0));
    run.WriteContent("templates/Test/EarR.json", ItemTemplate("EarR", 0));
    run.WriteContent("templates/Test/Stud.json", R"({"nodes": [{"name": "Stud", "rect": {"size": [20, 20]}}]})");
    // Earring 0 fills both ears, while earring 1 has only a first template, which makes it the
    // case where the second slot must be emptied.
    run.WriteContent(DressUpAssets::FileOf("DressUpData/Model"), R"({"kind": "DressData", "dataList": [
      {"type": "Coat", "dressItems": [{"id": 0, "template1": "Test/Coat0"}, {"id": 1, "template1": "Test/Coat1"}]},
      {"type": "Hair", "dressItems": [{"id": 0, "template1": "Test/Hair0"}]},
      {"type": "Earring", "dressItems": [{"id": 0, "template1": "Test/EarL", "template2": "Test/EarR"},
                                        {"id": 1, "template1": "Test/Stud"}]}]})");
}

// Each dress type is tied to one or two slot nodes by path; only the earring uses two. The scaling
// component sits on the model's own node, so a zoom carries the slots and the items on them along.
const char* const kModelScene = R"(
  {"name": "Effects", "rect": {"pos": [600, 300], "size": [10, 10]}},
  {"name": "Model", "rect": {"pos": [-300, 0], "size": [400, 800]},
   "components": [
     {"type": "DressModelManager", "dressData": "DressUpData/Model", "dressUpEffectPos": "Canvas/Effects",
      "entityPaths": [{"dressType": "Coat", "transform1": "Canvas/Model/Body"},
                      {"dressType": "Hair", "transform1": "Canvas/Model/Head"},
                      {"dressType": "Earring", "transform1": "Canvas/Model/LeftEar", "transform2": "Canvas/Model/RightEar"}]},
     {"type": "ModelScaleController", "zoomScale": [2, 2, 1], "zoomPos": [100, -400, 0], "durationTime": 1}],
   "children": [
     {"name": "Body", "rect": {"pos": [0, -100], "size": [10, 10]}},
     {"name": "Head", "rect": {"pos": [0, 250], "size": [10, 10]}},
     {"name": "LeftEar", "rect": {"pos": [-60, 250], "size": [10, 10]}},
     {"name": "RightEar", "rect": {"pos": [60, 250], "size": [10, 10]}}]})";

class DressModelManagerTest : public seatest::HeadlessFixture {
  protected:
    void SetUp() override {
        // Drops the category left in the static event by an earlier test; the first test counts on
        // none being chosen.
        DressUpEvent::e = DressUpEvent("");
        WriteModelContent(*this);
        // The change sound has to be known before the scene plays it, or there would be no trace
        // of it to look for.
        ASSERT_TRUE(seatest::UseSounds(*this, {"换装小件"}));
        ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(kModelScene)));
        Step();
        model_ = Get<DressModelManager>("Canvas/Model");
    }
    // Null when the slot wears nothing, so the same helper serves for checking the item and for
    // checking an empty slot.
    sea::Node* On(const char* slot) const { return DressModelManager::GetEntity(Find(std::string("Canvas/Model/") + slot)); }
    DressModelManager* model_ = nullptr;
};

// An item event carries only an id; the type comes from the category chosen before it. The order
// ChangeType, then ChangeItem, therefore decides which slots are dressed.
TEST_F(DressModelManagerTest, ItemsOfTheChosenTypeReplaceEachOtherOnTheirSlots) {
    DressUpEvent::ChangeItem(1);  // no category yet: nothing to dress
    EXPECT_EQ(On("Body"), nullptr);
    EXPECT_FALSE(TraceHas("sound", "换装小件") && On("Body"));

    DressUpEvent::ChangeType(DressType::Coat);
    DressUpEvent::ChangeItem(0);
    ASSERT_NE(On("Body"), nullptr);
    EXPECT_EQ(On("Body")->GetComponent<DataInt>()->intValue1, 0);
    // The sound is looked for after a frame has passed, not directly after the event.
    Step();
    EXPECT_TRUE(TraceHas("sound", "换装小件"));
    DressUpEvent::ChangeItem(1);
    EXPECT_EQ(On("Body")->GetComponent<DataInt>()->intValue1, 1);
    // The id alone would not reveal a coat left underneath, so the number of children on the slot
    // is checked too.
    EXPECT_EQ(Find("Canvas/Model/Body/DressUpSlot")->ChildCount(), 1u);

    DressUpEvent::ChangeType(DressType::Earring);
    DressUpEvent::ChangeItem(0);
    // A placed item is an instance of its template and carries the suffix "(Clone)", which tells
    // here which template went to which ear.
    EXPECT_EQ(On("LeftEar")->Name(), "EarL(Clone)");
    EXPECT_EQ(On("RightEar")->Name(), "EarR(Clone)");
    DressUpEvent::ChangeItem(1);  // a stud has no second template: the right ear is emptied
    EXPECT_EQ(On("LeftEar")->Name(), "Stud(Clone)");
    EXPECT_EQ(On("RightEar"), nullptr);
    DressUpEvent::ChangeItem(7);  // not in the catalogue: the model stays as it is
    EXPECT_EQ(On("LeftEar")->Name(), "Stud(Clone)");
}

// The last argument tells a change made by the player from a restore. With true the child effect
// is detached and plays above the model; with false it stays under the item, switched off.
TEST_F(DressModelManagerTest, AChangeEffectLeavesTheItemButARestoreHidesIt) {
    model_->ChangeDressUpItem(DressType::Coat, 1, true);
    sea::Node* coat = On("Body");
    ASSERT_TRUE(coat);
    EXPECT_EQ(coat->FindChild("Sparkle"), nullptr);
    sea::Node* sparkle = Find("Canvas/Effects/Sparkle");
    ASSERT_NE(sparkle, nullptr) << "the effect moves above the model";
    // The child's offset of 30 canvas units comes out as 0.3 in world units, measured after it was
    // moved to another parent.
    EXPECT_NEAR(sparkle->Position().x, coat->Position().x + 0.3f, 1e-4f) << "keeping where it was";
    // The extra half second carries the clock safely past the lifetime, so the check does not hang
    // on the exact frame of removal.
    StepSeconds(DressModelManager::kEffectLifetime + 0.5);
    EXPECT_EQ(Find("Canvas/Effects/Sparkle"), nullptr) << "and goes after its lifetime";

    // Putting on the same coat again makes a new instance, which has its own Sparkle although the
    // earlier one was detached and removed.
    model_->ChangeDressUpItem(DressType::Coat, 1, false);
    ASSERT_NE(On("Body")->FindChild("Sparkle"), nullptr);
    EXPECT_FALSE(On("Body")->FindChild("Sparkle")->ActiveSelf());

    // An item that is its own effect stays on its slot, shown, either way.
    model_->ChangeDressUpItem(DressType::Hair, 0, true);
    ASSERT_NE(On("Head"), nullptr);
    EXPECT_TRUE(On("Head")->GetComponent<sea::ParticleSystem>()->IsPlaying());
    model_->ChangeDressUpItem(DressType::Hair, 0, false);
    ASSERT_NE(On("Head"), nullptr);
    EXPECT_TRUE(On("Head")->ActiveInHierarchy());
}

// Each zoom lasts 1 s. Coat is cut short after 0.5 s and Hair after 0.3 s, so Shoe arrives while
// tweens are still running and must replace them.
TEST_F(DressModelManagerTest, CloseUpsZoomInAndTheLastChoiceWinsAQuickSeries) {
    sea::Node* model = Find("Canvas/Model");
    DressUpEvent::ChangeType(DressType::Pupil);
    StepSeconds(1.1);
    EXPECT_NEAR(model->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(model->AnchoredPosition().y, -400.0f, 1e-3f);
    DressUpEvent::ChangeType(DressType::Coat);
    StepSeconds(0.5);
    DressUpEvent::ChangeType(DressType::Hair);
    StepSeconds(0.3);
    DressUpEvent::ChangeType(DressType::Shoe);
    // Tweens piled up from the three choices would count more than two and would pull the model
    // toward different ends.
    EXPECT_LE(sea::TweenManager::Instance().CountByTarget(model->GetHandle()), 2u) << "one scale and one move";
    StepSeconds(1.1);
    // Scale 1 and height 0 are the values from before the first zoom, so the interrupted moves
    // have not shifted the resting pose.
    EXPECT_NEAR(model->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(model->AnchoredPosition().y, 0.0f, 1e-3f);

    // A disabled listener hears nothing.
    Get<ModelScaleController>("Canvas/Model")->SetEnabled(false);
    // Pupil is the choice that zoomed to 2 at the start of this test, so a scale still at 1 shows
    // that the event was not acted on.
    DressUpEvent::ChangeType(DressType::Pupil);
    StepSeconds(1.1);
    EXPECT_NEAR(model->LocalScale().x, 1.0f, 1e-4f);
}

// The saved text has one "type:id|" entry per dressed type; a type with nothing on, or with an
// item that lacks a DataInt, adds no entry.
TEST_F(DressModelManagerTest, SavingSkipsEmptySlotsAndItemsWithoutAnId) {
    model_->SaveTest();
    // The fallback "unset" tells an empty outfit that was written from a key that was not written
    // at all.
    EXPECT_EQ(sea::SettingsStore::Instance().GetString("SaveWithName", "unset"), "");
    model_->ChangeDressUpItem(DressType::Earring, 1, true);  // the stud has no DataInt
    model_->ChangeDressUpItem(DressType::Hair, 0, true);
    Logs().Clear();
    model_->SaveTest();
    // Hair is type 5 and its item has id 0, which gives "5:0|"; the stud leaves a log line instead
    // of an entry.
    EXPECT_EQ(sea::SettingsStore::Instance().GetString("SaveWithName"), "5:0|");
    EXPECT_TRUE(Logs().Contains("has no DataInt"));
    // Broken saved text restores what it can.
    sea::SettingsStore::Instance().SetString("Outfit", "x|1:1|77:0|1:");
    model_->Load("Outfit");
    ASSERT_NE(On("Body"), nullptr);
    EXPECT_EQ(On("Body")->GetComponent<DataInt>()->intValue1, 1);
}

// A plain TEST without the fixture, because it has to start and end two engine runs itself over
// the same data directory.
TEST(DressModelAcrossRuns, AnOutfitSavedInOneRunIsRestoredInTheNext) {
    std::string content = (std::filesystem::temp_directory_path() / "seaside-outfit-content-XXXXXX").string();
    std::string data = (std::filesystem::temp_directory_path() / "seaside-outfit-data-XXXXXX").string();
    // mkdtemp writes the final name into the string it is given, so it needs the writable buffer
    // and the strings hold the real paths afterwards.
    ASSERT_TRUE(mkdtemp(content.data()) && mkdtemp(data.data()));
    std::filesystem::create_directories(content + "/scenes");
    std::ofstream(content + "/scenes/build.json") << R"({"scenes": []})";
    seatest::HeadlessOptions options;
    options.contentRoot = content;
    options.dataDir = data;
    for (int run = 0; run < 2; ++run) {
        // Built inside the loop, so the first run is torn down before the second begins; what the
        // second knows of the outfit can only come from the data directory.
        seatest::HeadlessRun r(options);
        WriteModelContent(r);
        ASSERT_TRUE(r.LoadSceneJson(seatest::CanvasScene(kModelScene)));
        r.Step();
        auto* model = r.Get<DressModelManager>("Canvas/Model");
        if (run == 0) {
            DressUpEvent::ChangeType(DressType::Coat);
            DressUpEvent::ChangeItem(1);
            DressUpEvent::ChangeType(DressType::Hair);
            DressUpEvent::ChangeItem(0);
            model->Save("MyOutfit");
            // Coat is type 1 and hair type 5, so wearing coat 1 and hair 0 reads "1:1|5:0|".
            EXPECT_EQ(sea::SettingsStore::Instance().GetString("MyOutfit"), "1:1|5:0|");
            continue;
        }
        // The slots must be empty before Load, or the checks after it would prove nothing about
        // the saved text.
        EXPECT_EQ(DressModelManager::GetEntity(r.Find("Canvas/Model/Body")), nullptr);
        model->Load("MyOutfit");
        sea::Node* coat = DressModelManager::GetEntity(r.Find("Canvas/Model/Body"));
        ASSERT_NE(coat, nullptr);
        EXPECT_EQ(coat->GetComponent<DataInt>()->intValue1, 1);
        ASSERT_NE(coat->FindChild("Sparkle"), nullptr) << "a restore moves no effects";
        EXPECT_NE(DressModelManager::GetEntity(r.Find("Canvas/Model/Head")), nullptr);
    }
    // With an error code the removal does not throw if a directory cannot be deleted.
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
    std::filesystem::remove_all(data, ec);
}

class DressUpBuilderTest : public seatest::HeadlessFixture {};

// Takes the builder through its steps in order: SetFilePath finds the packages, CreateData turns
// them into data, AddUI adds the buttons and the list, and SetDefaultModel dresses the model. The
// later steps use what the earlier ones collected.
TEST_F(DressUpBuilderTest, TheArtworkBecomesDataAModelAndButtons) {
    // The record has no list, so the built-in names apply, among them 衣服 for Coat and 耳环 for
    // Earring.
    WriteContent(DressUpAssets::FileOf("BaseData/DressTypeCorrespondenceBase"),
                 R"({"kind": "DressTypeCorrespondence"})");
    WriteContent("templates/Prefab/List/List2Kesta.json",
                 R"({"nodes": [{"name": "List2Kesta", "rect": {"size": [300, 600]}, "components": [{"type": "DressClass2Manager"}]}]})");
    // The builder reads a node's role from its prefix and its type from the word behind it. The
    // two 衣服 entity nodes have the 耳环 node between them, so they must be paired by type and not by
    // position.
    const char* art = R"(
      {"name": "Builder", "rect": {"size": [800, 800]}, "components": [{"type": "DressUpSystemCreate"}],
       "children": [
         {"name": "Buttons", "children": [{"name": "Class1_衣服"}, {"name": "Class1_帽子"}]},
         {"name": "Class2_衣服", "children": [{"name": "Red"}, {"name": "Blue"}]},
         {"name": "Model", "children": [
           {"name": "Entity1_衣服", "children": [{"name": "RedShirt"}, {"name": "BlueShirt"}]},
           {"name": "Entity2_耳环", "children": [{"name": "Ring"}]},
           {"name": "Entity2_衣服", "children": [{"name": "RedSleeve"}]}]}]})";
    ASSERT_TRUE(LoadSceneJson(seatest::CanvasScene(art)));
    Step();
    EXPECT_TRUE(Logs().Contains("DressUpSystemCreate on Builder"));
    auto* builder = Get<DressUpSystemCreate>("Canvas/Builder");
    builder->SetFilePath();
    ASSERT_EQ(builder->typePackageList.size(), 1u) << "帽子 names no type";
    EXPECT_EQ(builder->typePackageList[0].dressType, DressType::Coat);
    // 耳环 has an Entity2 node but no Class2 node, so it is logged and makes no package; the scan
    // still goes on to Entity2_衣服 after it.
    ASSERT_EQ(builder->PackageList.size(), 1u);
    EXPECT_EQ(builder->PackageList[0].template1Package.Get(), Find("Canvas/Builder/Model/Entity1_衣服"));
    EXPECT_EQ(builder->PackageList[0].template2Package.Get(), Find("Canvas/Builder/Model/Entity2_衣服"));
    EXPECT_TRUE(Logs().Contains("dressUpResourcePackage is null:Earring")) << "skipped, not a stop";

    builder->CreateData();
    const DressData* data = builder->dressData.Get();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->GetDataCount(), 1);
    // Red and Blue under the Class2 node make two items, and their ids are their positions, 0 and
    // 1.
    ASSERT_EQ(data->dataList[0].dressItems.size(), 2u);
    // Pieces are matched by position: item 1 takes the second child, BlueShirt. Entity2_衣服 has a
    // single sleeve, so item 1 gets no second template.
    EXPECT_EQ(data->dataList[0].dressItems[1].template1.node.Get(), Find("Canvas/Builder/Model/Entity1_衣服/BlueShirt"));
    EXPECT_FALSE(data->dataList[0].dressItems[1].template2.IsSet());
    EXPECT_EQ(builder->dressClass2Data->dataList[0].dressItems, (std::vector<int>{0, 1}));

    builder->AddUI();
    EXPECT_NE(Find("Canvas/Builder/Buttons/Class1_衣服")->GetComponent<Class1Btn>(), nullptr);
    ASSERT_NE(Find("Canvas/Builder/List2Kesta(Clone)"), nullptr);
    builder->SetDefaultModel();
    sea::Node* shirt = DressModelManager::GetEntity(Find("Canvas/Builder/Model/Entity1_衣服"));
    // The default is item 0, the red shirt. The piece shown is a separate node on the slot, since
    // the authored RedShirt is inactive at the same time.
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->Name(), "RedShirt");
    EXPECT_TRUE(shirt->ActiveInHierarchy());
    EXPECT_FALSE(Find("Canvas/Builder/Model/Entity1_衣服/RedShirt")->ActiveSelf()) << "the authored piece is hidden";
}

}  // namespace
