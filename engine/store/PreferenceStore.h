#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The key-value preference store: integer, float and text values by text key, each read with a
/// default. Backed by one SQLite table (a file, or memory for tests). Every set is committed
/// before it returns, so a value survives the process being killed right afterwards.
/// Keys and values are always bound as statement parameters, never spliced into SQL text.
class PreferenceStore {
 public:
  /// One stored value as it lies in the table.
  using Value = std::variant<int64_t, double, std::string>;

  /// How a file store is opened.
  enum class Mode {
    /// Read and write; a file that cannot be opened or is not a store is renamed aside with a
    /// timestamp and a fresh store is made in its place (one log line says so).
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
  /// Every stored key, sorted.
  std::vector<std::string> Keys() const;

  /// The file path, or ":memory:".
  const std::string& path() const { return path_; }
  /// True for a store that cannot be written.
  bool readOnly() const { return readOnly_; }

 private:
  PreferenceStore(sqlite3* db, std::string path, bool readOnly);
  bool Prepare(std::string* error);
  bool Set(const std::string& key, const Value& value);
  bool Run(sqlite3_stmt* stmt, const std::string& what, const std::string& key);

  sqlite3* db_ = nullptr;
  std::string path_;
  bool readOnly_ = false;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* keys_ = nullptr;

  friend class PreferenceStoreOpener;
};

}  // namespace engine
