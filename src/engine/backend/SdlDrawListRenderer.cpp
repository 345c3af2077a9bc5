#include "engine/backend/SdlDrawListRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Baked quad copies are dropped once unused this many frames, and all but the current frame's go when
// they would take more than the budget.
constexpr uint64_t kBakeKeepFrames = 60;
constexpr size_t kBakeBudgetBytes = size_t{64} << 20;
// Past this a vertex is no longer a pixel position worth an integer rectangle.
constexpr float kMaxCoordinate = 1e6f;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

uint32_t PackColor(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

uint32_t FloatBits(float f) {
    return std::bit_cast<uint32_t>(f + 0.0f);  // -0 and +0 sample the same
}

// SDL modulates with a truncating divide; doing the same keeps baked tints equal to its own.
uint32_t Modulate(uint32_t c, uint32_t m) {
    return c * m / 255;
}

uint32_t ToArgb(const uint8_t* rgba, SDL_Color mod) {
    return Modulate(rgba[3], mod.a) << 24 | Modulate(rgba[0], mod.r) << 16 | Modulate(rgba[1], mod.g) << 8 |
           Modulate(rgba[2], mod.b);
}

// The texel under the centre of pixels first .. first+count-1 of a span `size` pixels long that maps
// texture coordinates t0 .. t1 (reversed when flipped).
void TexelsAlong(float t0, float t1, int size, int texSize, int first, int count, std::vector<int>& out) {
    out.resize(static_cast<size_t>(count));
    const double step = (static_cast<double>(t1) - t0) / size;
    for (int i = 0; i < count; ++i) {
        const double t = t0 + step * (first + i + 0.5);
        out[static_cast<size_t>(i)] = std::clamp(static_cast<int>(std::floor(t * texSize)), 0, texSize - 1);
    }
}

// True when t0 .. t1 covers exactly `size` whole texels, unflipped; `start` is the first.
bool WholeTexels(float t0, float t1, int size, int texSize, int& start) {
    const float a = t0 * static_cast<float>(texSize), b = t1 * static_cast<float>(texSize);
    const float first = std::round(a);
    start = static_cast<int>(first);
    return std::fabs(a - first) < 1e-3f && std::fabs(b - a - static_cast<float>(size)) < 1e-3f &&
           start >= 0 && start + size <= texSize;
}

bool IsUnit(float t) {
    return t >= 0.0f && t <= 1.0f;
}

// A clip edge in whole pixels; NaN and absurd values would not survive the conversion to int.
int ClipEdge(float v, bool up) {
    if (std::isnan(v))
        return 0;
    v = std::clamp(v, -kMaxCoordinate, kMaxCoordinate);
    return static_cast<int>(up ? std::ceil(v) : std::floor(v));
}

}  // namespace

size_t SdlDrawListRenderer::BakeKeyHash::operator()(const BakeKey& k) const {
    static_assert(sizeof(BakeKey) % sizeof(uint32_t) == 0);
    uint32_t words[sizeof(BakeKey) / sizeof(uint32_t)];
    std::memcpy(words, &k, sizeof(words));
    uint64_t h = 1469598103934665603ull;
    for (uint32_t w : words)
        h = (h ^ w) * 1099511628211ull;
    return static_cast<size_t>(h);
}

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info{};
    m_fastQuads = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    DropTextures();
}

void SdlDrawListRenderer::DropTextures() {
    for (auto& [id, up] : m_textures)
        if (up.texture)
            SDL_DestroyTexture(up.texture);
    m_textures.clear();
    TrimBaked(UINT64_MAX);
    if (m_white)
        SDL_DestroyTexture(m_white);
    m_white = nullptr;
}

SDL_Texture* SdlDrawListRenderer::WhiteTexture() {
    if (!m_white) {
        m_white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 white = 0xFFFFFFFFu;
        if (m_white)
            SDL_UpdateTexture(m_white, nullptr, &white, 4);
    }
    return m_white;
}

void SdlDrawListRenderer::ForgetRemovedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (TextureStore::Get(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        it = m_textures.erase(it);
    }
}

void SdlDrawListRenderer::TrimBaked(uint64_t unusedBefore) {
    for (auto it = m_baked.begin(); it != m_baked.end();) {
        if (it->second.lastUsed >= unusedBefore) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        m_bakedBytes -= it->second.bytes;
        it = m_baked.erase(it);
    }
}

SdlDrawListRenderer::Uploaded* SdlDrawListRenderer::TextureFor(TextureId id) {
    if (id == 0)
        return nullptr;
    const Image* img = TextureStore::Get(id);
    if (!img)
        return nullptr;
    const uint32_t version = TextureStore::Version(id);
    Uploaded& up = m_textures[id];
    if (up.version == version)
        return up.texture ? &up : nullptr;
    up.version = version;  // also marks a failed upload so it is not retried every frame
    const size_t texels = img->width > 0 && img->height > 0
                              ? static_cast<size_t>(img->width) * static_cast<size_t>(img->height)
                              : 0;
    if (texels == 0 || img->rgba.size() < texels * 4) {
        EngineLog::Error("texture " + std::to_string(id) + " (" + std::to_string(img->width) + "x" +
                         std::to_string(img->height) + ") holds " + std::to_string(img->rgba.size()) +
                         " bytes; not drawn");
        return nullptr;
    }
    if (up.texture && (up.width != img->width || up.height != img->height)) {
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    if (!up.texture) {
        // ARGB8888 is the software renderer's own surface format: its blits then take the fast paths.
        up.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       img->width, img->height);
        if (!up.texture) {
            EngineLog::Error("texture " + std::to_string(id) + " (" + std::to_string(img->width) + "x" +
                             std::to_string(img->height) + ") does not upload: " + SDL_GetError());
            return nullptr;
        }
        up.width = img->width;
        up.height = img->height;
        up.blend = SDL_BLENDMODE_INVALID;
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    }
    m_pixels.resize(texels);
    const SDL_Color noTint{255, 255, 255, 255};
    bool opaque = true;
    for (size_t i = 0; i < texels; ++i) {
        m_pixels[i] = ToArgb(&img->rgba[i * 4], noTint);
        opaque = opaque && img->rgba[i * 4 + 3] == 255;
    }
    up.opaque = opaque;
    SDL_UpdateTexture(up.texture, nullptr, m_pixels.data(), img->width * 4);
    ++m_uploads;
    return &up;
}

void SdlDrawListRenderer::SetClip(const DrawCommand& cmd) {
    if (!cmd.clipped) {
        if (m_clipping)
            SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clipping = false;
        return;
    }
    const int x0 = ClipEdge(cmd.clip.x, false), y0 = ClipEdge(cmd.clip.y, false);
    const int x1 = ClipEdge(cmd.clip.x + cmd.clip.width, true);
    const int y1 = ClipEdge(cmd.clip.y + cmd.clip.height, true);
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (m_clipping && SDL_RectEquals(&r, &m_clip))
        return;
    SDL_RenderSetClipRect(m_renderer, &r);
    m_clip = r;
    m_clipping = true;
}

void SdlDrawListRenderer::SetDrawBlend(SDL_BlendMode mode) {
    if (m_drawBlend != mode)
        SDL_SetRenderDrawBlendMode(m_renderer, mode);
    m_drawBlend = mode;
}

void SdlDrawListRenderer::Draw(const DrawList& frame) {
    // Textures of a cleared store are never drawn again; free them now and then.
    if (++m_frames % 600 == 0)
        ForgetRemovedTextures();
    if (m_frames % kBakeKeepFrames == 0)
        TrimBaked(m_frames - kBakeKeepFrames);

    const Color& c = frame.clearColor;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipping = false;
    m_drawBlend = SDL_BLENDMODE_INVALID;  // someone else may have changed it since the last frame
    SetDrawBlend(SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(m_renderer);
    if (frame.vertices.empty())
        return;

    m_colors.resize(frame.vertices.size());
    for (size_t i = 0; i < frame.vertices.size(); ++i) {
        const Color& vc = frame.vertices[i].color;
        m_colors[i] = {ToByte(vc.r), ToByte(vc.g), ToByte(vc.b), ToByte(vc.a)};
    }
    // Whole-pixel quads are only right when a draw-list pixel is an output pixel.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    SDL_Rect view{};
    SDL_RenderGetViewport(m_renderer, &view);
    m_outW = view.w;
    m_outH = view.h;
    const bool fast = m_fastQuads && scaleX == 1.0f && scaleY == 1.0f;

    for (const DrawCommand& cmd : frame.commands) {
        if (cmd.indexCount == 0 || size_t{cmd.firstIndex} + cmd.indexCount > frame.indices.size())
            continue;
        if (cmd.clipped && (ClipEdge(cmd.clip.x + cmd.clip.width, true) <= ClipEdge(cmd.clip.x, false) ||
                            ClipEdge(cmd.clip.y + cmd.clip.height, true) <= ClipEdge(cmd.clip.y, false)))
            continue;  // an empty clip shows nothing
        SetClip(cmd);
        Uploaded* up = TextureFor(cmd.texture);
        if (fast)
            DrawCommandFast(frame, cmd, up);
        else
            DrawTriangles(frame, up, cmd.blend, cmd.firstIndex, cmd.indexCount);
    }
    if (m_clipping)
        SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipping = false;
}

void SdlDrawListRenderer::DrawTriangles(const DrawList& frame, Uploaded* up, BlendMode blend, uint32_t first,
                                        uint32_t count) {
    SDL_Texture* tex = nullptr;
    if (up) {
        tex = up->texture;
        up->SetBlend(ToSdl(blend));
    } else if (blend == BlendMode::Additive) {
        // SDL's software renderer ignores additive blending on untextured triangles; a white texture
        // gives the same colours and takes the blend mode everywhere.
        tex = WhiteTexture();
        if (tex)
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    }
    SetDrawBlend(ToSdl(blend));
    const int stride = sizeof(DrawVertex);
    // Untextured triangles send no texture coordinates: SDL refuses a whole batch whose unused ones
    // lie outside 0..1 (a tiled line's).
    if (SDL_RenderGeometryRaw(m_renderer, tex, &frame.vertices[0].x, stride, m_colors.data(),
                              sizeof(SDL_Color), tex ? &frame.vertices[0].u : nullptr, tex ? stride : 0,
                              static_cast<int>(frame.vertices.size()), frame.indices.data() + first,
                              static_cast<int>(count), 4) != 0) {
        static bool warned = false;
        if (!warned)
            EngineLog::Error(std::string("draw command refused: ") + SDL_GetError());
        warned = true;
    }
}

void SdlDrawListRenderer::DrawCommandFast(const DrawList& frame, const DrawCommand& cmd, Uploaded* up) {
    const Image* img = up ? TextureStore::Get(cmd.texture) : nullptr;
    const uint32_t end = cmd.firstIndex + cmd.indexCount - cmd.indexCount % 3;
    // Triangles that are not quads gather into runs drawn in place, so the order stays as emitted.
    uint32_t run = cmd.firstIndex, i = cmd.firstIndex;
    while (i + 3 <= end) {
        Quad q;
        if (i + 6 > end || !MatchQuad(frame, &frame.indices[i], img != nullptr, q)) {
            i += 3;
            continue;
        }
        if (i > run)
            DrawTriangles(frame, up, cmd.blend, run, i - run);
        if (!DrawQuad(q, cmd.texture, cmd.blend, img ? up : nullptr, img))
            DrawTriangles(frame, up, cmd.blend, i, 6);
        i += 6;
        run = i;
    }
    if (end > run)
        DrawTriangles(frame, up, cmd.blend, run, end - run);
}

bool SdlDrawListRenderer::MatchQuad(const DrawList& frame, const uint32_t* idx, bool textured,
                                    Quad& out) const {
    // Two triangles that split an upright rectangle along a diagonal: four corners, each used once, the
    // two shared ones opposite. A bad index is left to SDL to refuse.
    for (int k = 0; k < 6; ++k)
        if (idx[k] >= frame.vertices.size())
            return false;
    if (idx[0] == idx[1] || idx[0] == idx[2] || idx[1] == idx[2] || idx[3] == idx[4] || idx[3] == idx[5] ||
        idx[4] == idx[5])
        return false;
    uint32_t corner[4];
    int shared[2];
    int corners = 3, nShared = 0;
    corner[0] = idx[0];
    corner[1] = idx[1];
    corner[2] = idx[2];
    for (int k = 3; k < 6; ++k) {
        int at = -1;
        for (int j = 0; j < 3; ++j)
            if (corner[j] == idx[k])
                at = j;
        if (at >= 0) {
            shared[nShared++] = at;
        } else {
            if (corners == 4)
                return false;
            corner[corners++] = idx[k];
        }
    }
    if (corners != 4 || nShared != 2)
        return false;
    const DrawVertex* v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = &frame.vertices[corner[k]];
    float x0 = v[0]->x, x1 = v[0]->x, y0 = v[0]->y, y1 = v[0]->y;
    for (const DrawVertex* p : v) {
        if (!(std::fabs(p->x) <= kMaxCoordinate && std::fabs(p->y) <= kMaxCoordinate))
            return false;  // also refuses NaN
        x0 = std::min(x0, p->x);
        x1 = std::max(x1, p->x);
        y0 = std::min(y0, p->y);
        y1 = std::max(y1, p->y);
    }
    // Corner code: bit 0 set on the right edge, bit 1 on the bottom edge.
    int code[4];
    const DrawVertex* at[4] = {};
    for (int k = 0; k < 4; ++k) {
        const DrawVertex& p = *v[k];
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1))
            return false;
        code[k] = (p.x == x1 ? 1 : 0) | (p.y == y1 ? 2 : 0);
        if (at[code[k]])
            return false;
        at[code[k]] = &p;
    }
    if ((code[shared[0]] ^ code[shared[1]]) != 3)
        return false;
    const SDL_Color col = m_colors[corner[0]];
    for (int k = 1; k < 4; ++k)
        if (!SameColor(col, m_colors[corner[k]]))
            return false;
    // u follows x only and v follows y only (no rotated texture), all inside the texture.
    if (textured &&
        (at[0]->u != at[2]->u || at[1]->u != at[3]->u || at[0]->v != at[1]->v || at[2]->v != at[3]->v ||
         !IsUnit(at[0]->u) || !IsUnit(at[1]->u) || !IsUnit(at[0]->v) || !IsUnit(at[2]->v)))
        return false;
    // The pixels whose centres are inside, as a GPU fills them.
    const auto edge = [](float t) { return static_cast<int>(std::ceil(t - 0.5f)); };
    out.x0 = edge(x0);
    out.x1 = edge(x1);
    out.y0 = edge(y0);
    out.y1 = edge(y1);
    out.u0 = at[0]->u;
    out.u1 = at[1]->u;
    out.v0 = at[0]->v;
    out.v1 = at[2]->v;
    out.color = col;
    return true;
}

bool SdlDrawListRenderer::DrawQuad(const Quad& q, TextureId texture, BlendMode blend, Uploaded* up,
                                   const Image* img) {
    const SDL_Rect dst{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
    if (dst.w <= 0 || dst.h <= 0)
        return true;  // covers no pixel centre
    if (!up) {
        const bool solid = blend == BlendMode::Alpha && q.color.a == 255;
        SetDrawBlend(solid ? SDL_BLENDMODE_NONE : ToSdl(blend));
        SDL_SetRenderDrawColor(m_renderer, q.color.r, q.color.g, q.color.b, q.color.a);
        return SDL_RenderFillRect(m_renderer, &dst) == 0;
    }
    const bool untinted = SameColor(q.color, {255, 255, 255, 255});
    SDL_Rect src{0, 0, dst.w, dst.h};
    if (untinted && WholeTexels(q.u0, q.u1, dst.w, img->width, src.x) &&
        WholeTexels(q.v0, q.v1, dst.h, img->height, src.y)) {
        up->SetBlend(blend == BlendMode::Alpha && up->opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
        return SDL_RenderCopy(m_renderer, up->texture, &src, &dst) == 0;
    }
    // Only the part on screen is baked, so a huge quad costs no more than the screen.
    const SDL_Rect view{0, 0, m_outW, m_outH};
    SDL_Rect crop{};
    if (!SDL_IntersectRect(&dst, &view, &crop))
        return true;
    BakeKey key;
    key.texture = texture;
    key.version = up->version;
    key.u0 = FloatBits(q.u0);
    key.v0 = FloatBits(q.v0);
    key.u1 = FloatBits(q.u1);
    key.v1 = FloatBits(q.v1);
    key.width = dst.w;
    key.height = dst.h;
    key.cropX = crop.x - dst.x;
    key.cropY = crop.y - dst.y;
    key.cropW = crop.w;
    key.cropH = crop.h;
    key.color = PackColor(q.color);
    key.blend = static_cast<uint32_t>(blend);
    SDL_Texture* baked = nullptr;
    if (auto it = m_baked.find(key); it != m_baked.end()) {
        it->second.lastUsed = m_frames;
        baked = it->second.texture;
    } else {
        baked = Bake(key, q, *img);
    }
    if (!baked)
        return false;
    const SDL_Rect whole{0, 0, crop.w, crop.h};
    return SDL_RenderCopy(m_renderer, baked, &whole, &crop) == 0;
}

SDL_Texture* SdlDrawListRenderer::Bake(const BakeKey& key, const Quad& q, const Image& img) {
    const size_t bytes = static_cast<size_t>(key.cropW) * static_cast<size_t>(key.cropH) * 4;
    if (m_bakedBytes + bytes > kBakeBudgetBytes)
        TrimBaked(m_frames);  // keeps only what this frame already drew
    if (m_bakedBytes + bytes > kBakeBudgetBytes)
        return nullptr;
    TexelsAlong(q.u0, q.u1, key.width, img.width, key.cropX, key.cropW, m_texelCols);
    TexelsAlong(q.v0, q.v1, key.height, img.height, key.cropY, key.cropH, m_texelRows);
    m_pixels.resize(bytes / 4);
    uint32_t* out = m_pixels.data();
    uint32_t alphaAnd = 0xFF000000u;
    for (int row : m_texelRows) {
        const uint8_t* line = img.rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(img.width) * 4;
        for (int col : m_texelCols) {
            *out = ToArgb(line + static_cast<size_t>(col) * 4, q.color);
            alphaAnd &= *out++;
        }
    }
    SDL_Texture* tex = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         key.cropW, key.cropH);
    if (!tex)
        return nullptr;
    SDL_UpdateTexture(tex, nullptr, m_pixels.data(), key.cropW * 4);
    // Blending opaque pixels over anything gives those pixels: a plain copy is the same and far cheaper.
    const bool opaque = alphaAnd == 0xFF000000u;
    const auto blend = static_cast<BlendMode>(key.blend);
    SDL_SetTextureBlendMode(tex, blend == BlendMode::Alpha && opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
    m_baked.emplace(key, Baked{tex, bytes, m_frames});
    m_bakedBytes += bytes;
    ++m_bakes;
    return tex;
}

bool SdlDrawListRenderer::SavePng(const std::string& path, std::string* error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (error)
            *error = std::string("no output to read: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                           shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok && error)
        *error = std::string("screenshot '") + path + "' failed: " + SDL_GetError();
    if (shot)
        SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
