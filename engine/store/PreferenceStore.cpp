#include "engine/store/PreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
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

// How long a write waits for another program's lock during play (it is then kept back and
// retried), and how long the last save at exit waits.
constexpr int kWriteWaitMs = 5;
constexpr int kOpenWaitMs = 2000;
constexpr int kCloseWaitMs = 3000;

std::function<void()>& WriteHook() {
  static std::function<void()> hook;
  return hook;
}

bool IsUtf8(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(extra) >= n) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cc & 0xC0) != 0x80) return false;
      code = (code << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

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
    // A database with tables but none of ours belongs to another program: never adopt it.
    std::string other;
    rc = QueryText(db, "SELECT name FROM sqlite_schema LIMIT 1", &other);
    if (rc != SQLITE_OK || !other.empty()) {
      *error = rc != SQLITE_OK ? Message(db) : "it is another program's database";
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

// Closes without folding the write-ahead log into the file: a log that does not belong to the
// file must not be written into it.
void CloseUntouched(sqlite3* db) {
  if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
}

bool HasSideLog(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path + "-wal", ec) &&
         std::filesystem::file_size(path + "-wal", ec) > 0;
}

// Renames the write-ahead log (and its index) beside the store to "<path>-wal.bad-<timestamp>".
bool SetAsideLog(const std::string& path, std::string* aside) {
  namespace fs = std::filesystem;
  std::error_code ec;
  *aside = path + "-wal.bad-" + Timestamp();
  fs::rename(path + "-wal", *aside, ec);
  if (ec) return false;
  fs::remove(path + "-shm", ec);
  return true;
}

// "file:<path>?immutable=1" with the characters a URI reserves escaped.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// True when this process may not write the file or make files beside it.
bool NotWritable(const std::string& path) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  return access(path.c_str(), W_OK) != 0 || access(dir.empty() ? "." : dir.c_str(), W_OK) != 0;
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
      sqlite3_busy_timeout(db, kOpenWaitMs);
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
      CloseUntouched(db);
      return nullptr;
    }
    sqlite3_busy_timeout(db, kWriteWaitMs);
    auto store = Make(db, path, false, error);
    if (!store) *rc = SQLITE_ERROR;
    return store;
  }

  // A store this process may not write: its values, copied into memory, and nothing saved.
  static std::unique_ptr<PreferenceStore> ReadOnlyCopy(const std::string& path) {
    std::string reason;
    auto file = PreferenceStore::OpenFile(path, PreferenceStore::Mode::ReadOnly, &reason);
    if (!file) return nullptr;
    auto copy = PreferenceStore::OpenInMemory();
    if (!copy) return nullptr;
    {
      PreferenceStore::Batch batch(*copy);
      for (const auto& key : file->Keys())
        if (auto value = file->Get(key)) copy->Set(key, *value);
    }
    copy->path_ = path;
    copy->saves_ = false;
    return copy;
  }
};

PreferenceStore::PreferenceStore(sqlite3* db, std::string path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly) {}

PreferenceStore::~PreferenceStore() {
  if (!pending_.empty() || pendingDeleteAll_) {
    // The last chance to save what a held lock kept back: wait for it a while.
    sqlite3_busy_timeout(db_, kCloseWaitMs);
    busyReported_ = true;
    if (!Flush())
      Log::Error("Preference store " + path_ + ": " + std::to_string(pendingCount()) +
                 " changes could not be saved (" + Message(db_) + ")");
  }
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
    if (rc == SQLITE_OK) rc = Validate(db, false, &reason);
    if ((rc & 0xFF) == SQLITE_CANTOPEN || (rc & 0xFF) == SQLITE_READONLY) {
      // A folder we may not write holds no index for the write-ahead log; read the file as it
      // lies (a cleanly closed store keeps everything in it).
      sqlite3_close(db);
      db = nullptr;
      rc = sqlite3_open_v2(ImmutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (rc == SQLITE_OK) rc = Validate(db, false, &reason);
    }
    if (rc != SQLITE_OK && reason.empty()) reason = Message(db);
    if (rc != SQLITE_OK) {
      sqlite3_close(db);
      if (error) *error = path + ": not a usable preference store (" + reason + ")";
      return nullptr;
    }
    auto store = PreferenceStoreOpener::Make(db, path, true, &reason);
    if (!store && error) *error = path + ": " + reason;
    return store;
  }

  std::error_code sizeError;
  if (std::filesystem::is_regular_file(path, sizeError) && std::filesystem::file_size(path, sizeError) == 0)
    Log::Warn("Preference store " + path + " was an empty file; the profile starts afresh");
  int rc = SQLITE_OK;
  if (auto store = PreferenceStoreOpener::TryOpen(path, &rc, &reason)) return store;

  // A write-ahead log of another database beside ours: the log goes aside, the store stays.
  std::string asideLog;
  if (MeansNotAStore(rc) && HasSideLog(path) && SetAsideLog(path, &asideLog)) {
    std::string again;
    if (auto store = PreferenceStoreOpener::TryOpen(path, &rc, &again)) {
      Log::Warn("Preference store " + path + ": the write-ahead log beside it did not belong to it (" +
                reason + "); set aside as " + asideLog);
      return store;
    }
  }
  if (!MeansNotAStore(rc) && NotWritable(path)) {
    if (auto copy = PreferenceStoreOpener::ReadOnlyCopy(path)) {
      Log::Warn("Preference store " + path + " is read-only: the game plays its values but saves nothing");
      return copy;
    }
  }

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

void PreferenceStore::SetWriteHookForTests(std::function<void()> hook) { WriteHook() = std::move(hook); }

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

void PreferenceStore::CloseCurrent() { CurrentSlot().reset(); }

std::optional<PreferenceStore::Value> PreferenceStore::Read(const std::string& key) const {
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

std::optional<PreferenceStore::Value> PreferenceStore::Get(const std::string& key) const {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  if (pendingDeleteAll_) return std::nullopt;
  return Read(key);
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
  const double d = std::get<double>(*v);
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return fallback;
  return static_cast<float>(d);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  auto v = Get(key);
  if (!v || !std::holds_alternative<std::string>(*v)) return fallback;
  const std::string& text = std::get<std::string>(*v);
  if (IsUtf8(text)) return text;
  // Another program (or a damaged file) wrote bytes the game cannot show or print.
  if (badTextReported_.insert(key).second)
    Log::Warn("Preference store: \"" + key + "\" is not valid UTF-8 text; it reads as its default");
  return fallback;
}

bool PreferenceStore::HasKey(const std::string& key) const { return Get(key).has_value(); }

bool PreferenceStore::RefuseWrite(const std::string& what, const std::string& key) const {
  Log::Error("Preference store " + path_ + " is read-only; cannot " + what + " \"" + key + "\"");
  return false;
}

bool PreferenceStore::Step(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (WriteHook()) WriteHook()();
  return rc == SQLITE_DONE;
}

bool PreferenceStore::WritePending() {
  if (pendingDeleteAll_ && !Step(deleteAll_)) return false;
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* stmt = value ? set_ : delete_;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (auto* n = std::get_if<int64_t>(&*value))
        sqlite3_bind_int64(stmt, 2, *n);
      else if (auto* d = std::get_if<double>(&*value))
        sqlite3_bind_double(stmt, 2, *d);
      else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    if (!Step(stmt)) return false;
  }
  return true;
}

bool PreferenceStore::Flush() {
  if (pending_.empty() && !pendingDeleteAll_) return true;
  // IMMEDIATE takes the write lock up front, so a held lock fails here and not halfway.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    if (WritePending() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
      pending_.clear();
      pendingDeleteAll_ = false;
      if (busyReported_) Log::Info("Preference store " + path_ + ": the kept-back changes are saved");
      busyReported_ = false;
      return true;
    }
    rc = sqlite3_extended_errcode(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  nextRetry_ =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(kRetrySeconds * 1000));
  if (!busyReported_) {
    const bool busy = (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
    Log::Warn(
        "Preference store " + path_ + ": " +
        (busy ? std::string("another program holds the file") : "writing failed (" + Message(db_) + ")") +
        "; changes are kept and written as soon as it can be");
    busyReported_ = true;
  }
  return false;
}

bool PreferenceStore::RetryPending() {
  if (pending_.empty() && !pendingDeleteAll_) return true;
  if (batchDepth_ > 0 || std::chrono::steady_clock::now() < nextRetry_) return false;
  return Flush();
}

PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }
PreferenceStore::Batch::~Batch() { store_.EndBatch(); }

void PreferenceStore::EndBatch() {
  if (--batchDepth_ == 0) Flush();
}

bool PreferenceStore::Set(const std::string& key, const Value& value) {
  if (readOnly_) return RefuseWrite("write", key);
  pending_[key] = value;
  // Kept back (a held lock) still counts as written: reads see it and it is never dropped.
  if (batchDepth_ == 0) Flush();
  return true;
}

bool PreferenceStore::SetInt(const std::string& key, int value) {
  return Set(key, static_cast<int64_t>(value));
}
bool PreferenceStore::SetFloat(const std::string& key, float value) {
  return Set(key, static_cast<double>(value));
}
bool PreferenceStore::SetString(const std::string& key, const std::string& value) { return Set(key, value); }

bool PreferenceStore::DeleteKey(const std::string& key) {
  if (readOnly_) return RefuseWrite("delete", key);
  pending_[key] = std::nullopt;
  if (batchDepth_ == 0) Flush();
  return true;
}

bool PreferenceStore::DeleteAll() {
  if (readOnly_) return RefuseWrite("delete", "every key");
  pending_.clear();
  pendingDeleteAll_ = true;
  if (batchDepth_ == 0) Flush();
  return true;
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::set<std::string> keys;
  sqlite3_reset(keys_);
  while (!pendingDeleteAll_ && sqlite3_step(keys_) == SQLITE_ROW) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
    keys.emplace(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(keys_, 0)));
  }
  sqlite3_reset(keys_);
  for (const auto& [key, value] : pending_) {
    if (value)
      keys.insert(key);
    else
      keys.erase(key);
  }
  return {keys.begin(), keys.end()};
}

}  // namespace engine
