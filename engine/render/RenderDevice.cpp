/*
 * Draws filled shapes, strokes, text and clipped content through an SDL renderer that targets
 * either a window or an offscreen surface. Shapes are reduced to triangles or convex polygons,
 * which first try InSoftwareTarget: with a software renderer a SoftwareRasterizer writes straight
 * into its pixels, otherwise SDL_RenderGeometry takes them. Plain rectangles and gradients go
 * through SDL's own rectangle fill. Both routes share one clip stack and one draw order, so SDL's
 * queued commands are flushed before pixels are touched directly. Blending is the renderer's
 * resting state, and code that switches it off must switch it on again.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <limits>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/Geometry.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

namespace {
// Clamps before scaling, so colours outside 0 to 1 can't wrap around; 0.5 becomes 127.5 and rounds
// to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// The result has at least one entry: empty text gives one empty line, and "a\n" gives "a" and an
// empty line. MeasureText relies on this when it subtracts one from the count.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// The software renderer draws into the window's surface. On X11, SDL would by default show that
// surface through a second, OpenGL renderer: each frame uploaded to a texture, drawn as a quad
// and swapped, which on a machine without a GPU (Mesa's software GL) costs more than drawing
// the frame. X11's own image path shows it with one copy. Only X11 is told so: a video driver
// without a framebuffer of its own needs the OpenGL route. A hint from the environment wins.
void PreferDirectWindowSurface() {
  // SDL names no driver until its video subsystem runs, so this has to come after
  // SDL_InitSubSystem.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "x11")
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}
}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateWindowed(const std::string& title, int width, int height,
                                                           bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No display for a window: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  // Set only once the subsystem has started, so the destructor's quit matches a successful init.
  // From here on an early return destroys `d`, which releases whatever was already made.
  d->ownsVideo_ = true;
  PreferDirectWindowSurface();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(width, 1), std::max(height, 1), flags);
  if (!d->window_) {
    Log::Error(std::string("Window could not be opened: ") + SDL_GetError());
    return nullptr;
  }
  // An accelerated renderer synchronised to the display is preferred; the software renderer is the
  // fallback, and there vsync isn't requested.
  d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!d->renderer_) {
    Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  if (!d->InitRenderer()) return nullptr;
  // The size comes from the renderer's output rather than from the arguments, because a high-DPI
  // window can have more pixels than the size it was opened with.
  d->Resize();
  return d;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  // Sizes below 1 are raised to 1. ARGB8888 is one of the two layouts SoftwareTarget accepts,
  // which lets headless drawing use the direct route.
  d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
  if (!d->surface_) {
    Log::Error(std::string("Headless surface could not be made: ") + SDL_GetError());
    return nullptr;
  }
  d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
  if (!d->renderer_) {
    Log::Error(std::string("Software renderer could not be made: ") + SDL_GetError());
    return nullptr;
  }
  d->width_ = d->surface_->w;
  d->height_ = d->surface_->h;
  if (!d->InitRenderer()) return nullptr;
  return d;
}

// Has to run for each new renderer, also after a headless Resize: the blend mode is renderer
// state, and the font cache's textures belong to one renderer.
bool RenderDevice::InitRenderer() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  // If SDL can't describe the renderer it counts as not software, and drawing stays with SDL's own
  // calls.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  fonts_ = std::make_unique<FontCache>(renderer_);
  fonts_->KeepCoverage(software_);
  return true;
}

// The order matters: textures go before their renderer, the renderer before the surface or window
// it draws into, and the video subsystem last.
RenderDevice::~RenderDevice() {
  fonts_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// With a window the arguments are ignored and the renderer's current output size is taken.
// Headless, a size that is unchanged or not positive is ignored.
void RenderDevice::Resize(int width, int height) {
  if (window_) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
      width_ = w;
      height_ = h;
    }
    ApplyClip();
    return;
  }
  if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
  // The new surface and renderer are both made before the old ones are released, so a failure at
  // either step leaves the device working at its old size.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Log::Warn(std::string("Headless resize failed, keeping the old size: ") + SDL_GetError());
    return;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    Log::Warn(std::string("Headless resize failed, keeping the old size: ") + SDL_GetError());
    return;
  }
  // The font cache has to go while its renderer still exists; InitRenderer below builds a new one.
  // The old picture isn't copied over, so the frame must be drawn again.
  fonts_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
  surface_ = s;
  renderer_ = r;
  width_ = width;
  height_ = height;
  InitRenderer();
  // A fresh renderer has no clip, while the clip stack outlives the resize.
  ApplyClip();
}

void RenderDevice::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  // The whole target is cleared whatever clips are pushed. The stack itself isn't changed, and
  // ApplyClip puts its top back afterwards.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  ++drawCalls_;
  ApplyClip();
}

void RenderDevice::ClearGradient(Color top, Color bottom) {
  // Lifting SDL's clip is enough here because the gradient is painted by FillRect. The direct
  // pixel route would still read the clip stack.
  SDL_RenderSetClipRect(renderer_, nullptr);
  FillGradientRect({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, top, bottom);
  ApplyClip();
}

// Copies vertices into SDL's form; true when every one is fully opaque.
bool RenderDevice::ConvertVertices(const Vertex* vertices, int count, std::vector<SDL_Vertex>& out) {
  out.resize(static_cast<size_t>(count));
  Uint8 minAlpha = 255;
  for (int i = 0; i < count; ++i) {
    SDL_Color c = ToSdl(vertices[i].color);
    // One translucent vertex makes the whole batch blend.
    minAlpha = std::min(minAlpha, c.a);
    out[i] = SDL_Vertex{{vertices[i].position.x, vertices[i].position.y}, c, {0, 0}};
  }
  return minAlpha == 255;
}

// Opaque geometry skips blending: the same pixels, and the software rasteriser writes them
// without reading the target back.
void RenderDevice::RenderGeometry(const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                                  bool opaque) {
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, vertices, count, indices, indexCount);
  // Other drawing expects blending to be on, so it is restored straight away.
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ++drawCalls_;
}

void RenderDevice::FillTriangles(const Vertex* vertices, int count) {
  // Vertices that don't complete a triangle are dropped: 8 become 6, and 2 become 0 and draw
  // nothing.
  count -= count % 3;
  if (count <= 0) return;
  // True means the triangles are already in the frame, so going on would draw them twice.
  if (RasterizeInPlace(vertices, count, nullptr, 0)) return;
  static thread_local std::vector<SDL_Vertex> buf;
  bool opaque = ConvertVertices(vertices, count, buf);
  RenderGeometry(buf.data(), count, nullptr, 0, opaque);
}

void RenderDevice::FillTrianglesIndexed(const Vertex* vertices, int vertexCount, const int* indices,
                                        int indexCount) {
  indexCount -= indexCount % 3;
  if (indexCount <= 0 || vertexCount <= 0) return;
  if (RasterizeInPlace(vertices, vertexCount, indices, indexCount)) return;
  static thread_local std::vector<SDL_Vertex> buf;
  bool opaque = ConvertVertices(vertices, vertexCount, buf);
  RenderGeometry(buf.data(), vertexCount, indices, indexCount, opaque);
}

// Returns the surface whose pixels may be written directly, or null when drawing has to go through
// SDL.
SDL_Surface* RenderDevice::SoftwareTarget() const {
  if (!software_) return nullptr;
  // The window's surface is asked for each time instead of being stored, because SDL replaces it
  // when the window is resized.
  SDL_Surface* s = surface_ ? surface_ : (window_ ? SDL_GetWindowSurface(window_) : nullptr);
  if (!s || !s->pixels || s->format->BytesPerPixel != 4) return nullptr;
  // Both layouts keep red, green and blue in the same bits and differ only in the top byte.
  const Uint32 f = s->format->format;
  return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888 ? s : nullptr;
}

// The software renderer's own triangles blend through a scratch surface per triangle; drawing
// straight into its pixels gives the same picture at a fraction of the cost.
bool RenderDevice::RasterizeInPlace(const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
  return InSoftwareTarget([&](SoftwareRasterizer& r) { r.Fill(vertices, vertexCount, indices, indexCount); });
}

// Runs `draw` on the renderer's pixels and returns true, or returns false without having called
// it, so a caller can fall back to SDL without drawing anything twice.
bool RenderDevice::InSoftwareTarget(const std::function<void(SoftwareRasterizer&)>& draw) {
  SDL_Surface* s = SoftwareTarget();
  if (!s) return false;
  SDL_RenderFlush(renderer_);  // whatever the renderer still holds was drawn first
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  const Rect clip = clipRect();
  // Rounds as ApplyClip does, origin down and size up, so both routes cut at the same pixels. A
  // clip at x 10.6 with width 5.2 covers columns 10 up to, but not including, 16. An empty clip
  // gives x1 equal to x0.
  const int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
  const int x1 = clip.w > 0 ? x0 + static_cast<int>(std::ceil(clip.w)) : x0;
  const int y1 = clip.h > 0 ? y0 + static_cast<int>(std::ceil(clip.h)) : y0;
  // The pitch is in bytes and the rasteriser gets it in 4-byte pixels. It can be larger than the
  // width, as rows may be padded.
  SoftwareRasterizer r(static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h, x0, y0, x1, y1);
  draw(r);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  ++drawCalls_;
  return true;
}

// The corners of all polygons lie one after another, and cornerCounts says how many belong to
// each. The fallback turns them into one triangle list, so the batch remains a single draw.
void RenderDevice::FillConvexPolygons(const Vertex* corners, int cornerCount, const int* cornerCounts,
                                      int polygonCount) {
  if (!corners || !cornerCounts || cornerCount <= 0 || polygonCount <= 0) return;
  if (InSoftwareTarget([&](SoftwareRasterizer& r) { r.FillConvex(corners, cornerCount, cornerCounts, polygonCount); }))
    return;
  static thread_local std::vector<Vertex> fan;
  fan.clear();
  // The step adds the finished polygon's count to `at` and moves `i` on, also after `continue`.
  // Counts {4, 6} put the polygons at corners 0 and 4.
  for (int i = 0, at = 0; i < polygonCount; at += cornerCounts[i++]) {
    const int n = cornerCounts[i];
    // A negative count or one reaching past the last corner ends the batch; the polygons before it
    // are still drawn.
    if (n < 0 || n > cornerCount - at) break;
    if (n == 4) {  // the two triangles of a box split from its first corner, as the rasteriser has them
      fan.insert(fan.end(), {corners[at], corners[at + 1], corners[at + 2], corners[at], corners[at + 2], corners[at + 3]});
      continue;
    }
    thread_local std::vector<Vector2> points;
    points.clear();
    for (int k = 0; k < n; ++k) points.push_back(corners[at + k].position);
    // The triangulation's indices start at 0 for each polygon, so `at` shifts them into the shared
    // corner array.
    for (int k : Geometry::Triangulate(points)) fan.push_back(corners[at + k]);
  }
  FillTriangles(fan);
}

// The sign of a count tells the kind of piece: positive is one convex polygon with that many
// corners, negative is a run of triangle vertices. Counts {5, -6} mean a pentagon from vertices 0
// to 4, then two triangles from 5 to 10. The fallback draws piece by piece to keep their order.
void RenderDevice::FillPieces(const Vertex* vertices, int vertexCount, const int* counts, int countCount) {
  if (!vertices || !counts || vertexCount <= 0 || countCount <= 0) return;
  if (InSoftwareTarget([&](SoftwareRasterizer& r) { r.FillPieces(vertices, vertexCount, counts, countCount); }))
    return;
  for (int i = 0, at = 0; i < countCount; ++i) {
    const int n = std::abs(counts[i]);
    if (counts[i] == std::numeric_limits<int>::min() || n > vertexCount - at) return;
    if (counts[i] > 0)
      FillConvexPolygons(vertices + at, n, &n, 1);
    else
      FillTriangles(vertices + at, n);
    at += n;
  }
}

void RenderDevice::FillSoftDiscs(const SoftDisc* discs, int count) {
  if (!discs || count <= 0) return;
  if (InSoftwareTarget([&](SoftwareRasterizer& r) { r.FillSoftDiscs(discs, count); })) return;
  static thread_local std::vector<Vertex> fans;
  fans.clear();
  // The discs are gathered into one buffer, so the fallback too hands them over together.
  for (int i = 0; i < count; ++i) Geometry::AppendSoftDisc(discs[i], 24, fans);
  FillTriangles(fans);
}

void RenderDevice::FillPolygon(const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3) return;
  scratch_.clear();
  // In one pass on the software renderer. Four corners keep the strip below: a box drawn so
  // has always had the renderer's rounding of two triangles.
  if (points.size() != 4 && SoftwareTarget()) {
    for (Vector2 p : points) scratch_.push_back({p, color});
    const int n = static_cast<int>(scratch_.size());
    FillConvexPolygons(scratch_.data(), n, &n, 1);
    return;
  }
  // A zig-zag strip rather than a fan: thin triangles from one corner would make the software
  // rasteriser walk boxes several times the polygon's area.
  size_t lo = 1, hi = points.size() - 1;
  auto tri = [&](size_t a, size_t b, size_t c) {
    scratch_.push_back({points[a], color});
    scratch_.push_back({points[b], color});
    scratch_.push_back({points[c], color});
  };
  tri(0, lo, hi);
  for (bool low = true; hi - lo > 1; low = !low) {
    if (low) {
      tri(lo, lo + 1, hi);
      ++lo;
    } else {
      tri(lo, hi - 1, hi);
      --hi;
    }
  }
  FillTriangles(scratch_);
}

void RenderDevice::FillCircle(Vector2 center, float radius, Color color, int segments) {
  if (radius <= 0) return;
  // With 2 segments or fewer the corner count is chosen from the radius.
  FillPolygon(Geometry::Circle(center, radius, segments > 2 ? segments : Geometry::CircleSegments(radius)),
              color);
}

void RenderDevice::FillRect(const Rect& r, Color color) {
  // Axis-aligned rectangles skip the triangle path: the renderer fills them far faster.
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // An opaque fill needn't read the target back, so blending is off for it and restored after the
  // call.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_FRect fr{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(renderer_, &fr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ++drawCalls_;
}

void RenderDevice::FillGradientRect(const Rect& r, Color top, Color bottom) {
  // A strip at most one pixel high has no room for a gradient and gets the top colour alone.
  if (top == bottom || r.h <= 1) {
    FillRect(r, top);
    return;
  }
  // Bands of solid colour a few pixels tall: smooth to the eye and cheap on any renderer.
  int bands = std::clamp(static_cast<int>(std::ceil(r.h / 3.0f)), 1, 512);
  float h = r.h / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i) {
    // Each band takes the colour at its middle, so with two bands t is 0.25 and 0.75, and neither
    // end colour appears unmixed.
    float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(bands);
    float y0 = r.y + h * static_cast<float>(i);
    // Both edges are rounded down, so neighbouring bands meet without a gap or a doubly blended
    // row. Height 10 from y 0 makes four bands of 2.5, with edges at 0, 2, 5, 7 and 10.
    FillRect({r.x, std::floor(y0), r.w, std::floor(y0 + h) - std::floor(y0)}, Color::Lerp(top, bottom, t));
  }
}

void RenderDevice::FillRoundedRect(const Rect& r, float radius, Color color) {
  // Corners get finer with the radius, within 2 to 10: radius 12 gives 4 + 2 = 6.
  int seg = std::clamp(static_cast<int>(radius / 3.0f) + 2, 2, 10);
  FillPolygon(Geometry::RoundedRect({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, {r.w, r.h}, radius, seg), color);
}

void RenderDevice::StrokePolyline(const std::vector<Vector2>& points, float width, Color color, bool closed) {
  scratch_.clear();
  Geometry::BuildStroke(points, {width * 0.5f}, {color}, closed, scratch_);
  FillTriangles(scratch_);
}

float RenderDevice::LineHeight(float pixelSize, bool bold) {
  // Font sizes are whole pixels, at least 1. Measuring and drawing round in the same way, so their
  // results agree.
  return fonts_->LineSkip(std::max(1, static_cast<int>(std::lround(pixelSize))), bold);
}

bool RenderDevice::hasFont() const { return fonts_ && fonts_->available(); }

Vector2 RenderDevice::MeasureText(const std::string& text, float pixelSize, bool bold) {
  int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  auto lines = SplitLines(text);
  float w = 0;
  for (auto& l : lines) w = std::max(w, fonts_->MeasureLine(l, size, bold).x);
  float skip = fonts_->LineSkip(size, bold);
  float lastH = fonts_->MeasureLine("", size, bold).y;
  // Three lines are two line skips plus the height of one line, so the spacing below the last line
  // isn't counted.
  return {w, skip * static_cast<float>(lines.size() - 1) + lastH};
}

Vector2 RenderDevice::DrawText(const std::string& text, Vector2 pos, float pixelSize, Color color,
                               TextAlign align, bool bold, TextVAlign valign) {
  DrawLines(text, pos, pixelSize, color, align, bold, valign, 0);
  return MeasureText(text, pixelSize, bold);
}

void RenderDevice::DrawTextOutline(const std::string& text, Vector2 pos, float pixelSize, float outlinePixels,
                                   Color color, TextAlign align, bool bold, TextVAlign valign) {
  // At least 1, because DrawLines takes 0 to mean plain text without a rim.
  int outline = std::max(1, static_cast<int>(std::lround(outlinePixels)));
  DrawLines(text, pos, pixelSize, color, align, bold, valign, outline);
}

void RenderDevice::DrawLines(const std::string& text, Vector2 pos, float pixelSize, Color color,
                             TextAlign align, bool bold, TextVAlign valign, int outline) {
  int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
  // The block is placed by the size of the plain text even for an outline, so text and rim drawn
  // at the same position line up.
  Vector2 total = MeasureText(text, pixelSize, bold);
  float y = pos.y;
  if (valign == TextVAlign::Middle)
    y -= total.y * 0.5f;
  else if (valign == TextVAlign::Bottom)
    y -= total.y;
  float skip = fonts_->LineSkip(size, bold);
  SDL_Color c = ToSdl(color);
  // An outline picture is `outline` pixels larger on each side than the text it rims.
  auto topLeft = [&](int w, float lineY) {
    // Aligns by the text inside the rim. A picture 44 wide with outline 2 holds 40 of text;
    // centred on 100 it starts at 78, which puts the text at 80.
    float textW = static_cast<float>(w - 2 * outline);
    float x = pos.x - static_cast<float>(outline);
    if (align == TextAlign::Center)
      x -= textW * 0.5f;
    else if (align == TextAlign::Right)
      x -= textW;
    // Whole pixels keep the glyphs sharp, and BlendCoverage takes integer positions.
    return Vector2{std::round(x), std::round(lineY - static_cast<float>(outline))};
  };
  const bool inPlace = SoftwareTarget() != nullptr;
  for (auto& line : SplitLines(text)) {
    // On the software renderer the glyphs' coverage is blended straight into the frame: SDL's
    // own blit reads and blends every pixel of the line's box, most of which the glyphs miss.
    if (FontCache::LineMask mask; inPlace && (mask = fonts_->LineCoverage(line, size, bold, outline)).coverage) {
      const Vector2 at = topLeft(mask.w, y);
      InSoftwareTarget([&](SoftwareRasterizer& r) {
        r.BlendCoverage(mask.coverage, mask.w, mask.h, mask.w, static_cast<int>(at.x), static_cast<int>(at.y),
                        color);
      });
    } else if (int w = 0, h = 0; SDL_Texture* t = fonts_->LineTexture(line, size, bold, &w, &h, outline)) {
      const Vector2 at = topLeft(w, y);
      // The colour is applied when drawing and isn't passed to the font cache, so a line's texture
      // doesn't depend on it.
      SDL_SetTextureColorMod(t, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t, c.a);
      SDL_FRect dst{at.x, at.y, static_cast<float>(w), static_cast<float>(h)};
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
      ++drawCalls_;
    }
    // Also moves on when a line produced no picture, which keeps blank lines as gaps.
    y += skip;
  }
}

// The new clip is cut down to the current one, so nesting can only shrink the area. Spans 0 to 100
// and 80 to 150 leave 80 to 100; rectangles that don't meet leave size 0 rather than a negative
// one.
void RenderDevice::PushClip(const Rect& r) {
  Rect cur = clipRect();
  float x0 = std::max(cur.x, r.x), y0 = std::max(cur.y, r.y);
  float x1 = std::min(cur.x + cur.w, r.x + r.w), y1 = std::min(cur.y + cur.h, r.y + r.h);
  clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
  ApplyClip();
}

void RenderDevice::PopClip() {
  // Popping an empty stack is allowed and leaves the whole target open.
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

Rect RenderDevice::clipRect() const {
  if (clips_.empty()) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  return clips_.back();
}

void RenderDevice::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clips_.back();
  SDL_Rect sr{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
              static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
  // An empty SDL clip rect means "no clip", so an empty intersection clips to one pixel off-screen.
  if (sr.w <= 0 || sr.h <= 0) sr = SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &sr);
}

void RenderDevice::Flush() { SDL_RenderFlush(renderer_); }

void RenderDevice::Present() {
  SDL_RenderFlush(renderer_);
  // Headless there is nothing to show; the flush alone leaves the finished picture in the surface.
  // The draw call count restarts here, so it covers one frame.
  if (window_) SDL_RenderPresent(renderer_);
  drawCalls_ = 0;
}

// With a window, call it before Present, since SDL doesn't keep the back buffer's content after
// presenting.
bool RenderDevice::SaveScreenshot(const std::string& path) {
  SDL_RenderFlush(renderer_);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    Log::Error("Screenshot " + path + " failed: " + SDL_GetError());
    return false;
  }
  bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // The frame is opaque; keep stray alpha from blended drawing out of the file.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    auto* px = static_cast<Uint32*>(shot->pixels);
    // Indexes by pitch, not width, because rows of the surface may be padded.
    for (int y = 0; y < shot->h; ++y)
      for (int x = 0; x < shot->w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) Log::Error("Screenshot " + path + " failed: " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

Color RenderDevice::ReadPixel(int x, int y) {
  // A position outside the target reads as black, and so does a failed read, so black alone
  // doesn't prove what was drawn.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::black();
  SDL_RenderFlush(renderer_);
  Uint32 px = 0;
  SDL_Rect r{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return Color::black();
  // Unpacks ARGB: 0xFF336699 becomes 0.2, 0.4, 0.6. Alpha is reported as 1 whatever the target
  // holds.
  return Color(((px >> 16) & 0xFF) / 255.0f, ((px >> 8) & 0xFF) / 255.0f, (px & 0xFF) / 255.0f, 1.0f);
}

void RenderDevice::SetFontFiles(const std::string& regular, const std::string& bold) {
  // This goes to the FontCache class rather than to this device's own cache.
  FontCache::SetFontFiles(regular, bold);
}

}  // namespace engine
