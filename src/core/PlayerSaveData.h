#pragma once
// The player's progress in the settings store: the level chosen last on the map and the
// highest passed level. Nothing is cached; every call reads or writes the store, so a reset
// that erases the store is seen at once.

namespace seaside {

class PlayerSaveData {
  public:
    static constexpr const char* kLastLevelKey = "LastLevel";
    static constexpr const char* kPassedLevelKey = "PassedLevel";

    /// The 0-based level chosen last on the map; 0 when never stored.
    static int GetLastLevel();
    /// Stores the level chosen on the map.
    static void SetLastLevel(int value);
    /// The highest passed level; 0 when never stored and when the stored value is negative.
    static int GetPassedLevel();
    /// Raises the passed-level mark to `value`; an equal or lower value leaves the store untouched.
    static void SetPassedLevel(int value);
};

}  // namespace seaside
