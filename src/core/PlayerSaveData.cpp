#include "core/PlayerSaveData.h"

#include <algorithm>

#include "platform/services/SettingsStore.h"

namespace seaside {

int PlayerSaveData::GetLastLevel() {
    return sea::SettingsStore::Instance().GetInt(kLastLevelKey, 0);
}

void PlayerSaveData::SetLastLevel(int value) {
    sea::SettingsStore::Instance().SetInt(kLastLevelKey, value);
}

int PlayerSaveData::GetPassedLevel() {
    return std::max(0, int(sea::SettingsStore::Instance().GetInt(kPassedLevelKey, 0)));
}

void PlayerSaveData::SetPassedLevel(int value) {
    // Compared with the clamped mark, so a stored negative value counts as 0.
    if (value > GetPassedLevel()) sea::SettingsStore::Instance().SetInt(kPassedLevelKey, value);
}

}  // namespace seaside
