#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform::display {

class FragmentFilter;
class QuadBatch;

// A container that can clip its content to a rectangle (in its own space) and be flattened:
// a flattened sprite draws a static copy of its content, baked at the first render after
// flatten() into as few batches as its textures allow, until unflatten(). Changes to the
// children meanwhile do not show; flatten() again to take them in. Touches still reach the
// children.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    void flatten();
    void unflatten();
    bool isFlattened() const { return _flattenRequested; }
    // The batches of the baked copy (baked now if need be); empty when not flattened.
    std::vector<std::shared_ptr<QuadBatch>> flattenedBatches() const;

    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> clip) { _clipRect = clip; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void render(RenderSupport& support, float parentAlpha) const override;
    void dispose() override;

private:
    struct Part {
        enum class Kind { Batch, PushFilter, PopFilter } kind = Kind::Batch;
        std::shared_ptr<QuadBatch> batch;
        std::optional<Rectangle> clip;
        std::shared_ptr<const FragmentFilter> filter;
        Rectangle bounds;
    };
    class Recorder;

    void bake() const;
    void renderContent(RenderSupport& support, float alpha) const;

    std::optional<Rectangle> _clipRect;
    bool _flattenRequested = false;
    mutable bool _baked = false;
    mutable std::vector<Part> _parts;
};

} // namespace platform::display
