#pragma once

#include "platform/display/Renderer.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::display {

// A renderer that draws nothing and writes down what it was given, so tests can see what would
// appear: the batches of the last stage frame with their textures and final vertices, the
// batches drawn into render textures since clear(), and the filters used.
class NullRenderer : public Renderer {
public:
    struct Batch {
        const ConcreteTexture* texture = nullptr;
        TextureSmoothing smoothing = TextureSmoothing::Bilinear;
        BlendMode blendMode = BlendMode::Normal;
        std::optional<Rectangle> clip;
        std::vector<Vertex> vertices;
        // The render texture drawn into; null for the stage.
        const RenderTexture* target = nullptr;
        // How many filters were open around it.
        int filterDepth = 0;

        int numQuads() const { return static_cast<int>(vertices.size() / 4); }
    };
    struct FilterUse {
        const FragmentFilter* filter = nullptr;
        Rectangle bounds;
        const RenderTexture* target = nullptr;
    };

    void beginFrame(double width, double height, std::uint32_t color) override;
    void endFrame() override;
    void beginTarget(RenderTexture& target, bool clear) override;
    void endTarget() override;
    void drawBatch(const RenderBatch& batch) override;
    void pushFilter(const FragmentFilter& filter, const Rectangle& bounds) override;
    void popFilter() override;

    // The last stage frame.
    const std::vector<Batch>& frameBatches() const { return _frame; }
    const std::vector<FilterUse>& frameFilters() const { return _frameFilters; }
    int frameQuads() const;
    // Render-texture drawing since clear().
    const std::vector<Batch>& targetBatches() const { return _targets; }
    int targetClears() const { return _targetClears; }

    int framesBegun() const { return _framesBegun; }
    int framesEnded() const { return _framesEnded; }
    double frameWidth() const { return _width; }
    double frameHeight() const { return _height; }
    std::uint32_t frameColor() const { return _color; }
    // Whether push and pop calls matched, and begin and end.
    bool balanced() const { return _filterDepth == 0 && !_inTarget && _framesBegun == _framesEnded; }

    void clear();

private:
    std::vector<Batch> _frame;
    std::vector<FilterUse> _frameFilters;
    std::vector<Batch> _targets;
    const RenderTexture* _target = nullptr;
    bool _inTarget = false;
    int _filterDepth = 0;
    int _targetClears = 0;
    int _framesBegun = 0;
    int _framesEnded = 0;
    double _width = 0;
    double _height = 0;
    std::uint32_t _color = 0;
};

} // namespace platform::display
