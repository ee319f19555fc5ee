/*
 * Records what a renderer is told to draw instead of drawing it. beginFrame restarts the stage
 * record, and drawBatch files a copy of each batch under the stage or the render textures,
 * depending on whether a target is open. The open target and the running filter depth are shared
 * state, stamped on each batch as it arrives.
 */
#include "platform/display/NullRenderer.hpp"

namespace platform::display {

void NullRenderer::beginFrame(double width, double height, std::uint32_t color)
{
    ++_framesBegun;
    _width = width;
    _height = height;
    _color = color;
    _frame.clear();
    _frameFilters.clear();
}

void NullRenderer::endFrame()
{
    ++_framesEnded;
}

void NullRenderer::beginTarget(RenderTexture& target, bool clear)
{
    _target = &target;
    _inTarget = true;
    if (clear)
        ++_targetClears;
}

void NullRenderer::endTarget()
{
    _target = nullptr;
    _inTarget = false;
}

void NullRenderer::drawBatch(const RenderBatch& batch)
{
    Batch out;
    out.texture = batch.state.texture;
    out.smoothing = batch.state.smoothing;
    out.blendMode = batch.state.blendMode;
    out.clip = batch.state.clip;
    // RenderSupport::flush empties its vertex buffer right after this call, so the record needs
    // its own copy.
    out.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    out.target = _target;
    out.filterDepth = _filterDepth;
    (_inTarget ? _targets : _frame).push_back(std::move(out));
}

void NullRenderer::pushFilter(const FragmentFilter& filter, const Rectangle& bounds)
{
    ++_filterDepth;
    _frameFilters.push_back({&filter, bounds, _target});
}

void NullRenderer::popFilter()
{
    --_filterDepth;
}

int NullRenderer::frameQuads() const
{
    int quads = 0;
    for (const auto& batch : _frame)
        quads += batch.numQuads();
    return quads;
}

// The frame counters, open target and filter depth stay, so balanced() still judges the calls made
// before.
void NullRenderer::clear()
{
    _frame.clear();
    _frameFilters.clear();
    _targets.clear();
    _targetClears = 0;
}

} // namespace platform::display
