/*
 * Finds and opens fonts, renders lines of text to textures, and measures them. Requests go through
 * Font, which searches for the files on first use and opens one font per size and weight. Line
 * looks a text up in a map paired with a recency list, and when it is missing renders it and
 * evicts old entries; LineTexture and LineCoverage are two views of the same entry. Measuring has
 * a cache of its own and falls back to estimates without a font.
 */
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string gRegularOverride, gBoldOverride;
// Enough for every label of a busy screen; older entries are dropped first.
constexpr size_t kMaxCachedTexts = 768;

// The parts before the bar cannot contain one, so different requests get different keys: bold "Hi"
// at size 24 with outline 2 is 24bo2|Hi.
std::string Key(const std::string& line, int size, bool bold, int outline) {
  return std::to_string(size) + (bold ? "b" : "r") + (outline > 0 ? "o" + std::to_string(outline) : "") +
         "|" + line;
}
}  // namespace

void FontCache::SetFontFiles(const std::string& regular, const std::string& bold) {
  // Each cache reads these once, on its first font request, so later changes don't reach a cache
  // that has already searched.
  gRegularOverride = regular;
  gBoldOverride = bold;
}

FontCache::FontCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("Text disabled: SDL_ttf failed to start: ") + TTF_GetError());
}

FontCache::~FontCache() {
  for (auto& [k, e] : texts_) SDL_DestroyTexture(e.texture);
  // Fonts close before TTF_Quit and before fileBytes_ goes, since they still read from those
  // bytes.
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

std::string FontCache::FindFile(bool bold) {
  const std::string& over = bold ? gBoldOverride : gRegularOverride;
  // An override that does not exist falls through to the search.
  if (!over.empty() && std::filesystem::exists(over)) return over;
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::string> dirs;
  // Directories are tried in the order added, so the environment variable wins over the fonts
  // folder beside the program and the system folders.
  if (const char* env = std::getenv("SILKSTRIKE_FONT_DIR")) dirs.emplace_back(env);
  if (char* base = SDL_GetBasePath()) {
    dirs.push_back(std::string(base) + "fonts");
    SDL_free(base);
  }
  for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                        "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"})
    dirs.emplace_back(d);
  if (const char* home = std::getenv("HOME")) dirs.push_back(std::string(home) + "/.local/share/fonts");
  for (const auto& d : dirs) {
    std::error_code ec;
    auto p = std::filesystem::path(d) / file;
    // The error_code overload reports an unreadable directory as not found instead of throwing.
    if (std::filesystem::exists(p, ec)) return p.string();
  }
  return {};
}

bool FontCache::available() { return Font(16, false) != nullptr; }

TTF_Font* FontCache::Font(int pixelSize, bool bold) {
  if (!ttfReady_) return nullptr;
  if (!searched_) {
    searched_ = true;
    regularPath_ = FindFile(false);
    boldPath_ = FindFile(true);
    if (regularPath_.empty())
      Log::Warn(
          "No DejaVuSans.ttf found (set SILKSTRIKE_FONT_DIR or install fonts-dejavu-core): text is not "
          "drawn");
    // Without a bold file, bold text uses the regular one.
    if (boldPath_.empty()) boldPath_ = regularPath_;
  }
  const std::string& path = bold ? boldPath_ : regularPath_;
  if (path.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // Every size opens from the file's bytes kept in memory: opened from the file, each size
  // would read it again, and each glyph rendered later would seek and read it once more.
  std::vector<uint8_t>& bytes = fileBytes_[path];
  // If the file could not be read, bytes stays empty and the font is opened by path below.
  if (bytes.empty()) {
    size_t size = 0;
    if (void* data = SDL_LoadFile(path.c_str(), &size)) {
      bytes.assign(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      SDL_free(data);
    }
  }
  TTF_Font* f = bytes.empty() ? TTF_OpenFont(path.c_str(), pixelSize)
                              : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                               pixelSize);
  if (!f) Log::Warn("Font " + path + " did not open: " + TTF_GetError());
  // A null is stored as well, so a font that fails to open is tried and logged once per size and
  // weight.
  fonts_[key] = f;
  return f;
}

namespace {
// The alpha of a rendered line, which is its coverage (the text is rendered white).
std::vector<uint8_t> CoverageOf(SDL_Surface* s) {
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? s
                          : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  std::vector<uint8_t> out;
  if (!argb) return out;
  out.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are pitch bytes apart, which can be more than four bytes per pixel times the width.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) out[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  if (argb != s) SDL_FreeSurface(argb);
  return out;
}
}  // namespace

const FontCache::Entry* FontCache::Line(const std::string& line, int pixelSize, bool bold, int outline) {
  if (line.empty()) return nullptr;
  outline = std::clamp(outline, 0, 64);
  std::string key = Key(line, pixelSize, bold, outline);
  if (auto it = texts_.find(key); it != texts_.end()) {
    // Moving the node with splice keeps the stored iterator valid.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  if (outline > 0) TTF_SetFontOutline(font, outline);
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  // The font is shared with plain text of the same size, so the outline has to be reset.
  if (outline > 0) TTF_SetFontOutline(font, 0);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  Entry e{t, s->w, s->h, keepCoverage_ ? CoverageOf(s) : std::vector<uint8_t>{}, {}};
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The oldest go before the new entry is added, which keeps the cache within kMaxCachedTexts and
  // the new texture out of reach of this eviction.
  while (texts_.size() >= kMaxCachedTexts && !lru_.empty()) {
    auto old = texts_.find(lru_.back());
    SDL_DestroyTexture(old->second.texture);
    texts_.erase(old);
    lru_.pop_back();
  }
  lru_.push_front(key);
  e.lru = lru_.begin();
  return &texts_.emplace(key, std::move(e)).first->second;
}

SDL_Texture* FontCache::LineTexture(const std::string& line, int pixelSize, bool bold, int* w, int* h,
                                    int outline) {
  const Entry* e = Line(line, pixelSize, bold, outline);
  if (!e) return nullptr;
  *w = e->w;
  *h = e->h;
  return e->texture;
}

FontCache::LineMask FontCache::LineCoverage(const std::string& line, int pixelSize, bool bold, int outline) {
  const Entry* e = Line(line, pixelSize, bold, outline);
  // A line rendered while KeepCoverage was off has no coverage stored and gives an empty mask.
  if (!e || e->coverage.size() != static_cast<size_t>(e->w) * static_cast<size_t>(e->h) || e->coverage.empty())
    return {};
  return {e->coverage.data(), e->w, e->h};
}

Vector2 FontCache::MeasureLine(const std::string& line, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  // The estimate counts bytes, not characters: ten bytes at size 20 give a width of 110.
  if (!font)
    return {0.55f * static_cast<float>(pixelSize * static_cast<int>(line.size())), LineSkip(pixelSize, bold)};
  if (line.empty()) return {0.0f, static_cast<float>(TTF_FontHeight(font))};
  std::string key = Key(line, pixelSize, bold, 0);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, line.c_str(), &w, &h);
  if (measured_.size() >= 4 * kMaxCachedTexts) measured_.clear();  // a screen's worth comes back at once
  return measured_[key] = {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

float FontCache::LineSkip(int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * static_cast<float>(pixelSize);
}

}  // namespace engine
