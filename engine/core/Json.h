#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

/// A content file that does not load: the message names the file and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where content lives. Set once at start-up (`--content-dir`); otherwise the first folder of
/// `SearchPaths()` that exists: `content/` beside the executable (a build directory links the
/// source tree's there), the installed data folder relative to the executable
/// (`../share/silkstrike/content`), then the data folder the build was configured to install to.
class Content {
 public:
  static void SetRoot(const std::string& dir);
  /// The folder in use: the one set, else the first of `SearchPaths()` that exists, else the
  /// first of them (so messages name a real place).
  static const std::string& Root();
  /// True when a root was set or one of `SearchPaths()` exists.
  static bool Found();
  /// The folders looked in, in order, when no root is set.
  static std::vector<std::string> SearchPaths();
  /// Root-relative path to a full path.
  static std::string Path(const std::string& relative);
  /// Reads a whole file (through SDL_RWops, so it also works inside an Android package).
  /// Throws ContentError naming the file when it cannot be read.
  static std::string ReadText(const std::string& fullPath);
  /// Parses a JSON file; a syntax error names the file, line and column.
  static Json LoadJson(const std::string& fullPath);
  /// Files of the folder with the given extension, sorted by name (full paths). Any other
  /// visible file in the folder (a stray download, an editor's backup) is a ContentError naming
  /// it; sub-folders and hidden files are skipped.
  static std::vector<std::string> ListFiles(const std::string& fullDir, const std::string& extension);
  /// Throws ContentError when a number of `json` cannot be one the game uses: beyond the float
  /// range (it would become infinity), or an integer beyond 64 bits. Also refuses nesting
  /// deeper than kMaxDepth. LoadJson runs it on every file.
  static void CheckNumbers(const Json& json, const std::string& file);
  /// Largest content file read, in bytes, and the deepest nesting accepted.
  static constexpr size_t kMaxFileBytes = 16u << 20;
  static constexpr int kMaxDepth = 64;

  /// The reason the content did not load at start-up (empty when it did); the start screen
  /// shows it.
  static void SetLoadError(const std::string& message);
  static const std::string& LoadError();
};

/// Reads fields of one JSON object of a content file. Every failure throws ContentError with
/// "file: path.to.field: problem".
class JsonReader {
 public:
  JsonReader(const Json& json, std::string file, std::string path = "")
      : json_(&json), file_(std::move(file)), path_(std::move(path)) {}

  const Json& json() const { return *json_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  bool Has(const std::string& field) const;

  /// The largest magnitude of any float field: content numbers are game units (hundreds),
  /// forces and torques (tens of thousands), never more; beyond this Box2D loses precision.
  static constexpr double kMaxFloat = 1e6;

  /// A finite number within +-kMaxFloat.
  float Float(const std::string& field) const;
  float Float(const std::string& field, float fallback) const;
  /// A number within [lo, hi]; the message names the range.
  float FloatIn(const std::string& field, float lo, float hi) const;
  float FloatIn(const std::string& field, float fallback, float lo, float hi) const;
  /// A whole number within int range.
  int Int(const std::string& field) const;
  int Int(const std::string& field, int fallback) const;
  /// A whole number within [lo, hi].
  int IntIn(const std::string& field, int lo, int hi) const;
  int IntIn(const std::string& field, int fallback, int lo, int hi) const;
  int64_t Int64(const std::string& field) const;
  int64_t Int64(const std::string& field, int64_t fallback) const;
  bool Bool(const std::string& field) const;
  bool Bool(const std::string& field, bool fallback) const;
  std::string String(const std::string& field) const;
  std::string String(const std::string& field, const std::string& fallback) const;
  /// [x, y] or {"x":..,"y":..}, both finite.
  Vector2 Vec2(const std::string& field) const;
  Vector2 Vec2(const std::string& field, Vector2 fallback) const;
  /// A point whose coordinates both lie within [-limit, limit].
  Vector2 Vec2Within(const std::string& field, float limit) const;
  Vector2 Vec2Within(const std::string& field, Vector2 fallback, float limit) const;
  /// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with every channel in 0..1.
  Color ColorValue(const std::string& field) const;
  Color ColorValue(const std::string& field, Color fallback) const;

  /// A nested object.
  JsonReader Object(const std::string& field) const;
  /// Elements of an array field, each as a reader ("field[3]").
  std::vector<JsonReader> Array(const std::string& field) const;
  /// Elements of an optional array field (empty when absent).
  std::vector<JsonReader> ArrayOrEmpty(const std::string& field) const;
  /// This value, which must be an array, as readers.
  std::vector<JsonReader> Elements() const;

  /// Throws a ContentError about `field` of this object.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

  /// Throws a ContentError when `value` lies outside [lo, hi].
  void CheckRange(const std::string& field, double value, double lo, double hi) const;

  /// Parses a colour text; false when it is not one (or a channel lies outside 0..1).
  static bool ParseColor(const Json& v, Color& out);

 private:
  const Json& Require(const std::string& field) const;
  std::string FieldPath(const std::string& field) const;

  const Json* json_;
  std::string file_;
  std::string path_;
};

}  // namespace engine
