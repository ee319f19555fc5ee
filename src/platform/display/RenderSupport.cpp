/*
 * Turns a walk through the display tree into as few draw calls as its order allows. Stacks hold
 * the current matrix, blend mode and clip; batchQuads transforms vertices by the top matrix and
 * gathers them while the render state stays the same. flush sends the gathered quads to the
 * renderer when the state changes, around filters and at the end. Pushes and pops must pair up.
 */
#include "platform/display/RenderSupport.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/FragmentFilter.hpp"

#include <cmath>

namespace platform::display {

RenderSupport::RenderSupport(Renderer& renderer, const Matrix& base, BlendMode blendMode)
    : _renderer(renderer)
{
    _matrices.push_back(base);
    // Auto means the parent's mode, and the bottom of the stack has no parent. Since it is
    // resolved on every push, Auto never gets onto the stack.
    _blendModes.push_back(blendMode == BlendMode::Auto ? BlendMode::Normal : blendMode);
    _clips.emplace_back();
}

// Quads still waiting are drawn here, so the renderer must outlive this object.
RenderSupport::~RenderSupport()
{
    finish();
}

void RenderSupport::pushMatrix(const Matrix& local)
{
    // Local first, then the parent: a move by 5 under a parent scaled by 2 ends up at 10.
    Matrix m = local;
    m.concat(_matrices.back());
    _matrices.push_back(m);
}

void RenderSupport::popMatrix()
{
    // The base entry stays, so back() remains valid even after one pop too many.
    if (_matrices.size() > 1)
        _matrices.pop_back();
}

void RenderSupport::pushBlendMode(BlendMode mode)
{
    _blendModes.push_back(mode == BlendMode::Auto ? _blendModes.back() : mode);
}

void RenderSupport::popBlendMode()
{
    if (_blendModes.size() > 1)
        _blendModes.pop_back();
}

void RenderSupport::pushClipRect(const Rectangle& local)
{
    // Clips are kept in the base matrix's target space, as upright rectangles; a rotated one
    // becomes its bounding box. Intersecting with the outer clip means nesting can only narrow it.
    Rectangle clip = matrix().transformRect(local);
    if (const auto& outer = _clips.back())
        clip = clip.intersection(*outer);
    _clips.emplace_back(clip);
}

void RenderSupport::popClipRect()
{
    if (_clips.size() > 1)
        _clips.pop_back();
}

void RenderSupport::batchQuads(std::span<const Vertex> local, float alpha, const Texture* texture,
                               TextureSmoothing smoothing)
{
    if (local.empty() || clippedAway())
        return;
    RenderState state;
    if (texture) {
        if (texture->disposed())
            return;
        state.texture = const_cast<ConcreteTexture*>(texture->root());
        state.smoothing = smoothing;
    }
    state.blendMode = _blendModes.back();
    state.clip = _clips.back();
    // The waiting quads belong to the old state, so they must go out before _state is replaced.
    if (!(state == _state)) {
        flush();
        _state = state;
    }

    const Matrix& m = matrix();
    const auto a = static_cast<float>(m.a), b = static_cast<float>(m.b), c = static_cast<float>(m.c),
               d = static_cast<float>(m.d), tx = static_cast<float>(m.tx), ty = static_cast<float>(m.ty);
    const std::size_t first = _vertices.size();
    _vertices.resize(first + local.size());
    // Taken after the resize, which may move the buffer.
    Vertex* out = _vertices.data() + first;
    for (const Vertex& v : local) {
        *out = v;
        out->x = a * v.x + c * v.y + tx;
        out->y = b * v.x + d * v.y + ty;
        // At full alpha the bytes copied from the vertex stand as they are.
        if (alpha < 1.0f)
            out->a = static_cast<std::uint8_t>(std::lround(static_cast<float>(v.a) * alpha));
        ++out;
    }
}

void RenderSupport::pushFilter(const FragmentFilter& filter, const Rectangle& localBounds)
{
    // Quads gathered so far lie outside the filter and must reach the renderer before it opens.
    flush();
    Rectangle bounds = matrix().transformRect(localBounds);
    const double padding = filter.padding();
    // Padding is added after the transform, so the matrix does not scale it. Bounds of (10, 10,
    // 100, 50) with a padding of 4 become (6, 6, 108, 58).
    bounds = {bounds.x - padding, bounds.y - padding, bounds.width + 2 * padding,
              bounds.height + 2 * padding};
    _renderer.pushFilter(filter, bounds);
}

void RenderSupport::popFilter()
{
    // The quads inside the filter must be drawn before it closes.
    flush();
    _renderer.popFilter();
}

void RenderSupport::finish()
{
    flush();
}

void RenderSupport::flush()
{
    if (_vertices.empty())
        return;
    const std::size_t quads = _vertices.size() / 4;
    const std::size_t needed = quads * 6;
    // The indices depend only on a quad's position in the batch, so the list is kept between
    // flushes and grows only for a larger batch than before. Quad 1 gets 4, 5, 6 and 5, 7, 6: two
    // triangles sharing the diagonal.
    for (std::size_t q = _indices.size() / 6; q < quads; ++q) {
        const int base = static_cast<int>(q * 4);
        for (int i : {0, 1, 2, 1, 3, 2})
            _indices.push_back(base + i);
    }
    RenderBatch batch;
    batch.state = _state;
    batch.vertices = _vertices;
    // Only the part this batch needs, as the list may be longer from an earlier one.
    batch.indices = std::span<const int>(_indices.data(), needed);
    _renderer.drawBatch(batch);
    ++_drawCount;
    _vertices.clear();
}

} // namespace platform::display
