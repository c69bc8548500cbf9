#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The key-value preference store: integer, float and text values by text key, each read with a
/// default. Backed by one SQLite table (a file, or memory for tests). Every set is committed
/// before it returns, so a value survives the process being killed right afterwards; sets made
/// inside a Batch commit together, all or none. When another program holds the file's write
/// lock a set does not wait: the value is kept (reads see it at once) and written on a later set
/// or RetryPending call, never dropped while the game runs.
/// Keys and values are always bound as statement parameters, never spliced into SQL text.
class PreferenceStore {
 public:
  /// One stored value as it lies in the table.
  using Value = std::variant<int64_t, double, std::string>;

  /// How a file store is opened.
  enum class Mode {
    /// Read and write; a file that is not a store (garbage, another program's database, a
    /// write-ahead log of another database beside it) is renamed aside with a timestamp and a
    /// fresh store is made in its place (one log line says so). A store the game may not write
    /// is played from a copy in memory: its values, nothing saved (one log line).
    ReadWrite,
    /// Read only, for inspection: the file is never changed or moved; a bad file gives no store.
    ReadOnly,
  };

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// Opens (or creates) the store file at `path`. ReadWrite always yields a store: when even a
  /// fresh file cannot be made it falls back to memory, with a log line. ReadOnly yields null
  /// when the file is absent or not a valid store (`error` receives the reason).
  static std::unique_ptr<PreferenceStore> OpenFile(const std::string& path, Mode mode = Mode::ReadWrite,
                                                   std::string* error = nullptr);
  /// A store that lives in memory only (tests).
  static std::unique_ptr<PreferenceStore> OpenInMemory();

  /// The process-wide store the game reads and writes. When none was installed, an in-memory
  /// store is made on first use (with a log line), so nothing crashes without a save file.
  static PreferenceStore& Current();
  /// Installs `store` as the current one (the previous one is closed). Returns it.
  static PreferenceStore& SetCurrent(std::unique_ptr<PreferenceStore> store);
  /// True when a store was installed or made.
  static bool HasCurrent();
  /// Closes the current store (writing what a held lock kept back, waiting a while for it).
  static void CloseCurrent();

  /// The value under `key` when it is an integer, else `fallback` (absent, or a float or text).
  int GetInt(const std::string& key, int fallback = 0) const;
  /// The value under `key` when it is a float, else `fallback`.
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  /// The value under `key` when it is a text, else `fallback`.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  /// The raw stored value, if any.
  std::optional<Value> Get(const std::string& key) const;

  /// Stores an integer under `key` (replacing any value of any type). False (and a log line)
  /// when the write failed; the previous value is then kept.
  bool SetInt(const std::string& key, int value);
  /// Stores a float under `key`.
  bool SetFloat(const std::string& key, float value);
  /// Stores a text under `key`.
  bool SetString(const std::string& key, const std::string& value);

  /// True when some value is stored under `key`.
  bool HasKey(const std::string& key) const;
  /// Removes the value under `key` (nothing when absent).
  bool DeleteKey(const std::string& key);
  /// Removes every value.
  bool DeleteAll();

  /// Groups every write until it ends into one commit: a kill in between leaves none of them.
  /// Batches nest; the outermost one commits.
  class Batch {
   public:
    explicit Batch(PreferenceStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PreferenceStore& store_;
  };

  /// Writes what is kept back (a locked file), at most every kRetrySeconds; the frame loop calls
  /// it. True when nothing is left to write.
  bool RetryPending();
  /// Number of keys whose newest value is not yet in the file.
  size_t pendingCount() const { return pending_.size() + (pendingDeleteAll_ ? 1 : 0); }
  /// Seconds between attempts to write kept-back values.
  static constexpr double kRetrySeconds = 0.25;
  /// Called after every statement that writes (tests kill the process there).
  static void SetWriteHookForTests(std::function<void()> hook);
  /// Every stored key, sorted.
  std::vector<std::string> Keys() const;

  /// The file path, or ":memory:".
  const std::string& path() const { return path_; }
  /// True for a store that cannot be written.
  bool readOnly() const { return readOnly_; }
  /// True when writes reach a file (false for memory and for the copy of a read-only file).
  bool saves() const { return saves_; }

 private:
  PreferenceStore(sqlite3* db, std::string path, bool readOnly);
  bool Prepare(std::string* error);
  bool Set(const std::string& key, const Value& value);
  bool RefuseWrite(const std::string& what, const std::string& key) const;
  std::optional<Value> Read(const std::string& key) const;
  // Writes the kept-back changes in one transaction; false (all kept) when that fails.
  bool Flush();
  bool WritePending();
  bool Step(sqlite3_stmt* stmt);
  void EndBatch();

  sqlite3* db_ = nullptr;
  std::string path_;
  bool readOnly_ = false;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* keys_ = nullptr;
  bool saves_ = true;

  // Changes not yet in the file, newest value per key (nullopt: deleted), applied after an
  // optional delete of every key.
  std::map<std::string, std::optional<Value>> pending_;
  bool pendingDeleteAll_ = false;
  int batchDepth_ = 0;
  bool busyReported_ = false;
  std::chrono::steady_clock::time_point nextRetry_{};
  mutable std::set<std::string> badTextReported_;

  friend class PreferenceStoreOpener;
};

}  // namespace engine
