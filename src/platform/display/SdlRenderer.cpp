/*
 * Draws batches through SDL's 2D renderer. Between beginFrame and endFrame, batches and filters
 * are first recorded in a draw list; endFrame compares it with the list last shown and then skips
 * the frame, redraws a changed rectangle on a kept canvas, or draws it whole. goLive replays the
 * list, and a render texture or a filter without settings forces that in mid-frame, after which
 * calls go straight to the "Now" methods. Those work on a stack of layers whose top is where
 * drawing lands. SDL textures hang in each texture's handle slot and share a record of whether the
 * renderer still exists.
 */
#include "platform/display/SdlRenderer.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/PngEncoder.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/storage/Files.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>
#include <unordered_set>

namespace platform::display {

// drawBatchNow hands Vertex arrays to SDL by a cast, so the two layouts have to agree in size and
// in where position, colour and texture coordinates start. A field added to or moved in Vertex
// that upsets this stops the build here.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// What the handles need to know of the renderer: whether it still exists.
struct SdlRenderer::Shared {
    SDL_Renderer* renderer = nullptr;
    // Plain pointers, not owned: handleFor adds a handle and its destructor takes it out again, so
    // the renderer's destructor can reach those still held by textures.
    std::unordered_set<Handle*> live;
};

// The GPU side of one texture, kept in its handle slot.
struct SdlRenderer::Handle {
    static constexpr std::uint32_t kMagic = 0x53444C48;
    std::uint32_t magic = kMagic;
    std::shared_ptr<Shared> shared;
    SDL_Texture* texture = nullptr; // what it is drawn with
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    // -1 is none of SDL's scale modes, so the first batch drawn with a new SDL texture sets one.
    int scaleMode = -1;
    // Render textures: what is drawn into, and the version of the pixels it holds.
    SDL_Texture* target = nullptr;
    std::uint64_t targetVersion = 0;

    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (!shared)
            return;
        // A renderer that is gone took its textures with it.
        if (shared->renderer) {
            if (texture)
                SDL_DestroyTexture(texture);
            if (target)
                SDL_DestroyTexture(target);
        }
        shared->live.erase(this);
    }
};

namespace {

constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_BlendMode sdlBlendMode(BlendMode mode)
{
    switch (mode) {
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    case BlendMode::Auto:
    case BlendMode::Normal:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_ScaleMode sdlScaleMode(TextureSmoothing smoothing)
{
    switch (smoothing) {
    case TextureSmoothing::None:
        return SDL_ScaleModeNearest;
    case TextureSmoothing::Bilinear:
        return SDL_ScaleModeLinear;
    case TextureSmoothing::Trilinear:
        return SDL_ScaleModeBest;
    }
    return SDL_ScaleModeLinear;
}

// Pixels blended over transparency carry their colour multiplied by their alpha.
void unpremultiply(Bytes& rgba)
{
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255)
            continue;
        // Adding half of the alpha rounds to the nearest value: a stored 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128. The cap is for a colour above its alpha, as 200 at alpha 100
        // would give 510. Alpha 0 has no colour to recover and must not reach the division.
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] =
                a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

// The way back from unpremultiply, also rounded: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
void premultiply(Bytes& rgba)
{
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255)
            continue;
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

} // namespace

// Gives the pixel as 0xRRGGBBAA, so opaque red is 0xFF0000FF. Outside the frame the answer is 0,
// the same as a fully transparent black pixel. In a frame 10 wide, x 2 and y 1 start at byte (10 +
// 2) * 4 = 48.
std::uint32_t SdlRenderer::Frame::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) |
           (std::uint32_t{rgba[i + 2]} << 8) | rgba[i + 3];
}

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::createOffscreen(int width, int height)
{
    using R = Result<std::unique_ptr<SdlRenderer>>;
    if (width <= 0 || height <= 0 || width > Texture::kMaxSize || height > Texture::kMaxSize)
        return R::failure("SDL renderer: an off-screen size of " + std::to_string(width) + " x " +
                          std::to_string(height) + " is not drawable");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
    if (!surface)
        return R::failure(std::string("SDL renderer: no off-screen surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // Copied before the surface is freed, because a later SDL call may replace the message.
        std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        return R::failure("SDL renderer: the software renderer did not start: " + error);
    }
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(renderer, surface, nullptr));
    // There is no window to show the frames, so they are kept for pixelAt and screenshot to read.
    made->setKeepLastFrame(true);
    return made;
}

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::createForWindow(SDL_Window* window, bool software)
{
    using R = Result<std::unique_ptr<SdlRenderer>>;
    if (!window)
        return R::failure("SDL renderer: no window");
    // Render targets are asked for because filters, render textures and the canvas draw into
    // textures. If SDL's own choice of driver fails, the software one is tried; a caller who asked
    // for software gets no second attempt.
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (software ? SDL_RENDERER_SOFTWARE : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer && !software)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    // Some video drivers have failed here while seeming to succeed: check, and say why.
    if (!renderer)
        return R::failure(std::string("SDL renderer: no renderer for the window: ") + SDL_GetError());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, window));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : _renderer(renderer), _surface(surface), _window(window), _shared(std::make_shared<Shared>())
{
    _shared->renderer = renderer;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        _maxTextureWidth = info.max_texture_width;
        _maxTextureHeight = info.max_texture_height;
        // The software renderer blits a scaled picture cut by a clip from a rounded-off corner of
        // its source, a texel away from where the whole blit takes it: a partial frame would show
        // seams.
        _clipsExactly = info.name && std::string(info.name) != "software";
    }
}

SdlRenderer::~SdlRenderer()
{
    // RenderTexture fetches the renderer through installed() at each draw, so the pointer must not
    // outlive this object.
    if (Renderer::installed() == this)
        Renderer::install(nullptr);
    for (Scratch& s : _scratch)
        SDL_DestroyTexture(s.texture);
    if (_canvas)
        SDL_DestroyTexture(_canvas);
    // Destroying the renderer frees every texture made with it; the handles that outlive it
    // must not free them again.
    for (Handle* handle : _shared->live) {
        handle->texture = nullptr;
        handle->target = nullptr;
    }
    // Cleared before the renderer goes, so that a handle destroyed later leaves SDL alone. The
    // surface is freed last, since the off-screen renderer draws into it.
    _shared->renderer = nullptr;
    SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

std::string SdlRenderer::name() const
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) < 0 || !info.name)
        return {};
    return info.name;
}

int SdlRenderer::outputWidth() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::outputHeight() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

// Finds the texture's SDL side or starts an empty one; the SDL textures themselves are made later
// by uploaded and targetFor. The slot takes over ownership, so the pointer returned is good for
// use at once, not for keeping.
SdlRenderer::Handle* SdlRenderer::handleFor(ConcreteTexture& texture)
{
    // The slot is this renderer class's alone; a handle of another SdlRenderer is replaced.
    auto* handle = static_cast<Handle*>(texture.rendererHandle().get());
    if (handle && handle->magic == Handle::kMagic && handle->shared == _shared)
        return handle;
    auto made = std::make_shared<Handle>();
    made->shared = _shared;
    _shared->live.insert(made.get());
    handle = made.get();
    texture.setRendererHandle(std::move(made));
    return handle;
}

// Converts RGBA bytes to the texture format and replaces the whole texture; rgba must hold width *
// height * 4 bytes. With premultiplied set, a copy has its colours multiplied by their alpha
// first, which beginTarget needs because a target holds blended pixels. The counter includes
// render targets and filter results.
void SdlRenderer::upload(SDL_Texture* texture, const Bytes& rgba, int width, int height, bool premultiplied)
{
    // Every byte is written by the conversion: not cleared first (the splash alone is megabytes).
    const auto converted = std::make_unique_for_overwrite<std::uint8_t[]>(rgba.size());
    const Bytes* source = &rgba;
    Bytes scaled;
    if (premultiplied) {
        scaled = rgba;
        premultiply(scaled);
        source = &scaled;
    }
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, source->data(), width * 4, kTextureFormat,
                      converted.get(), width * 4);
    SDL_UpdateTexture(texture, nullptr, converted.get(), width * 4);
    ++_uploads;
}

// Brings a texture's SDL copy up to date just before it is drawn, and gives null when that cannot
// be done, on which drawBatchNow drops the batch. The SDL texture is kept while the size stays the
// same, so changed pixels cost an upload but no new texture.
SdlRenderer::Handle* SdlRenderer::uploaded(ConcreteTexture& texture)
{
    if (texture.disposed() || texture.pixels().empty())
        return nullptr;
    const int w = texture.pixelWidth();
    const int h = texture.pixelHeight();
    // A limit of 0 counts as none. The warning is logged once per renderer, not once per texture.
    if ((_maxTextureWidth > 0 && w > _maxTextureWidth) || (_maxTextureHeight > 0 && h > _maxTextureHeight)) {
        if (!_warnedSize) {
            _warnedSize = true;
            logWarning("SDL renderer: a texture of " + std::to_string(w) + " x " + std::to_string(h) +
                       " is larger than the renderer takes; it is not drawn");
        }
        return nullptr;
    }
    Handle* handle = handleFor(texture);
    if (!handle->texture || handle->width != w || handle->height != h) {
        if (handle->texture)
            SDL_DestroyTexture(handle->texture);
        handle->texture = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
        handle->width = w;
        handle->height = h;
        handle->version = 0;
        handle->scaleMode = -1;
        if (!handle->texture) {
            logWarning(std::string("SDL renderer: cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
    }
    if (handle->version != texture.version()) {
        upload(handle->texture, texture.pixels(), w, h, false);
        handle->version = texture.version();
    }
    return handle;
}

// Makes the texture that is drawn into, apart from the one it is drawn with. When a render texture
// is itself used in a batch, uploaded makes a static copy from the pixels endTarget read back,
// which carry straight alpha and not the target's multiplied colours.
SDL_Texture* SdlRenderer::targetFor(RenderTexture& texture)
{
    if (texture.disposed())
        return nullptr;
    Handle* handle = handleFor(texture);
    if (!handle->target) {
        handle->target = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET,
                                           texture.pixelWidth(), texture.pixelHeight());
        handle->targetVersion = 0;
        if (!handle->target) {
            logWarning(std::string("SDL renderer: cannot draw into a render texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(handle->target, SDL_BLENDMODE_NONE);
    }
    return handle->target;
}

// Has to run when another layer comes to the top of the stack, since SDL has one current target. A
// null sdlTarget selects the output itself. The clip is left open; drawBatchNow sets it per batch.
void SdlRenderer::activate(const Layer& layer)
{
    SDL_SetRenderTarget(_renderer, layer.sdlTarget);
    // Changing the target resets the scale and the clip.
    SDL_RenderSetScale(_renderer, static_cast<float>(layer.scale), static_cast<float>(layer.scaleY));
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// The layer gives just the size: the pixels come from whatever target is active, so this must be
// called while the layer still is. If the read fails, a warning is logged and the buffer is
// returned all the same.
Bytes SdlRenderer::readLayer(const Layer& layer)
{
    int w = layer.pixelWidth;
    int h = layer.pixelHeight;
    Bytes rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    const SDL_Rect all{0, 0, w, h};
    // An explicit format: format 0 has failed on some SDL builds.
    if (SDL_RenderReadPixels(_renderer, &all, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) < 0)
        logWarning(std::string("SDL renderer: cannot read pixels back: ") + SDL_GetError());
    return rgba;
}

SDL_Texture* SdlRenderer::scratchTarget(int width, int height)
{
    for (Scratch& s : _scratch)
        if (s.target && !s.inUse && s.width == width && s.height == height) {
            s.inUse = true;
            return s.texture;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture)
        return nullptr;
    _scratch.push_back({texture, width, height, true, true});
    return texture;
}

// Holds a filter's finished picture. It stays marked in use until releaseScratch, whereas
// popFilterNow hands a filter's target back at once: two equal filters one after the other share a
// target but get two of these.
SDL_Texture* SdlRenderer::scratchStatic(int width, int height)
{
    for (Scratch& s : _scratch)
        if (!s.target && !s.inUse && s.width == width && s.height == height) {
            s.inUse = true;
            return s.texture;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _scratch.push_back({texture, width, height, false, true});
    return texture;
}

void SdlRenderer::releaseScratch()
{
    // What no filter needed this time goes; the rest waits for the next frame.
    std::erase_if(_scratch, [](const Scratch& s) {
        if (!s.inUse)
            SDL_DestroyTexture(s.texture);
        return !s.inUse;
    });
    for (Scratch& s : _scratch)
        s.inUse = false;
}

// Opens the frame as the bottom layer. The scale turns points into output pixels per axis: 960
// points on an output 1920 wide give 2, and a size of 0 falls back to 1.
void SdlRenderer::beginFrameNow(double width, double height, std::uint32_t color)
{
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    Layer frame;
    frame.kind = Layer::Kind::Frame;
    frame.scale = width > 0 ? ow / width : 1;
    frame.scaleY = height > 0 ? oh / height : 1;
    frame.pixelWidth = ow;
    frame.pixelHeight = oh;
    if (drawsOnCanvas())
        frame.sdlTarget = canvas(ow, oh);
    _layers.push_back(frame);
    activate(frame);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                           static_cast<Uint8>(color), 255);
    // Without a changed area everything is cleared to the stage colour. With one, only that
    // rectangle is painted over and the rest of the canvas keeps the last frame; an empty area
    // paints nothing.
    if (!_changed) {
        SDL_RenderClear(_renderer);
        return;
    }
    // A clear ignores the clip; a fill keeps to it.
    if (_changed->width > 0 && _changed->height > 0) {
        const SDL_Rect area{_changed->x, _changed->y, _changed->width, _changed->height};
        SDL_RenderSetClipRect(_renderer, &area);
        SDL_RenderFillRect(_renderer, nullptr);
    }
}

// The canvas keeps its pixels from frame to frame, which a window's back buffer does not promise
// after a present, and partial redraws depend on that. A hidden window, or one whose frames are
// kept, draws straight to the output unless _canvasAlways is set.
bool SdlRenderer::drawsOnCanvas() const
{
    return _canvasAlways || (_window && !_keepLastFrame && !(SDL_GetWindowFlags(_window) & SDL_WINDOW_HIDDEN));
}

// A change of size throws the old picture away. That does not upset partial redraws, because
// changedArea asks for a whole frame when the output size differs.
SDL_Texture* SdlRenderer::canvas(int width, int height)
{
    if (_canvas && (_canvasWidth != width || _canvasHeight != height)) {
        SDL_DestroyTexture(_canvas);
        _canvas = nullptr;
    }
    if (!_canvas && width > 0 && height > 0) {
        _canvas = SDL_CreateTexture(_renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!_canvas) {
            // Drawn straight to the output instead, whole each time.
            logWarning(std::string("SDL renderer: no canvas for the window: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
        // Copied pixel for pixel: nothing to filter.
        SDL_SetTextureScaleMode(_canvas, SDL_ScaleModeNearest);
        _canvasWidth = width;
        _canvasHeight = height;
    }
    return _canvas;
}

void SdlRenderer::endFrameNow()
{
    if (_layers.empty())
        return;
    // Each turn takes at least one layer off, so the loop ends with the frame's own layer on top
    // and active.
    while (_layers.size() > 1) {
        logWarning("SDL renderer: a filter or render texture was left open at the end of a frame");
        _layers.back().kind == Layer::Kind::Filter ? popFilterNow() : endTarget();
    }
    const Layer frame = _layers.back();
    _layers.clear();
    // This must also come before the switch to the output below, because readLayer reads the
    // active target, which is the canvas when there is one.
    if (_keepLastFrame) {
        // Before the present: the back buffer is undefined after it.
        _lastFrame.width = frame.pixelWidth;
        _lastFrame.height = frame.pixelHeight;
        _lastFrame.rgba = readLayer(frame);
        // The frame is shown opaque whatever a blend left in its alpha.
        for (std::size_t i = 3; i < _lastFrame.rgba.size(); i += 4)
            _lastFrame.rgba[i] = 255;
    }
    if (frame.sdlTarget) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetScale(_renderer, 1, 1);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, frame.sdlTarget, nullptr, nullptr);
    }
    // An off-screen renderer has nothing to present, but its queued drawing must still reach the
    // surface.
    if (_window)
        SDL_RenderPresent(_renderer);
    else
        SDL_RenderFlush(_renderer);
    releaseScratch();
}

void SdlRenderer::beginTarget(RenderTexture& target, bool clear)
{
    // Its pixels are wanted now, and what the frame drew before it must be under what follows.
    if (_recording && !_live)
        goLive();
    Layer layer;
    layer.kind = Layer::Kind::Target;
    layer.texture = &target;
    layer.scale = layer.scaleY = target.scale();
    layer.pixelWidth = target.pixelWidth();
    layer.pixelHeight = target.pixelHeight();
    layer.sdlTarget = targetFor(target);
    // If the versions match, the target still holds what was last drawn there and new drawing goes
    // on top of it. A clear makes the old pixels pointless, so nothing is uploaded then.
    if (layer.sdlTarget && !clear) {
        Handle* handle = handleFor(target);
        // Someone changed the pixels since they were last drawn here: start from them.
        if (handle->targetVersion != target.version())
            upload(layer.sdlTarget, target.pixels(), layer.pixelWidth, layer.pixelHeight, true);
    }
    // Pushed even when no target could be made, so that endTarget finds its match; drawBatchNow
    // drops the batches in between.
    _layers.push_back(layer);
    if (!layer.sdlTarget)
        return;
    activate(layer);
    if (clear) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
    }
}

// Takes the finished picture back into the texture's own pixels: read while the layer is active,
// turned to straight alpha, then stored. Remembering the version that setPixels leaves tells the
// next beginTarget that the target is already current; otherwise it would upload the same picture
// again. The layer beneath is then made active, or the output when there is none.
void SdlRenderer::endTarget()
{
    while (!_layers.empty() && _layers.back().kind == Layer::Kind::Filter) {
        logWarning("SDL renderer: a filter was left open in a render texture");
        popFilterNow();
    }
    if (_layers.empty() || _layers.back().kind != Layer::Kind::Target)
        return;
    const Layer layer = _layers.back();
    if (layer.sdlTarget && !layer.texture->disposed()) {
        Bytes rgba = readLayer(layer);
        unpremultiply(rgba);
        if (layer.texture->setPixels(std::move(rgba)))
            handleFor(*layer.texture)->targetVersion = layer.texture->version();
    }
    _layers.pop_back();
    if (!_layers.empty())
        activate(_layers.back());
    else
        SDL_SetRenderTarget(_renderer, nullptr);
}

void SdlRenderer::drawBatchNow(const RenderBatch& batch)
{
    if (_layers.empty() || batch.vertices.empty() || batch.indices.empty())
        return;
    const Layer& layer = _layers.back();
    if (!layer.sdlTarget && layer.kind != Layer::Kind::Frame)
        return; // a target that could not be made: nothing lands anywhere else instead

    SDL_Texture* texture = nullptr;
    const SDL_BlendMode blend = sdlBlendMode(batch.state.blendMode);
    if (batch.state.texture) {
        Handle* handle = uploaded(*batch.state.texture);
        if (!handle)
            return;
        texture = handle->texture;
        const int scaleMode = sdlScaleMode(batch.state.smoothing);
        if (handle->scaleMode != scaleMode) {
            // Some back ends set this on the texture at once: draw what is queued first.
            SDL_RenderFlush(_renderer);
            SDL_SetTextureScaleMode(texture, static_cast<SDL_ScaleMode>(scaleMode));
            handle->scaleMode = scaleMode;
        }
        // For textured triangles SDL takes the blend mode from the texture, for plain ones from
        // the renderer. It is set per batch, because one texture may be drawn with several modes.
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, blend);
    }

    SDL_Rect rect{};
    bool clipped = false;
    if (batch.state.clip) {
        const Rectangle& clip = *batch.state.clip;
        // The clip is moved into the layer's space and rounded outwards, so that a partly covered
        // unit stays visible: x from 10.4 to 15.6 with origin 0 becomes 10 to 16, a width of 6.
        const int x0 = static_cast<int>(std::floor(clip.x - layer.originX));
        const int y0 = static_cast<int>(std::floor(clip.y - layer.originY));
        const int x1 = static_cast<int>(std::ceil(clip.right() - layer.originX));
        const int y1 = static_cast<int>(std::ceil(clip.bottom() - layer.originY));
        if (x1 <= x0 || y1 <= y0)
            return;
        rect = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        clipped = true;
    }
    // In a partial redraw the batch is also cut to the area that beginFrameNow repainted. Drawing
    // outside it would blend a second time over pixels kept from the last frame.
    if (_changed && layer.kind == Layer::Kind::Frame) {
        const SDL_Rect area{_changed->x, _changed->y, _changed->width, _changed->height};
        if (area.w <= 0 || area.h <= 0)
            return;
        if (!clipped)
            rect = area;
        else if (!SDL_IntersectRect(&rect, &area, &rect))
            return;
        clipped = true;
    }
    SDL_RenderSetClipRect(_renderer, clipped ? &rect : nullptr);

    const Vertex* vertices = batch.vertices.data();
    // A filter's texture starts at its origin, not at the target's corner: with origin 100, a
    // vertex at 130 lands at 30. The shift is made on a copy, because the batch is read-only and
    // may point into the recorded list, which endFrame compares with the next frame.
    if (layer.originX != 0 || layer.originY != 0) {
        _shifted.assign(batch.vertices.begin(), batch.vertices.end());
        const auto dx = static_cast<float>(layer.originX);
        const auto dy = static_cast<float>(layer.originY);
        for (Vertex& v : _shifted) {
            v.x -= dx;
            v.y -= dy;
        }
        vertices = _shifted.data();
    }
    // SDL's software renderer blits a quad instead of rasterising two triangles (several times
    // faster) when they share the top-left to bottom-right diagonal. Only for quads of one
    // colour under normal blending: its blit ignores other blend modes, and the other diagonal
    // is what decides how corner colours mix.
    const int* indices = batch.indices.data();
    const std::size_t quads = batch.vertices.size() / 4;
    if (batch.state.blendMode == BlendMode::Normal && batch.vertices.size() % 4 == 0 &&
        batch.indices.size() == quads * 6) {
        _quadIndices.resize(quads * 6);
        const auto sameColour = [](const Vertex& a, const Vertex& b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        };
        // The indices are written afresh, not reordered, so a batch of this shape must hold plain
        // quads as RenderBatch describes. A one-coloured second quad starts at 4 and becomes 4 6
        // 7, 7 5 4; with mixed corners it stays 4 5 6, 5 7 6.
        for (std::size_t q = 0; q < quads; ++q) {
            const Vertex* v = vertices + q * 4;
            const bool flat = sameColour(v[0], v[1]) && sameColour(v[0], v[2]) && sameColour(v[0], v[3]);
            static constexpr int kBlit[6] = {0, 2, 3, 3, 1, 0};
            static constexpr int kPlain[6] = {0, 1, 2, 1, 3, 2};
            const int* order = flat ? kBlit : kPlain;
            const int base = static_cast<int>(q * 4);
            for (std::size_t i = 0; i < 6; ++i)
                _quadIndices[q * 6 + i] = base + order[i];
        }
        indices = _quadIndices.data();
    }
    SDL_RenderGeometry(_renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices),
                       static_cast<int>(batch.vertices.size()), indices,
                       static_cast<int>(batch.indices.size()));
}

// Opens a transparent texture for what the filter covers; later batches land there until
// popFilterNow. The size comes from the bounds, cut to what can still show on the nearest frame or
// render texture below.
void SdlRenderer::pushFilterNow(const FragmentFilter& filter, const Rectangle& bounds)
{
    Layer layer;
    layer.kind = Layer::Kind::Filter;
    layer.filter = &filter;
    if (_layers.empty()) {
        _layers.push_back(layer); // nothing to draw on; kept so that the pop matches
        return;
    }
    // Areas are reckoned in the frame's or render texture's space, however deep the filter.
    const Layer* base = &_layers.back();
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it)
        if (it->kind != Layer::Kind::Filter) {
            base = &*it;
            break;
        }
    layer.scale = base->scale;
    layer.scaleY = base->scaleY;
    // Beyond the target by more than the filter's reach can never show.
    const double padX = std::max(0.0, filter.padding()) * base->scale;
    const double padY = std::max(0.0, filter.padding()) * base->scaleY;
    // Rounded outwards to pixels, with the origin then taken back to points: on a wide enough base
    // at scale 2, bounds from x 10 to 60.5 become pixels 20 to 121, a texture 101 wide with its
    // origin at 10.
    const double px0 = std::max(std::floor(bounds.x * base->scale), -padX);
    const double py0 = std::max(std::floor(bounds.y * base->scaleY), -padY);
    const double px1 = std::min(std::ceil(bounds.right() * base->scale), base->pixelWidth + padX);
    const double py1 = std::min(std::ceil(bounds.bottom() * base->scaleY), base->pixelHeight + padY);
    if (std::isfinite(px0) && std::isfinite(py0) && px1 > px0 && py1 > py0) {
        layer.pixelWidth = static_cast<int>(std::min(px1 - px0, double{Texture::kMaxSize}));
        layer.pixelHeight = static_cast<int>(std::min(py1 - py0, double{Texture::kMaxSize}));
        layer.originX = px0 / base->scale;
        layer.originY = py0 / base->scaleY;
        layer.sdlTarget = scratchTarget(layer.pixelWidth, layer.pixelHeight);
    }
    // Pushed even without a target, so that the pop matches. The push may move the stack's
    // storage, so base must not be used after it.
    _layers.push_back(layer);
    if (!layer.sdlTarget)
        return;
    activate(layer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
}

// Reads the layer back, runs the filter over straight-alpha pixels in memory and draws the result
// onto the layer below. The layer is copied first, because it is still needed after it leaves the
// stack, and the read has to come before another layer is activated.
void SdlRenderer::popFilterNow()
{
    if (_layers.empty() || _layers.back().kind != Layer::Kind::Filter)
        return;
    const Layer layer = _layers.back();
    Bytes rgba;
    bool ok = false;
    if (layer.sdlTarget) {
        rgba = readLayer(layer);
        unpremultiply(rgba);
        const Status applied = layer.filter->apply(rgba, layer.pixelWidth, layer.pixelHeight);
        ok = applied.ok();
        if (!applied)
            logWarning("SDL renderer: a filter failed: " + applied.error());
        for (Scratch& s : _scratch)
            if (s.texture == layer.sdlTarget)
                s.inUse = false;
    }
    _layers.pop_back();
    if (_layers.empty())
        return;
    const Layer& under = _layers.back();
    if (!under.sdlTarget && under.kind != Layer::Kind::Frame)
        return;
    activate(under);
    // When the filter failed, what it covered is left out rather than drawn unfiltered.
    if (!ok)
        return;
    SDL_Texture* result = scratchStatic(layer.pixelWidth, layer.pixelHeight);
    if (!result)
        return;
    upload(result, rgba, layer.pixelWidth, layer.pixelHeight, false);
    // Relative to the origin of the layer below and in points: origin 10 over origin 4 gives 6,
    // and 101 pixels at scale 2 are 50.5 wide.
    const SDL_FRect where{static_cast<float>(layer.originX - under.originX),
                          static_cast<float>(layer.originY - under.originY),
                          static_cast<float>(layer.pixelWidth / layer.scale),
                          static_cast<float>(layer.pixelHeight / layer.scaleY)};
    SDL_RenderCopyF(_renderer, result, nullptr, &where);
}

void SdlRenderer::DrawList::clear()
{
    commands.clear();
    vertices.clear();
    indices.clear();
}

// True means a replay would give the picture already shown, so endFrame can skip the frame. A
// needless difference merely costs a redraw.
bool SdlRenderer::DrawList::sameAs(const DrawList& o) const
{
    if (width != o.width || height != o.height || color != o.color || outputWidth != o.outputWidth ||
        outputHeight != o.outputHeight || commands.size() != o.commands.size() ||
        vertices.size() != o.vertices.size() || indices.size() != o.indices.size())
        return false;
    // Bytes, not floats: a vertex is drawn from its bits (and has no padding).
    if (!vertices.empty() &&
        std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(Vertex)) != 0)
        return false;
    if (!std::equal(indices.begin(), indices.end(), o.indices.begin()))
        return false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Textures and filters of the earlier list may be gone by now, so their pointers are
        // compared but not followed. The uid, version, disposed flag and settings were copied at
        // recording time, and reveal a new texture at an old address or one whose content changed.
        const Command& a = commands[i];
        const Command& b = o.commands[i];
        if (a.kind != b.kind || !(a.state == b.state) || a.textureUid != b.textureUid ||
            a.textureVersion != b.textureVersion || a.textureDisposed != b.textureDisposed ||
            a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
            a.firstIndex != b.firstIndex || a.indexCount != b.indexCount || a.filter != b.filter ||
            a.filterSettings != b.filterSettings || !(a.bounds == b.bounds))
            return false;
    }
    return true;
}

// Finds the rectangle, in the frame's points, that holds the differences between two lists.
// Commands are compared by position, so an added or removed batch already means a whole frame. An
// empty result tells endFrame to redraw everything, the answer here whenever the area is not
// certain.
std::optional<SdlRenderer::Area> SdlRenderer::changedArea(const DrawList& before, const DrawList& now)
{
    if (before.width != now.width || before.height != now.height || before.color != now.color ||
        before.outputWidth != now.outputWidth || before.outputHeight != now.outputHeight ||
        before.commands.size() != now.commands.size())
        return std::nullopt;
    float x0 = INFINITY;
    float y0 = INFINITY;
    float x1 = -INFINITY;
    float y1 = -INFINITY;
    const auto cover = [&](const DrawList& list, const Command& command) {
        for (std::size_t i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
            const Vertex& v = list.vertices[i];
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
    };
    bool changed = false;
    for (std::size_t i = 0; i < now.commands.size(); ++i) {
        const Command& a = before.commands[i];
        const Command& b = now.commands[i];
        // A filter reads what lies under it: its area is not its batches'.
        if (a.kind != Command::Kind::Batch || b.kind != Command::Kind::Batch)
            return std::nullopt;
        // Offsets are left out on purpose: a batch that merely moved along in the arrays because
        // an earlier one grew still has the same content.
        const bool same =
            a.state == b.state && a.textureUid == b.textureUid && a.textureVersion == b.textureVersion &&
            a.textureDisposed == b.textureDisposed && a.vertexCount == b.vertexCount &&
            a.indexCount == b.indexCount &&
            (a.vertexCount == 0 || std::memcmp(&before.vertices[a.firstVertex], &now.vertices[b.firstVertex],
                                               a.vertexCount * sizeof(Vertex)) == 0) &&
            std::equal(before.indices.begin() + static_cast<std::ptrdiff_t>(a.firstIndex),
                       before.indices.begin() + static_cast<std::ptrdiff_t>(a.firstIndex + a.indexCount),
                       now.indices.begin() + static_cast<std::ptrdiff_t>(b.firstIndex));
        if (same)
            continue;
        changed = true;
        // Both places are covered, since the one a batch left has to be repainted as well: a quad
        // going from x 100-150 to 110-160 gives 100 to 160, and 98 to 162 with the margin.
        cover(before, a);
        cover(now, b);
    }
    if (!changed || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return std::nullopt;
    // A margin for the rounding of edges into pixels.
    constexpr double kMargin = 2;
    // Past the far edges by the margin too: the clip's pixels are its points scaled and cut
    // down, so an area ending right at the edge could miss the last column.
    const double right = std::ceil(now.width);
    const double bottom = std::ceil(now.height);
    // Clamped so that changes off the left or top edge shrink to an empty area, for which nothing
    // is repainted.
    const double ax0 = std::clamp(std::floor(x0 - kMargin), 0.0, right);
    const double ay0 = std::clamp(std::floor(y0 - kMargin), 0.0, bottom);
    const double ax1 = std::clamp(std::ceil(x1 + kMargin), 0.0, right + kMargin);
    const double ay1 = std::clamp(std::ceil(y1 + kMargin), 0.0, bottom + kMargin);
    Area area;
    area.x = static_cast<int>(ax0);
    area.y = static_cast<int>(ay0);
    area.width = static_cast<int>(std::max(0.0, ax1 - ax0));
    area.height = static_cast<int>(std::max(0.0, ay1 - ay0));
    // Past half of the frame, a whole one costs about the same and risks nothing.
    if (2.0 * area.width * area.height > right * bottom)
        return std::nullopt;
    return area;
}

// Starts a recording; apart from ending a drawing left open, nothing is drawn yet. While
// _recording is set and _live is not, calls are stored; with _live set, or outside a frame, they
// draw at once.
void SdlRenderer::beginFrame(double width, double height, std::uint32_t color)
{
    if (_recording || !_layers.empty()) {
        logWarning("SDL renderer: a frame began inside another drawing; that drawing is dropped");
        _layers.clear();
        SDL_SetRenderTarget(_renderer, nullptr);
    }
    _recording = true;
    _live = false;
    _frame.clear();
    _frame.width = width;
    _frame.height = height;
    _frame.color = color;
    // Kept with the list so that a resized output makes two otherwise equal frames differ.
    SDL_GetRendererOutputSize(_renderer, &_frame.outputWidth, &_frame.outputHeight);
}

// Stores the batch during a recording. Vertices and indices are copied, because the spans are
// valid only during the call. The texture is kept as a pointer that the replay follows, so it must
// exist until endFrame.
void SdlRenderer::drawBatch(const RenderBatch& batch)
{
    if (!_recording || _live) {
        drawBatchNow(batch);
        return;
    }
    if (batch.vertices.empty() || batch.indices.empty())
        return;
    Command command;
    command.kind = Command::Kind::Batch;
    command.state = batch.state;
    if (const ConcreteTexture* texture = batch.state.texture) {
        command.textureUid = texture->uid();
        command.textureVersion = texture->version();
        command.textureDisposed = texture->disposed();
    }
    // Offsets instead of pointers, since the arrays may move as they grow.
    command.firstVertex = _frame.vertices.size();
    command.vertexCount = batch.vertices.size();
    command.firstIndex = _frame.indices.size();
    command.indexCount = batch.indices.size();
    _frame.vertices.insert(_frame.vertices.end(), batch.vertices.begin(), batch.vertices.end());
    _frame.indices.insert(_frame.indices.end(), batch.indices.begin(), batch.indices.end());
    _frame.commands.push_back(std::move(command));
}

// A filter that can state its settings is recorded, and a later frame can then be compared with
// this one. Without settings a change in it could go unnoticed, so the frame is drawn live from
// here. A recorded filter is used again at the replay and must exist until then.
void SdlRenderer::pushFilter(const FragmentFilter& filter, const Rectangle& bounds)
{
    if (_recording && !_live) {
        auto settings = filter.settings();
        if (settings) {
            Command command;
            command.kind = Command::Kind::PushFilter;
            command.filter = &filter;
            command.filterSettings = std::move(*settings);
            command.bounds = bounds;
            _frame.commands.push_back(std::move(command));
            return;
        }
        goLive();
    }
    pushFilterNow(filter, bounds);
}

void SdlRenderer::popFilter()
{
    if (_recording && !_live) {
        Command command;
        command.kind = Command::Kind::PopFilter;
        _frame.commands.push_back(std::move(command));
        return;
    }
    popFilterNow();
}

void SdlRenderer::endFrame()
{
    if (!_recording) {
        endFrameNow();
        return;
    }
    _recording = false;
    if (_live) {
        endFrameNow();
        ++_framesDrawn;
        // What came after goLive was not recorded, so this list is incomplete and the next frame
        // must not be compared with it.
        _shownValid = false;
        return;
    }
    // A hidden window's frames are seen by no one; a screenshot asks for them to be kept.
    if (!_keepLastFrame && _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_HIDDEN)) {
        ++_framesSkipped;
        // What the window last showed is no longer known to be current, so the next frame that is
        // not skipped here is drawn.
        _shownValid = false;
        return;
    }
    if (_shownValid && _frame.sameAs(_shown)) {
        ++_framesSkipped;
        return;
    }
    const bool onCanvas = drawsOnCanvas();
    // A partial redraw needs the last frame's pixels still on the canvas and a back end that cuts
    // exactly at a clip. If one of these is missing, _changed stays empty and the whole frame is
    // drawn.
    if (onCanvas && _clipsExactly && _shownValid && _shownOnCanvas && _canvas)
        _changed = changedArea(_shown, _frame);
    goLive();
    _live = false;
    endFrameNow();
    if (_changed)
        ++_framesPartial;
    // Reset after the drawing, since beginFrameNow and drawBatchNow both read it; left set, it
    // would cut the next frame to this one's area.
    _changed.reset();
    ++_framesDrawn;
    // Swapping keeps both lists' storage for reuse; the old one is cleared when the next frame
    // begins.
    std::swap(_shown, _frame);
    _shownValid = true;
    _shownOnCanvas = onCanvas && _canvas;
}

// Draws the frame recorded so far, in order, and leaves its layers open for what follows. Called
// in mid-frame, it makes later calls draw directly, so the list does not grow while it is being
// read; endFrame calls it for the whole list and then resets _live.
void SdlRenderer::goLive()
{
    _live = true;
    beginFrameNow(_frame.width, _frame.height, _frame.color);
    for (const Command& command : _frame.commands) {
        switch (command.kind) {
        case Command::Kind::Batch: {
            RenderBatch batch;
            batch.state = command.state;
            batch.vertices =
                std::span<const Vertex>(_frame.vertices).subspan(command.firstVertex, command.vertexCount);
            batch.indices =
                std::span<const int>(_frame.indices).subspan(command.firstIndex, command.indexCount);
            drawBatchNow(batch);
            break;
        }
        case Command::Kind::PushFilter:
            pushFilterNow(*command.filter, command.bounds);
            break;
        case Command::Kind::PopFilter:
            popFilterNow();
            break;
        }
    }
}

// Writes the last kept frame as a PNG, so a frame must have been drawn with keeping turned on. A
// path without a folder skips the folder check, and the error code makes a failed check count as a
// missing folder instead of throwing.
Status SdlRenderer::screenshot(const std::filesystem::path& path) const
{
    if (_lastFrame.rgba.empty())
        return Status::failure("screenshot: no frame has been drawn and kept");
    // The folder is the user's to make: a mistyped one is reported, not created.
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return Status::failure("screenshot: cannot write " + path.string() + ": there is no folder " +
                               folder.string());
    const Bytes png = PngEncoder::encode(_lastFrame.width, _lastFrame.height, _lastFrame.rgba, 6);
    if (Status written = storage::Files::writeFileAtomic(path, png); !written)
        return Status::failure("screenshot: " + written.error());
    return {};
}

} // namespace platform::display
