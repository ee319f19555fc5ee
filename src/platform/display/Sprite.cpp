/*
 * Draws the children either live or from a recorded list of parts. After flatten(), the first draw
 * or request for batches walks the children with a recorder in the renderer's place, which stores
 * each batch and filter step in _parts; later draws replay that list in order. The list and the
 * baked flag are mutable because baking happens inside const calls. The sprite's own clip
 * rectangle and alpha stay out of the recording and are applied at each draw, so they can change
 * without a new bake.
 */
#include "platform/display/Sprite.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Renderer.hpp"

namespace platform::display {

// Takes the batches of a walk over the sprite's content, in the sprite's own space.
class Sprite::Recorder final : public Renderer {
public:
    explicit Recorder(std::vector<Part>& parts) : _parts(parts) {}

    void beginFrame(double, double, std::uint32_t) override {}
    void endFrame() override {}
    void beginTarget(RenderTexture&, bool) override {}
    void endTarget() override {}

    void drawBatch(const RenderBatch& batch) override
    {
        // The blend mode and clip are stored with the part, because the replay has to push them
        // itself around the batch.
        Part part;
        part.batch = std::make_shared<QuadBatch>();
        part.batch->addVertices(batch.vertices, batch.state.texture, batch.state.smoothing);
        part.batch->setBlendMode(batch.state.blendMode);
        part.clip = batch.state.clip;
        _parts.push_back(std::move(part));
    }

    void pushFilter(const FragmentFilter& filter, const Rectangle& bounds) override
    {
        Part part;
        part.kind = Part::Kind::PushFilter;
        // The part shares ownership, so the filter lives until the parts are cleared. The filter
        // must already be held by a shared_ptr, or shared_from_this() throws.
        part.filter = filter.shared_from_this();
        // Without the padding: the replay adds it again.
        const double p = filter.padding();
        // With a padding of 4, bounds of (-4, -4, 108, 58) are stored as (0, 0, 100, 50).
        part.bounds = {bounds.x + p, bounds.y + p, bounds.width - 2 * p, bounds.height - 2 * p};
        _parts.push_back(std::move(part));
    }

    void popFilter() override
    {
        Part part;
        part.kind = Part::Kind::PopFilter;
        _parts.push_back(std::move(part));
    }

private:
    std::vector<Part>& _parts;
};

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::flatten()
{
    // Nothing is baked here. Calling this on a sprite already flattened drops the old parts, so
    // the next draw records the children as they are then.
    _flattenRequested = true;
    _baked = false;
    _parts.clear();
}

void Sprite::unflatten()
{
    _flattenRequested = false;
    _baked = false;
    _parts.clear();
}

void Sprite::bake() const
{
    _parts.clear();
    Recorder recorder(_parts);
    {
        // Blend modes stay relative to the sprite's, which the replay supplies.
        RenderSupport support(recorder, Matrix{}, BlendMode::Auto);
        // Recorded at full strength: the replay passes in the alpha of the sprite and its parents,
        // so a flattened sprite can still fade.
        const float alpha = 1.0f;
        for (const auto& child : children())
            renderChild(*child, support, alpha);
    }
    // Set last: if the walk throws, the flag stays false and the next draw starts over from the
    // clear above.
    _baked = true;
}

std::vector<std::shared_ptr<QuadBatch>> Sprite::flattenedBatches() const
{
    std::vector<std::shared_ptr<QuadBatch>> out;
    if (!_flattenRequested)
        return out;
    if (!_baked)
        bake();
    // Filter steps are left out. The pointers are the very batches the replay draws, not copies.
    for (const Part& part : _parts)
        if (part.kind == Part::Kind::Batch)
            out.push_back(part.batch);
    return out;
}

Rectangle Sprite::getBounds(const DisplayObject* targetSpace) const
{
    Rectangle bounds = DisplayObjectContainer::getBounds(targetSpace);
    if (_clipRect) {
        // The clip is in the sprite's space while the bounds are in the target's, so it is
        // converted before the two are intersected.
        const Rectangle clip = getTransformationMatrix(targetSpace).transformRect(*_clipRect);
        bounds = bounds.intersection(clip);
    }
    return bounds;
}

DisplayObject* Sprite::hitTest(const Point& localPoint, bool forTouch)
{
    // A point outside the clip misses the children too, even where one of them extends past the
    // edge.
    if (_clipRect && !_clipRect->containsPoint(localPoint))
        return nullptr;
    return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::renderContent(RenderSupport& support, float alpha) const
{
    if (!_flattenRequested) {
        for (const auto& child : children())
            renderChild(*child, support, alpha);
        return;
    }
    if (!_baked)
        bake();
    // Order matters: a filter applies to the batches between its push and its pop, so parts must
    // not be sorted or skipped.
    for (const Part& part : _parts) {
        switch (part.kind) {
        case Part::Kind::Batch:
            support.pushBlendMode(part.batch->blendMode());
            if (part.clip)
                support.pushClipRect(*part.clip);
            part.batch->render(support, alpha);
            if (part.clip)
                support.popClipRect();
            support.popBlendMode();
            break;
        case Part::Kind::PushFilter:
            support.pushFilter(*part.filter, part.bounds);
            break;
        case Part::Kind::PopFilter:
            support.popFilter();
            break;
        }
    }
}

void Sprite::render(RenderSupport& support, float parentAlpha) const
{
    // A parent alpha of 0.5 and an own alpha of 0.5 give 0.25 for live children and recorded
    // batches alike.
    const float alpha = parentAlpha * static_cast<float>(this->alpha());
    if (_clipRect) {
        support.pushClipRect(*_clipRect);
        renderContent(support, alpha);
        support.popClipRect();
    } else {
        renderContent(support, alpha);
    }
}

void Sprite::dispose()
{
    unflatten();
    DisplayObjectContainer::dispose();
}

} // namespace platform::display
