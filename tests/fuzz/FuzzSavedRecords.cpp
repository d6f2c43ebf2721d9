// Fuzzes the saved records: the input is the settings store's file as found on the device (a
// torn write, a foreign file, a hostile edit). Opening it must never crash or lose the ability
// to play: the store ends up usable, and every text value read from it parses or is refused.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FuzzTarget.h"
#include "core/PlayerSaveData.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/JsonReader.h"
#include "platform/services/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder of this process, removed again when the fuzzer exits.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        // Memory-backed when there is such a folder: the store syncs every write to disk.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("seaside-fuzz-records-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

const fs::path& Folder() {
    static const ScratchFolder folder;
    return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Prepare();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) fs::remove(entry.path(), ec);
    std::ofstream(Folder() / sea::SettingsStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    sea::SettingsStore& store = sea::SettingsStore::Open(Folder());
    (void)seaside::PlayerSaveData::GetLastLevel();
    (void)seaside::PlayerSaveData::GetPassedLevel();
    (void)store.GetFloat("BGMVol", 1.0f);
    // Records kept as JSON texts (puzzle structures, outfits) go through the one reading path.
    for (const char* key : {"Puzzle", "MyAppLanguage", "Outfit"}) {
        const std::string text = store.GetString(key);
        nlohmann::json record;
        sea::JsonError error;
        if (sea::JsonReader::Parse(text, sea::JsonLimits::Record(), record, error)) {
            std::vector<int> numbers;
            std::string why;
            (void)sea::ReadJsonValue(record, numbers, why);
        }
    }
    // The store stays usable: progress made now is kept.
    const int passed = seaside::PlayerSaveData::GetPassedLevel();
    if (passed < 100) {
        seaside::PlayerSaveData::SetPassedLevel(passed + 1);
        if (seaside::PlayerSaveData::GetPassedLevel() != passed + 1) std::abort();
    }
    store.ReopenInMemory();
    return 0;
}
