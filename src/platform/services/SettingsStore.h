#pragma once
// The game's settings store: ints, floats and texts by key, in one SQLite file in the
// persistent-data folder. Every write is its own committed transaction (WAL journal,
// synchronous FULL), so a crash loses no write that returned true and never corrupts the file.
// Each key remembers the kind of its value; reading it as another kind gives the default.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sea {

class SettingsStore {
  public:
    /// The file name of the store inside its folder.
    static constexpr const char* kFileName = "settings.sqlite";

    /// An in-memory store (for tests, and the fallback when no file can be used).
    SettingsStore();
    /// A store on `folder`/settings.sqlite; falls back to memory (and logs why) when that fails.
    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The process-wide store. In memory until Open is called; the object itself never changes,
    /// so a reference to it stays valid across Open.
    static SettingsStore& Instance();
    /// (Re)opens the process-wide store on `folder`; returns it.
    static SettingsStore& Open(const std::filesystem::path& folder);

    /// Closes the current file and opens `folder`/settings.sqlite. A folder that cannot be created
    /// gives an empty in-memory store; a file that cannot be written is read into an in-memory
    /// store (its values used, changes kept until the process ends, one warning logged); a
    /// corrupt file is renamed aside ("settings.sqlite.corrupt-<time>") and a fresh one made.
    /// Returns true when file-backed.
    bool Reopen(const std::filesystem::path& folder);
    /// Closes the current file and continues with an empty in-memory store.
    void ReopenInMemory();

    /// True when writes go to a file (false for in-memory and fallback stores).
    bool IsPersistent() const { return !path_.empty(); }
    /// The file in use, empty when in memory.
    const std::filesystem::path& FilePath() const { return path_; }

    /// Writes and commits; false (with a logged error) when the write could not be committed.
    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    /// The stored value, or `fallback` when the key is absent or holds another kind.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// True when the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    /// Removes one key (absent keys are fine); false when the delete could not be committed.
    bool DeleteKey(std::string_view key);
    /// Removes every key; false when the delete could not be committed.
    bool DeleteAll();

    /// Runs SQLite's full integrity check; true when the file is sound.
    bool CheckIntegrity() const;

  private:
    enum class Kind : int { Int = 1, Float = 2, Text = 3 };
    struct DbClose {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

    enum class OpenResult { Ok, Corrupt, Failed };
    OpenResult OpenFile(const std::filesystem::path& file, std::string& why);
    bool Prepare(std::string& why);
    /// Switches to an in-memory store holding the values of `file`, read without writing to it.
    bool CopyIntoMemory(const std::filesystem::path& file, std::string& why);
    void Close();
    bool Write(std::string_view key, Kind kind, int64_t number, std::string_view text);
    /// Steps the lookup for `key`; true with the row ready when it holds `kind`.
    bool Lookup(std::string_view key, Kind kind) const;
    std::string Where() const;

    std::unique_ptr<sqlite3, DbClose> db_;
    std::filesystem::path path_;
    Statement set_, get_, delete_, deleteAll_;
};

}  // namespace sea
