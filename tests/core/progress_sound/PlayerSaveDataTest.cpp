/*
 * Checks the two saved level numbers through their accessors and directly in the settings store.
 * The last level is overwritten freely, while the passed level only rises. Reading the store
 * directly shows whether a call wrote anything, which the accessors alone would hide. The final
 * test fills a small data component through the type registry.
 */
#include <gtest/gtest.h>

#include "core/DataInt.h"
#include "core/PlayerSaveData.h"
#include "core/progress_sound/ProgressSoundFixture.h"

using sea::SettingsStore;
using seaside::PlayerSaveData;

namespace {

using PlayerSaveDataTest = progress_sound_test::ProgressSoundTest;

}  // namespace

TEST_F(PlayerSaveDataTest, FreshInstallReadsZeroForBoth) {
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 0);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
    // Reading must not create the keys: a default is returned, not saved.
    EXPECT_FALSE(SettingsStore::Instance().HasKey("LastLevel"));
    EXPECT_FALSE(SettingsStore::Instance().HasKey("PassedLevel"));
}

TEST_F(PlayerSaveDataTest, PassedLevelIsNeverLowered) {
    PlayerSaveData::SetPassedLevel(3);
    PlayerSaveData::SetPassedLevel(2);
    PlayerSaveData::SetPassedLevel(3);
    EXPECT_EQ(SettingsStore::Instance().GetInt("PassedLevel", -100), 3);
    PlayerSaveData::SetPassedLevel(4);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 4);
}

TEST_F(PlayerSaveDataTest, StoredNegativePassedLevelCountsAsZero) {
    SettingsStore& store = SettingsStore::Instance();
    store.SetInt("PassedLevel", -5);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
    // The comparison uses the value as read, 0, and not the stored -5. So 0 and -3 are no
    // improvement and leave the store alone, while 1 is higher and replaces it.
    PlayerSaveData::SetPassedLevel(0);
    EXPECT_EQ(store.GetInt("PassedLevel", 0), -5) << "an equal value must not be written";
    PlayerSaveData::SetPassedLevel(-3);
    EXPECT_EQ(store.GetInt("PassedLevel", 0), -5);
    PlayerSaveData::SetPassedLevel(1);
    EXPECT_EQ(store.GetInt("PassedLevel", 0), 1);
}

TEST_F(PlayerSaveDataTest, LastLevelIsStoredAsGivenAndOutlivesTheRun) {
    PlayerSaveData::SetLastLevel(4);
    PlayerSaveData::SetLastLevel(2);  // choosing a lower level later is normal
    PlayerSaveData::SetPassedLevel(5);
    EndRun();
    // The run's end detached the store from the folder; reopening it proves that the values come
    // from disk.
    ASSERT_TRUE(SettingsStore::Instance().Reopen(data.Path()));
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 2);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 5);
}

TEST_F(PlayerSaveDataTest, ErasingTheStoreResetsBothToDefaults) {
    PlayerSaveData::SetLastLevel(3);
    PlayerSaveData::SetPassedLevel(3);
    SettingsStore::Instance().DeleteAll();
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 0);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 0);
    // Accepted although 3 was reached before, so no earlier maximum may be kept outside the store.
    PlayerSaveData::SetPassedLevel(1);
    EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 1);
}

TEST_F(PlayerSaveDataTest, DataIntTakesItsTwoValuesFromSceneData) {
    const sea::TypeInfo* type = sea::TypeRegistry::Instance().Find("DataInt");
    ASSERT_NE(type, nullptr);
    // Created by its registered type name, as scene loading does, so the test also fails if the
    // registration is lost.
    auto* data = dynamic_cast<seaside::DataInt*>(scene->CreateRoot("Slot")->AddComponent(type->Create()));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->intValue1, 0);
    EXPECT_EQ(data->intValue2, 0);
    sea::NoRefs refs;
    std::string why;
    ASSERT_TRUE(type->FindField("intValue1")->read(*data, 7, refs, why)) << why;
    ASSERT_TRUE(type->FindField("intValue2")->read(*data, -2, refs, why)) << why;
    EXPECT_EQ(data->intValue1, 7);
    EXPECT_EQ(data->intValue2, -2);
    std::vector<std::string> names;
    for (const sea::FieldInfo* f : type->AllFields()) names.push_back(f->name);
    // Both the names and their order are compared, so adding, renaming or reordering a registered
    // field shows up here.
    EXPECT_EQ(names, (std::vector<std::string>{"intValue1", "intValue2"}));
}
