/*
 * Locates the content folder, loads its JSON files and hands out their fields with type and range
 * checks, reporting a bad value as a ContentError that says where it sits. Data runs from ReadText
 * through the parser and CheckNumbers inside LoadJson; the caller then wraps the resulting value
 * in a JsonReader. Readers made from a reader point into that same Json value, so it must outlive
 * them and stay unchanged while they are used. The chosen root and the start-up error are
 * process-wide strings, and a successful search in Root() fills the same slot that SetRoot writes.
 */
#include "engine/core/Json.h"

#include <SDL.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

namespace engine {
namespace {
// Empty means that no folder has been chosen yet, which is what makes Root() search.
std::string& RootDir() {
  static std::string root;
  return root;
}

std::string& StartupError() {
  static std::string error;
  return error;
}

// "1e+39" rather than "1000000000000000000000000000000000000000.000000".
std::string NumberText(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string ChildPath(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

// Walks the value depth first and extends `path` on the way down, so a failure deep inside can be
// reported as something like "a.b[2]".
void CheckNumbersAt(const Json& v, const std::string& file, const std::string& path, int depth) {
  auto fail = [&](const std::string& problem) {
    throw ContentError(file + ": " + (path.empty() ? std::string("(top)") : path) + ": " + problem);
  };
  // Tested before descending, which bounds the recursion. The top value has depth 0, so a value at
  // depth 64 still passes and one at 65 is refused.
  if (depth > Content::kMaxDepth) fail("nested more than " + std::to_string(Content::kMaxDepth) + " deep");
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Compares as a double, because 1e39 is finite there but above FLT_MAX (about 3.4e38) and
    // would not fit a float.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
      fail("the number " + NumberText(d) + " is beyond the range the game can use");
  } else if (v.is_number_unsigned()) {
    // The parser stores non-negative integers as unsigned, so values from 2^63 up have to be
    // caught here. Negative ones are already held as int64_t and need no test.
    if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      fail("the number " + std::to_string(v.get<uint64_t>()) + " is beyond the range the game can use");
  } else if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it)
      CheckNumbersAt(*it, file, ChildPath(path, it.key()), depth + 1);
  } else if (v.is_array()) {
    for (size_t i = 0; i < v.size(); ++i)
      CheckNumbersAt(v[i], file, path + "[" + std::to_string(i) + "]", depth + 1);
  }
}

// The whole-number value of `v` when it is one that fits in 64 bits.
bool WholeNumber(const Json& v, int64_t& out) {
  // Must come before the is_number_integer test, which is also true for unsigned values and would
  // let a value above the int64_t maximum through to the conversion.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
    out = static_cast<int64_t>(u);
    return true;
  }
  if (v.is_number_integer()) {
    out = v.get<int64_t>();
    return true;
  }
  return false;
}

// A finite number within the magnitude any float field of the content can use.
bool FloatNumber(const Json& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // Tighter than the FLT_MAX limit of CheckNumbers: 5e6 passes when the file is loaded but is
  // refused once it is read as a float field. Whole numbers are accepted too, so 5 reads as 5.0.
  if (!std::isfinite(d) || std::fabs(d) > JsonReader::kMaxFloat) return false;
  out = static_cast<float>(d);
  return true;
}
}  // namespace

void Content::SetLoadError(const std::string& message) { StartupError() = message; }
const std::string& Content::LoadError() { return StartupError(); }

void Content::SetRoot(const std::string& dir) { RootDir() = dir; }

std::vector<std::string> Content::SearchPaths() {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  // SDL may return null here, in which case just the configured install folder is listed. The
  // string is the caller's to release, so it is copied into `bin` before SDL_free.
  if (char* base = SDL_GetBasePath()) {
    const fs::path bin(base);
    SDL_free(base);
    paths.push_back((bin / "content").lexically_normal().string());
    paths.push_back((bin / SILKSTRIKE_CONTENT_FROM_BINDIR).lexically_normal().string());
  }
  // Added unconditionally, so the list has at least one entry and Root() can take front() without
  // a check.
  paths.push_back(SILKSTRIKE_INSTALLED_CONTENT_DIR);
  return paths;
}

const std::string& Content::Root() {
  std::string& root = RootDir();
  if (root.empty()) {
    std::error_code ec;
    const std::vector<std::string> paths = SearchPaths();
    for (const std::string& p : paths)
      if (std::filesystem::is_directory(p, ec)) {
        // Remembers the hit, so later calls skip the search and keep the same folder even if an
        // earlier candidate appears meanwhile.
        root = p;
        return root;
      }
    static std::string missing;
    // Kept apart from `root`, which stays empty, so the next call searches again and can pick up a
    // folder created since.
    missing = paths.front();
    return missing;
  }
  return root;
}

bool Content::Found() {
  std::error_code ec;
  // A root that was set counts as found without a look at the disk. Otherwise Root() searches, and
  // the directory test tells a real hit from the fallback name it returns when nothing exists.
  return !RootDir().empty() || std::filesystem::is_directory(Root(), ec);
}

std::string Content::Path(const std::string& relative) { return Root() + "/" + relative; }

std::string Content::ReadText(const std::string& fullPath) {
  SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
  if (!rw) throw ContentError(fullPath + ": cannot be read (" + SDL_GetError() + ")");
  Sint64 size = SDL_RWsize(rw);
  // Checked before the buffer is allocated, so an oversized file costs no memory. The handle has
  // to be closed by hand before each throw.
  if (size > static_cast<Sint64>(kMaxFileBytes)) {
    SDL_RWclose(rw);
    throw ContentError(fullPath + ": larger than " + std::to_string(kMaxFileBytes >> 20) +
                       " MB, not a content file");
  }
  std::string text;
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    size_t got = SDL_RWread(rw, text.data(), 1, text.size());
    // The read may deliver fewer bytes than the reported size; without this the text would end in
    // zero bytes.
    text.resize(got);
  }
  SDL_RWclose(rw);
  return text;
}

Json Content::LoadJson(const std::string& fullPath) {
  std::string text = ReadText(fullPath);
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::out_of_range& e) {
    // A number the parser cannot hold (1e400): nlohmann names the text but not the place.
    std::string what = e.what();
    // Keeps the parser's message from its first quote on, which holds the offending number, and
    // drops the library's own wording. Without a quote the message simply names no number.
    size_t quote = what.find('\'');
    std::string number = quote == std::string::npos ? "" : " " + what.substr(quote);
    throw ContentError(fullPath + ": the number" + number + " is beyond the range the game can use");
  } catch (const Json::parse_error& e) {
    // nlohmann reports a byte offset; turn it into line and column.
    size_t offset = std::min<size_t>(e.byte, text.size());
    int line = 1, col = 1;
    for (size_t i = 0; i + 1 < offset; ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    throw ContentError(fullPath + ":" + std::to_string(line) + ":" + std::to_string(col) +
                       ": not valid JSON");
  } catch (const Json::exception& e) {
    // The base class of the two types above, so it has to be caught last.
    throw ContentError(fullPath + ": not valid JSON (" + e.what() + ")");
  }
  CheckNumbers(json, fullPath);
  return json;
}

void Content::CheckNumbers(const Json& json, const std::string& file) { CheckNumbersAt(json, file, "", 0); }

std::vector<std::string> Content::ListFiles(const std::string& fullDir, const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(fullDir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    // Separate from `ec`, which the loop condition tests: an entry whose type cannot be read is
    // skipped and the listing goes on.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // path::extension() includes the dot, so callers must pass ".json" rather than "json".
    if (it->path().extension() != extension)
      throw ContentError(it->path().string() + ": not a content file (this folder holds only " + extension +
                         " files)");
    out.push_back(it->path().string());
  }
  // Directory iteration has no defined order; sorting gives the same load order on different
  // machines.
  std::sort(out.begin(), out.end());
  return out;
}

// An empty `field` stands for this reader's own value, which is how Fail("", ...) reports on the
// value itself.
std::string JsonReader::FieldPath(const std::string& field) const {
  if (path_.empty()) return field;
  if (field.empty()) return path_;
  return path_ + "." + field;
}

void JsonReader::Fail(const std::string& field, const std::string& problem) const {
  std::string where = FieldPath(field);
  throw ContentError(file_ + ": " + (where.empty() ? std::string("(top)") : where) + ": " + problem);
}

bool JsonReader::Has(const std::string& field) const {
  // The order matters: operator[] on a const value requires the key to exist, so contains() has to
  // be asked first. An explicit null counts as absent.
  return json_->is_object() && json_->contains(field) && !(*json_)[field].is_null();
}

const Json& JsonReader::Require(const std::string& field) const {
  if (!json_->is_object()) Fail("", "expected an object");
  auto it = json_->find(field);
  // Null is treated as missing, in step with Has(): a null optional field takes its fallback and a
  // null required one fails here.
  if (it == json_->end() || it->is_null()) Fail(field, "missing");
  return *it;
}

void JsonReader::CheckRange(const std::string& field, double value, double lo, double hi) const {
  // Written as a test for being inside, so that a NaN, which fails both comparisons, is refused.
  if (value >= lo && value <= hi) return;
  Fail(field, NumberText(value) + " is outside " + NumberText(lo) + ".." + NumberText(hi));
}

float JsonReader::Float(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_number()) Fail(field, "expected a number");
  float out = 0;
  if (!FloatNumber(v, out))
    Fail(field, "the number " + NumberText(v.get<double>()) + " is beyond the range the game can use");
  return out;
}
float JsonReader::Float(const std::string& field, float fallback) const {
  // The fallback replaces an absent or null field. One that is present with the wrong type still
  // throws, as in the other overloads that take a fallback.
  return Has(field) ? Float(field) : fallback;
}
float JsonReader::FloatIn(const std::string& field, float lo, float hi) const {
  const float v = Float(field);
  CheckRange(field, v, lo, hi);
  return v;
}
float JsonReader::FloatIn(const std::string& field, float fallback, float lo, float hi) const {
  // The fallback is returned without a range check, so it may lie outside [lo, hi], for instance
  // as a marker for "not given".
  return Has(field) ? FloatIn(field, lo, hi) : fallback;
}
int JsonReader::Int(const std::string& field) const {
  const int64_t v = Int64(field);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    Fail(field, std::to_string(v) + " is beyond the range of a whole number the game can use");
  return static_cast<int>(v);
}
int JsonReader::Int(const std::string& field, int fallback) const {
  return Has(field) ? Int(field) : fallback;
}
int JsonReader::IntIn(const std::string& field, int lo, int hi) const {
  const int v = Int(field);
  CheckRange(field, v, lo, hi);
  return v;
}
int JsonReader::IntIn(const std::string& field, int fallback, int lo, int hi) const {
  return Has(field) ? IntIn(field, lo, hi) : fallback;
}
int64_t JsonReader::Int64(const std::string& field) const {
  const Json& v = Require(field);
  // Decided by how the number was written: 3 passes, while 3.0 is stored as a float and is
  // refused.
  if (!v.is_number_integer()) Fail(field, "expected a whole number");
  int64_t out = 0;
  if (!WholeNumber(v, out)) Fail(field, "the number is beyond the range the game can use");
  return out;
}
int64_t JsonReader::Int64(const std::string& field, int64_t fallback) const {
  return Has(field) ? Int64(field) : fallback;
}
bool JsonReader::Bool(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_boolean()) Fail(field, "expected true or false");
  return v.get<bool>();
}
bool JsonReader::Bool(const std::string& field, bool fallback) const {
  return Has(field) ? Bool(field) : fallback;
}
std::string JsonReader::String(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_string()) Fail(field, "expected a text");
  return v.get<std::string>();
}
std::string JsonReader::String(const std::string& field, const std::string& fallback) const {
  return Has(field) ? String(field) : fallback;
}

Vector2 JsonReader::Vec2(const std::string& field) const {
  const Json& v = Require(field);
  Vector2 p;
  if (v.is_array() && v.size() == 2 && FloatNumber(v[0], p.x) && FloatNumber(v[1], p.y)) return p;
  if (v.is_object() && v.contains("x") && v.contains("y") && FloatNumber(v["x"], p.x) &&
      FloatNumber(v["y"], p.y))
    return p;
  // Fail() does not return, so no value is needed after it.
  Fail(field, "expected a point [x, y] of finite numbers");
}
Vector2 JsonReader::Vec2(const std::string& field, Vector2 fallback) const {
  return Has(field) ? Vec2(field) : fallback;
}
Vector2 JsonReader::Vec2Within(const std::string& field, float limit) const {
  const Vector2 p = Vec2(field);
  // Limits each axis on its own, so the allowed area is a square: with a limit of 10 the point (9,
  // 9) passes.
  if (std::fabs(p.x) > limit || std::fabs(p.y) > limit)
    Fail(field, "the point (" + NumberText(p.x) + ", " + NumberText(p.y) + ") lies beyond " +
                    NumberText(limit) + " units from the centre");
  return p;
}
Vector2 JsonReader::Vec2Within(const std::string& field, Vector2 fallback, float limit) const {
  return Has(field) ? Vec2Within(field, limit) : fallback;
}

bool JsonReader::ParseColor(const Json& v, Color& out) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Checked by hand because std::stoul would accept a sign, leading spaces or a "0x" prefix, and
    // would stop quietly at the first bad character.
    for (char c : s)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    unsigned long n = std::stoul(s, nullptr, 16);
    // Six digits carry no alpha and get 1. With eight, the low byte is alpha: FF800080 splits into
    // FF8000 and 0x80, which is 128/255 or about 0.5.
    if (s.size() == 6)
      out = Color::FromHex(static_cast<unsigned>(n));
    else
      out = Color::FromHex(static_cast<unsigned>(n >> 8), (n & 0xFF) / 255.0f);
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Starts at 1 so that a list of three channels comes out opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!FloatNumber(v[i], c[i]) || c[i] < 0.0f || c[i] > 1.0f) return false;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
  }
  return false;
}

Color JsonReader::ColorValue(const std::string& field) const {
  Color c;
  if (!ParseColor(Require(field), c))
    Fail(field, "expected a colour \"#RRGGBB\" or [r, g, b, a] with channels in 0..1");
  return c;
}
Color JsonReader::ColorValue(const std::string& field, Color fallback) const {
  return Has(field) ? ColorValue(field) : fallback;
}

JsonReader JsonReader::Object(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_object()) Fail(field, "expected an object");
  // The child carries the full path, so its own errors still read from the top of the file.
  return JsonReader(v, file_, FieldPath(field));
}

std::vector<JsonReader> JsonReader::Array(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_array()) Fail(field, "expected a list");
  std::vector<JsonReader> out;
  for (size_t i = 0; i < v.size(); ++i)
    out.emplace_back(v[i], file_, FieldPath(field) + "[" + std::to_string(i) + "]");
  return out;
}

std::vector<JsonReader> JsonReader::ArrayOrEmpty(const std::string& field) const {
  if (!Has(field)) return {};
  return Array(field);
}

std::vector<JsonReader> JsonReader::Elements() const {
  // For a reader whose own value is a list. At the top of a file the path is empty and elements
  // are named "[0]", "[1]" and so on.
  if (!json_->is_array()) Fail("", "expected a list");
  std::vector<JsonReader> out;
  for (size_t i = 0; i < json_->size(); ++i)
    out.emplace_back((*json_)[i], file_, path_ + "[" + std::to_string(i) + "]");
  return out;
}

}  // namespace engine
