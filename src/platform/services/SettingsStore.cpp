/*
 * Keeps typed values by key in one SQLite table, read and written through four prepared statements
 * that live as long as their connection. Reopen drives the opening: OpenFile judges the file, a
 * corrupt one is renamed and opening is tried once more, and an unwritable one is copied row by
 * row into memory. Setters go through Write and typed getters through Lookup, which leaves the
 * shared read statement on its row until the getter's ResetOnExit runs. Even const getters step
 * that statement, so calls on one store must not overlap.
 */
#include "platform/services/SettingsStore.h"

#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

namespace sea {

namespace fs = std::filesystem;

namespace {

// STRICT with an ANY column stores each value exactly as bound, so the text "12" stays text. IF
// NOT EXISTS also accepts an existing table of another shape; Prepare is what then notices missing
// columns.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value ANY NOT NULL) STRICT, WITHOUT ROWID";

// Resets a statement when the scope ends, so an early return never leaves it mid-step
// (a pending read would hold the WAL snapshot open).
struct ResetOnExit {
    // Borrowed: the Statement members own it and finalize it.
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        // A reset keeps the bindings, and bound texts point into the caller's memory, so they are
        // dropped before that memory can go away.
        sqlite3_clear_bindings(stmt);
    }
};

// An empty view may have a null data pointer, which SQLite would store as NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite use the bytes in place, so they must outlive the step; callers
    // ensure it by resetting before they return. The explicit length means the view needs no
    // terminating NUL.
    return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

bool IsCorruption(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string CorruptName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = file.string() + ".corrupt-" + stamp;
    std::string name = base;
    std::error_code ec;
    // The stamp is exact to a second, so a second corrupt file within that second gets "-1", the
    // next "-2". An error from exists counts as "not there" and ends the search.
    for (int n = 1; fs::exists(name, ec) && n < 1000; ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Moves a corrupt store (and its journal files) aside. Returns the new name of the main file.
std::string MoveAside(const fs::path& file) {
    std::string target = CorruptName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        Log::Error("settings store: cannot move corrupt " + file.string() + " aside: " + ec.message());
        // The empty name tells Reopen that the corrupt file is still in place, so it must not open
        // that path again.
        return {};
    }
    // The journal files must leave with the main file: SQLite finds them by name and would
    // otherwise pair them with the fresh store. Keeping their suffixes after the new name keeps
    // the set together.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, target + suffix, ec);
    }
    return target;
}

// The path as a URI path: '%', '?' and '#' escaped.
std::string UriPath(const fs::path& file) {
    // Made absolute so that the text after "file:" starts at the root. For example "/a/50%#1"
    // becomes "/a/50%25%231"; unescaped, the '#' would end the path and a '?' would start the
    // options.
    std::string out;
    for (char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            // Room for '%', two hex digits and the closing NUL.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void SettingsStore::DbClose::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SettingsStore::StmtFinalize::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

SettingsStore::SettingsStore() {
    ReopenInMemory();
}

SettingsStore::SettingsStore(const fs::path& folder) {
    Reopen(folder);
}

SettingsStore::~SettingsStore() {
    Close();
}

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

SettingsStore& SettingsStore::Open(const fs::path& folder) {
    Instance().Reopen(folder);
    return Instance();
}

// Statements are finalized before their connection closes. Clearing the path is what makes
// IsPersistent false, and with null statements the reads give their fallbacks and the writes
// return false.
void SettingsStore::Close() {
    set_.reset();
    get_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
    path_.clear();
}

void SettingsStore::ReopenInMemory() {
    Close();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before the result is checked, because a failed open usually still returns a
    // handle that has to be closed.
    db_.reset(raw);
    std::string why;
    if (rc != SQLITE_OK || sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !Prepare(why))
        Log::Error("settings store: cannot create an in-memory store: " +
                   std::string(raw ? sqlite3_errmsg(raw) : "out of memory"));
}

// The result starts as Failed, so a folder that cannot be created skips the corrupt branch and
// goes on to the fallbacks.
bool SettingsStore::Reopen(const fs::path& folder) {
    Close();
    fs::path file = folder / kFileName;
    std::string why;
    std::error_code ec;
    fs::create_directories(folder, ec);
    OpenResult result = OpenResult::Failed;
    if (ec) {
        why = "cannot create the folder: " + ec.message();
    } else {
        result = OpenFile(file, why);
        if (result == OpenResult::Corrupt) {
            Close();
            std::string aside = MoveAside(file);
            if (!aside.empty()) {
                Log::Error("settings store: " + file.string() + " is corrupt (" + why + "); moved aside to " +
                           aside + ", starting a fresh store");
                why.clear();
                // Tried once only: if this open does not succeed either, the store continues in
                // memory.
                result = OpenFile(file, why);
            }
        }
    }
    if (result == OpenResult::Ok) {
        // Set only after a complete open, since a non-empty path means that writes reach the file.
        path_ = file;
        return true;
    }
    // A store that cannot be written (read-only file or folder, full disk) still holds the
    // player's progress: play on with its values, keeping changes in memory.
    if (result == OpenResult::Failed && fs::is_regular_file(file, ec)) {
        std::string readWhy;
        if (CopyIntoMemory(file, readWhy)) {
            Log::Warning("settings store: " + file.string() + " cannot be written (" + why +
                         "); its saved values are used and changes are kept only until the game ends");
            // False here means "not file-backed", not "empty": the saved values are loaded.
            return false;
        }
        why += "; reading it failed too: " + readWhy;
    }
    Log::Error("settings store: cannot open " + file.string() + ": " + why +
               "; using an in-memory store, changes will not be kept");
    ReopenInMemory();
    return false;
}

bool SettingsStore::CopyIntoMemory(const fs::path& file, std::string& why) {
    // The target store has to exist first, because the rows below are saved through the ordinary
    // Write.
    ReopenInMemory();
    if (!db_) {
        why = "no in-memory store";
        return false;
    }
    // Read-only first; "immutable" also reads a WAL store whose folder does not let SQLite make
    // its shared-memory file.
    for (const char* options : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = "file:" + UriPath(file) + options;
        int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        // Declared before the row statement, so that on every exit from this pass the statement is
        // finalized first and the connection closed after it.
        std::unique_ptr<sqlite3, DbClose> source(raw);
        if (rc != SQLITE_OK) {
            why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            continue;
        }
        // Only our own table is taken over, row by row, so a file of another shape adds nothing odd.
        sqlite3_stmt* rows = nullptr;
        // SQLite reads the file lazily, so a file that is no database, or has no such table, may
        // fail here although the open succeeded.
        rc = sqlite3_prepare_v2(raw, "SELECT key, kind, value FROM settings", -1, &rows, nullptr);
        Statement select(rows);
        if (rc != SQLITE_OK) {
            why = sqlite3_errmsg(raw);
            continue;
        }
        // A row is copied only when its kind and its storage type agree; others are skipped
        // silently. The views stay valid until the next step, and Write is done with them by then.
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            if (sqlite3_column_type(rows, 0) != SQLITE_TEXT) continue;
            const auto key = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                                              size_t(sqlite3_column_bytes(rows, 0)));
            const int kind = sqlite3_column_int(rows, 1);
            if (kind == int(Kind::Text) && sqlite3_column_type(rows, 2) == SQLITE_TEXT) {
                const auto text = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                                                   size_t(sqlite3_column_bytes(rows, 2)));
                Write(key, Kind::Text, 0, text);
            } else if ((kind == int(Kind::Int) || kind == int(Kind::Float)) &&
                       sqlite3_column_type(rows, 2) == SQLITE_INTEGER) {
                // Floats are stored as integer bit patterns, so they are copied as they are,
                // without conversion.
                Write(key, Kind(kind), sqlite3_column_int64(rows, 2), {});
            }
        }
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(raw);
            // Rows copied before the failure are dropped, so the second pass starts empty and a
            // failed copy leaves no partial set of values.
            DeleteAll();
            continue;
        }
        return true;
    }
    return false;
}

SettingsStore::OpenResult SettingsStore::OpenFile(const fs::path& file, std::string& why) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    // Copies the message before Close, because the text from sqlite3_errmsg belongs to the
    // connection.
    auto fail = [&](int code) {
        why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        OpenResult r = IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
        Close();
        return r;
    };
    if (rc != SQLITE_OK) return fail(rc);
    // Asked for read-write, SQLite may still open a write-protected file read-only and report
    // success, so the mode is checked separately.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        Close();
        why = "the file is read-only";
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 2000 milliseconds for another connection's lock before a statement fails as
    // busy.
    sqlite3_busy_timeout(raw, 2000);
    // WAL plus synchronous FULL: a commit is on disk before the write returns, and a torn
    // write at a crash is rolled back on the next open.
    rc = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    std::string check;
    rc = sqlite3_exec(
        // The full check: the quick one misses keys stored out of order, where a lookup then misses
        // saved values and a write seems to succeed but never reads back (found by fuzzing).
        raw, "PRAGMA integrity_check(1)",
        [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (!text.empty()) text += "; ";
            text += values[0] ? values[0] : "";
            return 0;
        },
        &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // A sound file yields the single row "ok"; any other text, even none, counts as corrupt.
    if (check != "ok") {
        why = "integrity check: " + check;
        Close();
        return OpenResult::Corrupt;
    }
    rc = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    if (!Prepare(why)) {
        // A "settings" table of another shape: not a store of ours, keep it aside.
        Close();
        return OpenResult::Corrupt;
    }
    return OpenResult::Ok;
}

// The table must exist by now, since preparing resolves its columns. The chain stops at the first
// failure, leaving the later statements null. The upsert replaces kind and value together, so a
// key can change its kind.
bool SettingsStore::Prepare(std::string& why) {
    auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db_.get());
            return false;
        }
        out.reset(stmt);
        return true;
    };
    return prepare(
               "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
               set_) &&
           prepare("SELECT kind, value FROM settings WHERE key = ?1", get_) &&
           prepare("DELETE FROM settings WHERE key = ?1", delete_) &&
           prepare("DELETE FROM settings", deleteAll_);
}

std::string SettingsStore::Where() const {
    return path_.empty() ? std::string("memory") : path_.string();
}

// `number` is used for Int and Float, `text` for Text; the other argument is ignored.
bool SettingsStore::Write(std::string_view key, Kind kind, int64_t number, std::string_view text) {
    sqlite3_stmt* stmt = set_.get();
    if (!stmt) {
        Log::Error("settings store: no store to write '" + std::string(key) + "' to");
        return false;
    }
    ResetOnExit reset{stmt};
    BindText(stmt, 1, key);
    sqlite3_bind_int(stmt, 2, int(kind));
    if (kind == Kind::Text)
        BindText(stmt, 3, text);
    else
        sqlite3_bind_int64(stmt, 3, number);
    // Outside a transaction each statement commits on its own: done means on disk.
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        Log::Error("settings store (" + Where() + "): cannot save '" + std::string(key) +
                   "': " + sqlite3_errmsg(db_.get()));
        return false;
    }
    return true;
}

bool SettingsStore::SetInt(std::string_view key, int32_t value) {
    return Write(key, Kind::Int, value, {});
}

// Going through uint32_t keeps the stored integer non-negative: 1.0f is saved as 1065353216 and
// -0.0f as 2147483648. GetFloat relies on this when it refuses negative numbers.
bool SettingsStore::SetFloat(std::string_view key, float value) {
    // The bit pattern, so every float (-0, NaN payloads, denormals) reads back as written.
    return Write(key, Kind::Float, int64_t(std::bit_cast<uint32_t>(value)), {});
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, Kind::Text, 0, value);
}

// The caller must already hold a ResetOnExit on the read statement, as this returns with it still
// on the row. An absent key and a different kind both give false without a log entry; only a
// failed step is logged.
bool SettingsStore::Lookup(std::string_view key, Kind kind) const {
    sqlite3_stmt* stmt = get_.get();
    if (!stmt) return false;
    BindText(stmt, 1, key);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return sqlite3_column_int(stmt, 0) == int(kind);
    if (rc != SQLITE_DONE)
        Log::Error("settings store (" + Where() + "): cannot read '" + std::string(key) +
                   "': " + sqlite3_errmsg(db_.get()));
    return false;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    if (!get_) return fallback;
    ResetOnExit reset{get_.get()};
    if (!Lookup(key, Kind::Int) || sqlite3_column_type(get_.get(), 1) != SQLITE_INTEGER) return fallback;
    int64_t v = sqlite3_column_int64(get_.get(), 1);
    // SetInt cannot store such a number, but the column can hold one: 2147483648 would turn into
    // -2147483648 in the cast.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return fallback;
    return int32_t(v);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    if (!get_) return fallback;
    ResetOnExit reset{get_.get()};
    if (!Lookup(key, Kind::Float) || sqlite3_column_type(get_.get(), 1) != SQLITE_INTEGER) return fallback;
    int64_t bits = sqlite3_column_int64(get_.get(), 1);
    // Only 0 to 4294967295 can be the bits of a float; anything else gives the fallback rather
    // than a truncated pattern.
    if (bits < 0 || bits > int64_t(std::numeric_limits<uint32_t>::max())) return fallback;
    return std::bit_cast<float>(uint32_t(bits));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    if (!get_) return std::string(fallback);
    ResetOnExit reset{get_.get()};
    if (!Lookup(key, Kind::Text) || sqlite3_column_type(get_.get(), 1) != SQLITE_TEXT)
        return std::string(fallback);
    // The text is fetched before its size, so the size is that of the UTF-8 form. The result is
    // copied out before the reset ends the pointer's life, and by length, so embedded NULs
    // survive.
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(get_.get(), 1));
    int size = sqlite3_column_bytes(get_.get(), 1);
    return text ? std::string(text, size_t(size)) : std::string();
}

// Steps the statement itself instead of using Lookup, because a row of any kind counts. A read
// error also gives false, without a log entry.
bool SettingsStore::HasKey(std::string_view key) const {
    sqlite3_stmt* stmt = get_.get();
    if (!stmt) return false;
    ResetOnExit reset{stmt};
    BindText(stmt, 1, key);
    return sqlite3_step(stmt) == SQLITE_ROW;
}

bool SettingsStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* stmt = delete_.get();
    if (!stmt) return false;
    ResetOnExit reset{stmt};
    BindText(stmt, 1, key);
    // Deleting an absent key also ends in SQLITE_DONE, so it counts as success.
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        Log::Error("settings store (" + Where() + "): cannot delete '" + std::string(key) +
                   "': " + sqlite3_errmsg(db_.get()));
        return false;
    }
    return true;
}

bool SettingsStore::DeleteAll() {
    sqlite3_stmt* stmt = deleteAll_.get();
    if (!stmt) return false;
    ResetOnExit reset{stmt};
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        Log::Error("settings store (" + Where() + "): cannot delete all keys: " + sqlite3_errmsg(db_.get()));
        return false;
    }
    return true;
}

// Works on in-memory stores too. Problem messages are joined without a separator because the text
// is only compared with "ok".
bool SettingsStore::CheckIntegrity() const {
    if (!db_) return false;
    std::string result;
    int rc = sqlite3_exec(
        db_.get(), "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &result, nullptr);
    return rc == SQLITE_OK && result == "ok";
}

}  // namespace sea
