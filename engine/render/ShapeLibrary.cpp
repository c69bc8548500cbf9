/*
 * Keeps a single map from name to heap-held shape, filled from the two built-in lists the first
 * time it is touched. Lookups hand out pointers into that map, and registering a known name
 * assigns into the object already there, so the pointers keep their target. JSON definitions are
 * parsed and checked into a local list first; registration starts once the whole document has
 * passed, which is what keeps a bad file from being half applied.
 */
#include "engine/render/ShapeLibrary.h"

#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Shape>>& Shapes() {
  static std::map<std::string, std::unique_ptr<Shape>> shapes = [] {
    std::map<std::string, std::unique_ptr<Shape>> m;
    auto add = [&m](std::vector<Shape> list) {
      for (auto& s : list) {
        std::string name = s.name;  // the right side of = runs first, so read the name before moving
        m[name] = std::make_unique<Shape>(std::move(s));
      }
    };
    add(detail::BuiltinShapes());
    // Added second, so a game piece wins over a built-in of the same name. Replacing the pointer
    // here frees the older object, which works because no pointer has been handed out yet.
    add(detail::GamePieceShapes());
    return m;
  }();
  return shapes;
}
}  // namespace

bool ParseHexColor(const std::string& text, Color& out) {
  std::string t = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (t.size() != 6 && t.size() != 8) return false;
  // Alpha starts at 255 so six digits mean opaque: "#FF8000" gives 255, 128, 0, 255, or about (1,
  // 0.5, 0, 1).
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < t.size() / 2; ++i) {
    unsigned x = 0;
    for (char ch : t.substr(i * 2, 2)) {
      int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
              : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                           : -1;
      // `out` is written after the whole text has parsed, so a malformed colour leaves the
      // caller's value as it was.
      if (d < 0) return false;
      x = x * 16 + static_cast<unsigned>(d);
    }
    v[i] = x;
  }
  out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
  return true;
}

const Shape* ShapeLibrary::Find(const std::string& name) {
  auto& m = Shapes();
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second.get();
}

const Shape& ShapeLibrary::Get(const std::string& name) {
  if (const Shape* s = Find(name)) return *s;
  static std::set<std::string> warned;
  // `insert` reports true for a new name, which limits the warning to one per name even when a
  // sprite asks each frame.
  if (warned.insert(name).second) Log::Warn("Unknown shape \"" + name + "\", drawing a square instead");
  return *Find("square");
}

void ShapeLibrary::Register(Shape shape) {
  std::string name = shape.name;
  // A new name gets a null slot here, which the test below tells apart from an existing shape.
  // Assigning through the old pointer also swaps out its cached low-detail copy.
  auto& slot = Shapes()[name];
  if (slot)
    *slot = std::move(shape);
  else
    slot = std::make_unique<Shape>(std::move(shape));
}

std::vector<std::string> ShapeLibrary::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Shapes()) out.push_back(k);
  return out;
}

bool ShapeLibrary::LoadJson(const Json& shapes, std::string& error) {
  try {
    return LoadJsonChecked(shapes, error);
  } catch (const Json::exception& e) {
    error = std::string("shapes: ") + e.what();
    return false;
  }
}

bool ShapeLibrary::LoadJsonChecked(const Json& shapes, std::string& error) {
  if (!shapes.is_object()) {
    error = "shapes: expected an object of named shapes";
    return false;
  }
  std::vector<Shape> made;
  for (auto& [name, def] : shapes.items()) {
    std::string where = "shape \"" + name + "\"";
    if (!def.is_object() || !def.contains("parts") || !def["parts"].is_array() || def["parts"].empty()) {
      error = where + ": \"parts\" must be a non-empty array";
      return false;
    }
    Shape s(name);
    if (def.contains("outlineFirst") && !def["outlineFirst"].is_boolean()) {
      error = where + ": \"outlineFirst\" must be true or false";
      return false;
    }
    // `value` throws on a wrong type, hence the boolean check above it, which gives a message
    // naming the shape.
    s.outlineFirst = def.value("outlineFirst", false);
    for (size_t i = 0; i < def["parts"].size(); ++i) {
      const Json& part = def["parts"][i];
      std::string pw = where + " part " + std::to_string(i);
      if (!part.is_object() || !part.contains("points") || !part["points"].is_array()) {
        error = pw + ": \"points\" must be an array of [x, y]";
        return false;
      }
      std::vector<Vector2> pts;
      for (const Json& p : part["points"]) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
          error = pw + ": every point must be [x, y] numbers";
          return false;
        }
        pts.push_back({p[0].get<float>(), p[1].get<float>()});
      }
      if (pts.size() < 3) {
        error = pw + ": a part needs at least three points";
        return false;
      }
      Color tint = Color::white();
      // ParseHexColor fills `tint` inside this condition; without the key it stays white.
      if (part.contains("tint") &&
          (!part["tint"].is_string() || !ParseHexColor(part["tint"].get<std::string>(), tint))) {
        error = pw + ": \"tint\" must be a colour like \"#FFAA00\"";
        return false;
      }
      if (part.contains("outline") && !part["outline"].is_boolean()) {
        error = pw + ": \"outline\" must be true or false";
        return false;
      }
      s.AddPolygon(pts, tint, part.value("outline", true));
    }
    made.push_back(std::move(s));
  }
  for (auto& s : made) Register(std::move(s));
  return true;
}

}  // namespace engine
