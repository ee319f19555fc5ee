/*
 * Sizes a render texture in whole pixels and draws display objects into it through the installed
 * renderer. draw and clear each bracket their work with beginTarget and endTarget, and in draw a
 * RenderSupport living inside that bracket turns the object tree into batches.
 */
#include "platform/display/RenderTexture.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Renderer.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

Result<std::shared_ptr<RenderTexture>> RenderTexture::create(double width, double height, double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return Result<std::shared_ptr<RenderTexture>>::failure(
            "RenderTexture: the scale must be a positive number");
    // The small subtraction absorbs floating-point noise: 110 points at scale 1.1 give
    // 121.00000000000001, which ceil alone would take to 122 instead of 121.
    const double pw = std::ceil(width * scale - 1e-9);
    const double ph = std::ceil(height * scale - 1e-9);
    // Written as a negation so that a NaN size fails too.
    if (!(pw >= 1 && ph >= 1))
        return Result<std::shared_ptr<RenderTexture>>::failure("RenderTexture: empty size");
    if (pw > kMaxSize || ph > kMaxSize)
        return Result<std::shared_ptr<RenderTexture>>::failure(
            "RenderTexture: larger than the texture limit");
    return std::make_shared<RenderTexture>(Key{}, static_cast<int>(pw), static_cast<int>(ph), scale);
}

RenderTexture::RenderTexture(Key key, int pixelWidth, int pixelHeight, double scale)
    : ConcreteTexture(
          key, pixelWidth, pixelHeight,
          Bytes(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight) * 4, 0), scale)
{
}

void RenderTexture::draw(const DisplayObject& object, const Matrix* matrix, double alpha)
{
    if (disposed() || !object.hasVisibleArea())
        return;
    ++_drawCount;
    Renderer* renderer = Renderer::installed();
    if (!renderer)
        return;
    renderer->beginTarget(*this, false);
    {
        // The support's destructor sends the last batch, so this scope must close before
        // endTarget.
        RenderSupport support(*renderer, matrix ? *matrix : object.transformationMatrix(),
                              object.blendMode());
        const auto a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
        const FragmentFilter* filter = object.filter().get();
        if (filter && !filter->disposed()) {
            support.pushFilter(*filter, object.getBounds(&object));
            object.render(support, a);
            support.popFilter();
        } else {
            object.render(support, a);
        }
    }
    renderer->endTarget();
}

void RenderTexture::clear()
{
    if (disposed())
        return;
    // The texture's own bytes are emptied first, so clearing works without a renderer; the empty
    // pass below then clears what the renderer holds.
    std::fill(mutablePixels().begin(), mutablePixels().end(), std::uint8_t{0});
    touchPixels();
    _drawCount = 0;
    if (Renderer* renderer = Renderer::installed()) {
        renderer->beginTarget(*this, true);
        renderer->endTarget();
    }
}

} // namespace platform::display
