#include "engine/store/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT "
    "ROWID";

std::unique_ptr<PreferenceStore>& CurrentSlot() {
  static std::unique_ptr<PreferenceStore> current;
  return current;
}

std::string Message(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Runs a statement that returns at most one text row (PRAGMAs); `out` gets the first column.
int QueryText(sqlite3* db, const char* sql, std::string* out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    if (out) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      *out = text ? reinterpret_cast<const char*>(text) : "";
    }
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    if (out) out->clear();
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Checks that the file is a readable database whose "prefs" table (if present) has our shape.
// Returns SQLITE_OK, or an error code with `error` set; SQLITE_NOTADB/SQLITE_CORRUPT/SQLITE_FORMAT
// mean the file is not a store, anything else that it could not be used right now.
int Validate(sqlite3* db, bool createTable, std::string* error) {
  std::string check;
  int rc = QueryText(db, "PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) {
    *error = Message(db);
    return rc;
  }
  if (check != "ok") {
    *error = "integrity check failed: " + check;
    return SQLITE_CORRUPT;
  }
  std::string sql;
  rc = QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &sql);
  if (rc != SQLITE_OK) {
    *error = Message(db);
    return rc;
  }
  if (sql.empty()) {
    if (!createTable) {
      *error = "it holds no preference table";
      return SQLITE_FORMAT;
    }
    rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) *error = Message(db);
    return rc;
  }
  // A table of another shape (someone else's database, an old layout) is not ours to write into.
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs LIMIT 0", -1, &stmt, nullptr);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) {
    *error = "its preference table has another layout";
    return SQLITE_FORMAT;
  }
  return SQLITE_OK;
}

bool MeansNotAStore(int rc) {
  int primary = rc & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// Renames the store file and its WAL side files to "<path>.bad-<timestamp>[...]". The side files
// must go with it: a leftover WAL would otherwise be replayed into the fresh store.
bool SetAside(const std::string& path, std::string* aside) {
  namespace fs = std::filesystem;
  std::string base = path + ".bad-" + Timestamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) return false;
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code sideEc;
    if (fs::exists(path + side, sideEc)) fs::rename(path + side, target + side, sideEc);
  }
  *aside = target;
  return true;
}

}  // namespace

// Opens files, validates them and sets bad ones aside; kept apart from the value operations.
class PreferenceStoreOpener {
 public:
  static std::unique_ptr<PreferenceStore> Make(sqlite3* db, const std::string& path, bool readOnly,
                                               std::string* error) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, path, readOnly));
    if (!store->Prepare(error)) return nullptr;
    return store;
  }

  // One attempt at opening `path` for writing. Returns the store, or null with `rc`/`error` set.
  static std::unique_ptr<PreferenceStore> TryOpen(const std::string& path, int* rc, std::string* error) {
    sqlite3* db = nullptr;
    *rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (*rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
      *rc = SQLITE_READONLY;
      *error = "the file is read-only";
    } else if (*rc != SQLITE_OK) {
      *error = Message(db);
    } else {
      sqlite3_busy_timeout(db, 2000);
      std::string journal;
      *rc = QueryText(db, "PRAGMA journal_mode = WAL", &journal);
      if (*rc != SQLITE_OK)
        *error = Message(db);
      else if (journal != "wal") {
        *rc = SQLITE_CANTOPEN;
        *error = "write-ahead log unavailable (journal mode " + journal + ")";
      } else {
        *rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        if (*rc != SQLITE_OK)
          *error = Message(db);
        else
          *rc = Validate(db, true, error);
      }
    }
    if (*rc != SQLITE_OK) {
      sqlite3_close(db);
      return nullptr;
    }
    auto store = Make(db, path, false, error);
    if (!store) *rc = SQLITE_ERROR;
    return store;
  }
};

PreferenceStore::PreferenceStore(sqlite3* db, std::string path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly) {}

PreferenceStore::~PreferenceStore() {
  for (sqlite3_stmt* stmt : {get_, set_, delete_, deleteAll_, keys_}) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

bool PreferenceStore::Prepare(std::string* error) {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
    bool writes;
  } statements[] = {
      {&get_, "SELECT value FROM prefs WHERE key = ?1", false},
      {&keys_, "SELECT key FROM prefs ORDER BY key", false},
      {&set_,
       "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
       "excluded.value",
       true},
      {&delete_, "DELETE FROM prefs WHERE key = ?1", true},
      {&deleteAll_, "DELETE FROM prefs", true},
  };
  for (auto& s : statements) {
    if (s.writes && readOnly_) continue;
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
      if (error) *error = Message(db_);
      return false;
    }
  }
  return true;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
    // Only an allocation failure gets here; nothing sensible can run without memory.
    Log::Error("Preference store: cannot create an in-memory store: " + Message(db));
    sqlite3_close(db);
    return nullptr;
  }
  std::string error;
  return PreferenceStoreOpener::Make(db, ":memory:", false, &error);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::string& path, Mode mode,
                                                           std::string* error) {
  std::string reason;
  if (mode == Mode::ReadOnly) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      if (error) *error = path + ": no preference store there";
      return nullptr;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
      rc = Validate(db, false, &reason);
    else
      reason = Message(db);
    if (rc != SQLITE_OK) {
      sqlite3_close(db);
      if (error) *error = path + ": not a usable preference store (" + reason + ")";
      return nullptr;
    }
    auto store = PreferenceStoreOpener::Make(db, path, true, &reason);
    if (!store && error) *error = path + ": " + reason;
    return store;
  }

  int rc = SQLITE_OK;
  if (auto store = PreferenceStoreOpener::TryOpen(path, &rc, &reason)) return store;

  // Only a file that is plainly not a store is moved aside. One that is locked, read-only or
  // unreadable right now is left in place: it may be fine on the next start.
  std::error_code ec;
  bool isFile = std::filesystem::is_regular_file(path, ec);
  std::string aside;
  if (isFile && MeansNotAStore(rc) && SetAside(path, &aside)) {
    std::string freshReason;
    if (auto store = PreferenceStoreOpener::TryOpen(path, &rc, &freshReason)) {
      Log::Warn("Preference store " + path + " could not be used (" + reason + "); set aside as " + aside +
                " and started a fresh one");
      return store;
    }
    reason += "; a fresh store failed too: " + freshReason;
  }
  // Play on from memory so the file is not touched, and say so.
  Log::Error("Preference store " + path + " could not be opened (" + reason +
             "); this session's progress is kept in memory only");
  if (error) *error = reason;
  return OpenInMemory();
}

PreferenceStore& PreferenceStore::Current() {
  auto& current = CurrentSlot();
  if (!current) {
    Log::Warn("Preference store: none opened; using a store in memory");
    current = OpenInMemory();
  }
  return *current;
}

PreferenceStore& PreferenceStore::SetCurrent(std::unique_ptr<PreferenceStore> store) {
  auto& current = CurrentSlot();
  current = std::move(store);
  return Current();
}

bool PreferenceStore::HasCurrent() { return static_cast<bool>(CurrentSlot()); }

std::optional<PreferenceStore::Value> PreferenceStore::Get(const std::string& key) const {
  sqlite3_reset(get_);
  sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<Value> out;
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    switch (sqlite3_column_type(get_, 0)) {
      case SQLITE_INTEGER:
        out = static_cast<int64_t>(sqlite3_column_int64(get_, 0));
        break;
      case SQLITE_FLOAT:
        out = sqlite3_column_double(get_, 0);
        break;
      case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        out = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
        break;
      }
      default:
        break;  // a blob is nothing we wrote
    }
  } else if (rc != SQLITE_DONE) {
    Log::Error("Preference store: could not read \"" + key + "\": " + Message(db_));
  }
  sqlite3_reset(get_);
  sqlite3_clear_bindings(get_);
  return out;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
  auto v = Get(key);
  if (!v || !std::holds_alternative<int64_t>(*v)) return fallback;
  int64_t n = std::get<int64_t>(*v);
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(n);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
  auto v = Get(key);
  if (!v || !std::holds_alternative<double>(*v)) return fallback;
  return static_cast<float>(std::get<double>(*v));
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  auto v = Get(key);
  if (!v || !std::holds_alternative<std::string>(*v)) return fallback;
  return std::get<std::string>(*v);
}

bool PreferenceStore::HasKey(const std::string& key) const { return Get(key).has_value(); }

bool PreferenceStore::Run(sqlite3_stmt* stmt, const std::string& what, const std::string& key) {
  if (readOnly_) {
    Log::Error("Preference store " + path_ + " is read-only; cannot " + what + " \"" + key + "\"");
    return false;
  }
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) {
    Log::Error("Preference store: could not " + what + " \"" + key + "\": " + Message(db_));
    return false;
  }
  return true;
}

bool PreferenceStore::Set(const std::string& key, const Value& value) {
  if (readOnly_) return Run(nullptr, "write", key);
  sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (auto* n = std::get_if<int64_t>(&value))
    sqlite3_bind_int64(set_, 2, *n);
  else if (auto* d = std::get_if<double>(&value))
    sqlite3_bind_double(set_, 2, *d);
  else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(set_, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  return Run(set_, "write", key);
}

bool PreferenceStore::SetInt(const std::string& key, int value) {
  return Set(key, static_cast<int64_t>(value));
}
bool PreferenceStore::SetFloat(const std::string& key, float value) {
  return Set(key, static_cast<double>(value));
}
bool PreferenceStore::SetString(const std::string& key, const std::string& value) { return Set(key, value); }

bool PreferenceStore::DeleteKey(const std::string& key) {
  if (readOnly_) return Run(nullptr, "delete", key);
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return Run(delete_, "delete", key);
}

bool PreferenceStore::DeleteAll() {
  if (readOnly_) return Run(nullptr, "delete", "every key");
  return Run(deleteAll_, "delete", "every key");
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  sqlite3_reset(keys_);
  while (sqlite3_step(keys_) == SQLITE_ROW) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
    keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(keys_, 0)));
  }
  sqlite3_reset(keys_);
  return keys;
}

}  // namespace engine
