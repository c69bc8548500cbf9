#include "engine/core/Json.h"

#include <SDL.h>

#include <filesystem>

namespace engine {
namespace {
std::string& RootDir() {
  static std::string root;
  return root;
}
}  // namespace

void Content::SetRoot(const std::string& dir) { RootDir() = dir; }

std::vector<std::string> Content::SearchPaths() {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  if (char* base = SDL_GetBasePath()) {
    const fs::path bin(base);
    SDL_free(base);
    paths.push_back((bin / "content").lexically_normal().string());
    paths.push_back((bin / SILKSTRIKE_CONTENT_FROM_BINDIR).lexically_normal().string());
  }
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
        root = p;
        return root;
      }
    static std::string missing;
    missing = paths.front();
    return missing;
  }
  return root;
}

bool Content::Found() {
  std::error_code ec;
  return !RootDir().empty() || std::filesystem::is_directory(Root(), ec);
}

std::string Content::Path(const std::string& relative) { return Root() + "/" + relative; }

std::string Content::ReadText(const std::string& fullPath) {
  SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
  if (!rw) throw ContentError(fullPath + ": cannot be read (" + SDL_GetError() + ")");
  Sint64 size = SDL_RWsize(rw);
  std::string text;
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    size_t got = SDL_RWread(rw, text.data(), 1, text.size());
    text.resize(got);
  }
  SDL_RWclose(rw);
  return text;
}

Json Content::LoadJson(const std::string& fullPath) {
  std::string text = ReadText(fullPath);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // nlohmann reports a byte offset; turn it into line and column.
    size_t offset = std::min<size_t>(e.byte, text.size());
    int line = 1, col = 1;
    for (size_t i = 0; i + 1 < offset; ++i) {
      if (text[i] == '\n') { ++line; col = 1; } else { ++col; }
    }
    throw ContentError(fullPath + ":" + std::to_string(line) + ":" + std::to_string(col) +
                       ": not valid JSON");
  }
}

std::vector<std::string> Content::ListFiles(const std::string& fullDir, const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::directory_iterator(fullDir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == extension) out.push_back(it->path().string());
  std::sort(out.begin(), out.end());
  return out;
}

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
  return json_->is_object() && json_->contains(field) && !(*json_)[field].is_null();
}

const Json& JsonReader::Require(const std::string& field) const {
  if (!json_->is_object()) Fail("", "expected an object");
  auto it = json_->find(field);
  if (it == json_->end() || it->is_null()) Fail(field, "missing");
  return *it;
}

float JsonReader::Float(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_number()) Fail(field, "expected a number");
  return v.get<float>();
}
float JsonReader::Float(const std::string& field, float fallback) const {
  return Has(field) ? Float(field) : fallback;
}
int JsonReader::Int(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_number_integer()) Fail(field, "expected a whole number");
  return v.get<int>();
}
int JsonReader::Int(const std::string& field, int fallback) const { return Has(field) ? Int(field) : fallback; }
int64_t JsonReader::Int64(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_number_integer()) Fail(field, "expected a whole number");
  return v.get<int64_t>();
}
int64_t JsonReader::Int64(const std::string& field, int64_t fallback) const {
  return Has(field) ? Int64(field) : fallback;
}
bool JsonReader::Bool(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_boolean()) Fail(field, "expected true or false");
  return v.get<bool>();
}
bool JsonReader::Bool(const std::string& field, bool fallback) const { return Has(field) ? Bool(field) : fallback; }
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
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
    return {v[0].get<float>(), v[1].get<float>()};
  if (v.is_object() && v.contains("x") && v.contains("y") && v["x"].is_number() && v["y"].is_number())
    return {v["x"].get<float>(), v["y"].get<float>()};
  Fail(field, "expected a point [x, y]");
}
Vector2 JsonReader::Vec2(const std::string& field, Vector2 fallback) const {
  return Has(field) ? Vec2(field) : fallback;
}

bool JsonReader::ParseColor(const Json& v, Color& out) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    for (char c : s)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    unsigned long n = std::stoul(s, nullptr, 16);
    if (s.size() == 6) out = Color::FromHex(static_cast<unsigned>(n));
    else out = Color::FromHex(static_cast<unsigned>(n >> 8), (n & 0xFF) / 255.0f);
    return true;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      c[i] = v[i].get<float>();
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
  }
  return false;
}

Color JsonReader::ColorValue(const std::string& field) const {
  Color c;
  if (!ParseColor(Require(field), c)) Fail(field, "expected a colour \"#RRGGBB\" or [r, g, b, a]");
  return c;
}
Color JsonReader::ColorValue(const std::string& field, Color fallback) const {
  return Has(field) ? ColorValue(field) : fallback;
}

JsonReader JsonReader::Object(const std::string& field) const {
  const Json& v = Require(field);
  if (!v.is_object()) Fail(field, "expected an object");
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
  if (!json_->is_array()) Fail("", "expected a list");
  std::vector<JsonReader> out;
  for (size_t i = 0; i < json_->size(); ++i)
    out.emplace_back((*json_)[i], file_, path_ + "[" + std::to_string(i) + "]");
  return out;
}

}  // namespace engine
