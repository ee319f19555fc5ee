#pragma once

#include "platform/display/BlendMode.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace platform::display {

class ConcreteTexture;
class FragmentFilter;
class RenderTexture;

// What a batch of triangles shares. Consecutive quads with equal state reach the renderer as
// one batch. The clip is in the target's coordinates; without one nothing is clipped.
struct RenderState {
    ConcreteTexture* texture = nullptr; // null: untextured, the vertex colours alone
    TextureSmoothing smoothing = TextureSmoothing::Bilinear;
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Rectangle> clip;

    bool operator==(const RenderState& o) const = default;
};

// Quads as triangle lists: four vertices a quad (top left, top right, bottom left, bottom
// right) and six indices (0 1 2, 1 3 2, offset by four for each quad). Valid during the call.
struct RenderBatch {
    RenderState state;
    std::span<const Vertex> vertices;
    std::span<const int> indices;

    int numQuads() const { return static_cast<int>(vertices.size() / 4); }
};

// Where the scene is drawn. The stage's render and a render texture's draw walk the display
// tree and hand it batches; the renderer owns the pixels. The textures it is given may carry
// its objects in their handle slot (ConcreteTexture::rendererHandle), filled on first use and
// renewed when their version changes.
class Renderer {
public:
    virtual ~Renderer() = default;

    // One frame of the stage: its size in points and its colour (0xRRGGBB), cleared first.
    virtual void beginFrame(double width, double height, std::uint32_t color) = 0;
    virtual void endFrame() = 0;

    // Drawing into a render texture; `clear` empties it first (transparent).
    virtual void beginTarget(RenderTexture& target, bool clear) = 0;
    virtual void endTarget() = 0;

    virtual void drawBatch(const RenderBatch& batch) = 0;

    // What is drawn between push and pop is rendered apart and passed through the filter
    // before it joins the target. Bounds in the target's coordinates, the filter's padding
    // included. Filters nest.
    virtual void pushFilter(const FragmentFilter& filter, const Rectangle& bounds) = 0;
    virtual void popFilter() = 0;

    // The renderer render textures draw with; none by default (they then stay blank).
    static Renderer* installed();
    // Not owned; nullptr removes it.
    static void install(Renderer* renderer);
};

} // namespace platform::display
