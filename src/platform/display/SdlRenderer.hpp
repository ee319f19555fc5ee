#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/Renderer.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::display {

// The renderer of the desktop build, on SDL2's 2D API: batches become SDL_RenderGeometry
// triangle lists. Textures are uploaded from their CPU pixels on first use and again when
// their version changes; the GPU copy lives in the texture's handle slot and goes when the
// texture does (or with this renderer, whichever is first).
//
// Render textures and filters draw into off-screen targets. What is read back from a target
// was blended over transparency, so it is premultiplied; it is turned back into straight alpha
// before it reaches a texture's pixels or a filter.
//
// A frame of the stage is drawn only when it would differ from the one shown: its draw list
// (size, colour, batches with their textures' pixel versions, vertices, indices, blends, clips
// and filters) is kept until the end of the frame and compared with the last one drawn. An
// equal frame is neither rasterised nor presented, so the output and lastFrame() keep the
// same pixels. A render texture drawn inside a frame, or a filter that cannot say what it does,
// makes the frame draw as it goes. A hidden window's frames are not drawn at all unless they
// are kept (lastFrame()).
//
// A shown window that keeps no frames draws into a canvas of its own, copied to the output at
// each present. When a frame differs from the last only in some of its batches (an animation
// among still widgets), only the area those batches covered before and cover now is drawn
// again, clipped, over what the canvas holds (not with the software renderer, whose clipped
// scaled blits are a texel off).
class SdlRenderer : public Renderer {
public:
    // One frame's pixels, RGBA with straight alpha, rows top first.
    struct Frame {
        int width = 0;
        int height = 0;
        Bytes rgba;

        // 0xRRGGBBAA; 0 outside.
        std::uint32_t pixelAt(int x, int y) const;
    };

    // SDL's software renderer drawing into pixels of its own: no window and no video driver
    // needed. Every frame is kept (lastFrame()).
    static Result<std::unique_ptr<SdlRenderer>> createOffscreen(int width, int height);
    // Draws into the window: with SDL's software renderer when asked (stable pixels for
    // screenshots), else with the best renderer SDL has. The window must outlive the renderer.
    static Result<std::unique_ptr<SdlRenderer>> createForWindow(SDL_Window* window, bool software);

    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    void beginFrame(double width, double height, std::uint32_t color) override;
    void endFrame() override;
    void beginTarget(RenderTexture& target, bool clear) override;
    void endTarget() override;
    void drawBatch(const RenderBatch& batch) override;
    void pushFilter(const FragmentFilter& filter, const Rectangle& bounds) override;
    void popFilter() override;

    // Reads each frame's pixels before it is shown, for lastFrame() and screenshot().
    void setKeepLastFrame(bool keep)
    {
        // The frames skipped since were never read.
        if (keep && !_keepLastFrame)
            invalidate();
        _keepLastFrame = keep;
    }
    bool keepLastFrame() const { return _keepLastFrame; }
    // Empty until a frame was kept.
    const Frame& lastFrame() const { return _lastFrame; }
    // Writes the last kept frame as a PNG file.
    Status screenshot(const std::filesystem::path& path) const;

    // SDL's name of the renderer ("software", "opengl", ...).
    std::string name() const;
    // Pixels of the output (the window's drawable size, or the off-screen size).
    int outputWidth() const;
    int outputHeight() const;
    // Texture uploads so far (a texture drawn again without a change uploads nothing).
    int uploads() const { return _uploads; }
    // The next frame is drawn whatever it holds (the window was exposed and lost its pixels).
    void invalidate() { _shownValid = false; }
    // Frames of the stage rasterised, and those skipped as equal to the one shown.
    int framesDrawn() const { return _framesDrawn; }
    int framesSkipped() const { return _framesSkipped; }
    // Frames of those drawn where only their changed area was drawn again.
    int framesPartial() const { return _framesPartial; }
    // Draws through the canvas, with partial frames, even where the window is hidden or its
    // frames are kept; a test compares what that draws with whole frames.
    void setCanvasAlways(bool always)
    {
        _canvasAlways = always;
        invalidate();
    }

    struct Handle;
    struct Shared;

private:
    // Where drawing goes: the frame, a render texture, or a filter's off-screen area.
    struct Layer {
        enum class Kind { Frame, Target, Filter } kind = Kind::Frame;
        SDL_Texture* sdlTarget = nullptr; // null: the output
        double scale = 1;                 // pixels per point, horizontally and vertically
        double scaleY = 1;
        // A filter's area: its top left in the points of the layer it lies on, and its size
        // in pixels.
        double originX = 0;
        double originY = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        const FragmentFilter* filter = nullptr;
        RenderTexture* texture = nullptr;
    };

    // One step of a frame's draw list. Textures are named by their uid and version, never
    // dereferenced once the frame is over.
    struct Command {
        enum class Kind { Batch, PushFilter, PopFilter } kind = Kind::Batch;
        RenderState state;
        std::uint64_t textureUid = 0;
        std::uint64_t textureVersion = 0;
        bool textureDisposed = false;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        const FragmentFilter* filter = nullptr;
        bool filterDisposed = false;
        std::vector<double> filterSettings;
        Rectangle bounds;
    };
    struct DrawList {
        double width = 0;
        double height = 0;
        std::uint32_t color = 0;
        int outputWidth = 0;
        int outputHeight = 0;
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;

        void clear();
        bool sameAs(const DrawList& o) const;
    };
    // An area of the frame in its points, whole units.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // Where two frames of the same stage differ, when only some of their batches do and they
    // cover less than half of it; none when the whole frame must be drawn.
    static std::optional<Area> changedArea(const DrawList& before, const DrawList& now);

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);

    // What the frame's calls do once it is known that the frame is drawn.
    void beginFrameNow(double width, double height, std::uint32_t color);
    void endFrameNow();
    void drawBatchNow(const RenderBatch& batch);
    void pushFilterNow(const FragmentFilter& filter, const Rectangle& bounds);
    void popFilterNow();
    // Draws what the frame recorded so far; the rest of it is drawn as it comes.
    void goLive();

    Handle* handleFor(ConcreteTexture& texture);
    // Null when the texture cannot be drawn (disposed, too large).
    Handle* uploaded(ConcreteTexture& texture);
    SDL_Texture* targetFor(RenderTexture& texture);
    void upload(SDL_Texture* texture, const Bytes& rgba, int width, int height, bool premultiply);
    void activate(const Layer& layer);
    Bytes readLayer(const Layer& layer);
    SDL_Texture* scratchTarget(int width, int height);
    SDL_Texture* scratchStatic(int width, int height);
    void releaseScratch();
    bool drawsOnCanvas() const;
    SDL_Texture* canvas(int width, int height);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface; // owned, for the off-screen renderer
    SDL_Window* _window;   // not owned
    std::shared_ptr<Shared> _shared;
    std::vector<Layer> _layers;
    std::vector<Vertex> _shifted;
    std::vector<int> _quadIndices;
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool target = false;
        bool inUse = false;
    };
    std::vector<Scratch> _scratch;
    bool _keepLastFrame = false;
    Frame _lastFrame;
    // Between beginFrame and endFrame, while the frame is still only written down.
    bool _recording = false;
    // The frame in progress draws as it goes; it is not compared.
    bool _live = false;
    DrawList _frame;
    DrawList _shown;
    bool _shownValid = false;
    int _framesDrawn = 0;
    int _framesSkipped = 0;
    int _framesPartial = 0;
    // What the output shows, for a shown window; it holds _shown when _shownOnCanvas.
    SDL_Texture* _canvas = nullptr;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    bool _canvasAlways = false;
    // Whether a clipped drawing gives the same pixels as the whole one, so partial frames are
    // drawn.
    bool _clipsExactly = false;
    bool _shownOnCanvas = false;
    // While a partial frame draws: the only area it touches.
    std::optional<Area> _changed;
    int _uploads = 0;
    // Zero: no limit (what the dummy video driver reports).
    int _maxTextureWidth = 0;
    int _maxTextureHeight = 0;
    bool _warnedSize = false;
};

} // namespace platform::display
