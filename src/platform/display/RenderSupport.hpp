#pragma once

#include "platform/display/BlendMode.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Renderer.hpp"

#include <optional>
#include <span>
#include <vector>

namespace platform::display {

class FragmentFilter;
class Texture;

// The state of one walk of a display tree into a renderer: the matrix, blend mode and clip
// stacks, and the batch being filled. Quads go into the current batch while the state stays
// the same; any change sends the batch to the renderer first.
class RenderSupport {
public:
    explicit RenderSupport(Renderer& renderer, const Matrix& base = {},
                           BlendMode blendMode = BlendMode::Normal);
    RenderSupport(const RenderSupport&) = delete;
    RenderSupport& operator=(const RenderSupport&) = delete;
    // Sends what is left.
    ~RenderSupport();

    Renderer& renderer() { return _renderer; }

    // From the object being drawn to the target.
    const Matrix& matrix() const { return _matrices.back(); }
    // Enters an object: its local transform goes before the current one.
    void pushMatrix(const Matrix& local);
    void popMatrix();

    BlendMode blendMode() const { return _blendModes.back(); }
    // Auto keeps the current mode.
    void pushBlendMode(BlendMode mode);
    void popBlendMode();

    // Clips to the rectangle (in the current object's space; its bounds in the target), within
    // any clip already set.
    void pushClipRect(const Rectangle& local);
    void popClipRect();
    // Everything would be clipped away.
    bool clippedAway() const { return _clips.back() && _clips.back()->isEmpty(); }

    // Quads in the current object's space (four vertices each, colours with their own alpha),
    // drawn at the alpha given. A disposed texture draws nothing.
    void batchQuads(std::span<const Vertex> local, float alpha, const Texture* texture,
                    TextureSmoothing smoothing);

    void pushFilter(const FragmentFilter& filter, const Rectangle& localBounds);
    void popFilter();

    // Sends the batch being filled.
    void finish();
    int drawCount() const { return _drawCount; }

private:
    void flush();

    Renderer& _renderer;
    std::vector<Matrix> _matrices;
    std::vector<BlendMode> _blendModes;
    std::vector<std::optional<Rectangle>> _clips;
    RenderState _state;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    int _drawCount = 0;
};

} // namespace platform::display
