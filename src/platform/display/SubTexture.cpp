/*
 * Checks a region against its parent texture and maps the region's texture coordinates to the
 * root's. create() answers bad input with a failure, so the constructor, which needs the private
 * key, checks nothing itself. Coordinates are handed up parent by parent, so a region of a region
 * needs no special case.
 */
#include "platform/display/SubTexture.hpp"

#include <cmath>

namespace platform::display {

namespace {
// Atlas numbers divided by a scale may miss the edge by a rounding error.
constexpr double kEdgeSlack = 1e-6;
} // namespace

Result<std::shared_ptr<SubTexture>> SubTexture::create(const std::shared_ptr<Texture>& parent,
                                                       const Rectangle& region,
                                                       std::optional<Rectangle> frame)
{
    if (!parent)
        return Result<std::shared_ptr<SubTexture>>::failure("SubTexture: no parent texture");
    const double values[4] = {region.x, region.y, region.width, region.height};
    // This comes before the edge tests because comparisons with NaN are false, so a NaN would pass
    // them.
    for (double v : values)
        if (!std::isfinite(v))
            return Result<std::shared_ptr<SubTexture>>::failure("SubTexture: the region is not a number");
    if (region.isEmpty())
        return Result<std::shared_ptr<SubTexture>>::failure("SubTexture: empty region");
    // On a parent 100 wide, a right edge at 100.0000005 is accepted and one at 100.01 is refused.
    // An accepted region is stored as given, not trimmed to the edge.
    if (region.x < -kEdgeSlack || region.y < -kEdgeSlack || region.right() > parent->width() + kEdgeSlack ||
        region.bottom() > parent->height() + kEdgeSlack)
        return Result<std::shared_ptr<SubTexture>>::failure(
            "SubTexture: the region lies outside the texture");
    if (frame && (!std::isfinite(frame->x) || !std::isfinite(frame->y) || frame->isEmpty()))
        return Result<std::shared_ptr<SubTexture>>::failure("SubTexture: bad frame");
    return std::make_shared<SubTexture>(Key{}, parent, region, frame);
}

SubTexture::SubTexture(Key, std::shared_ptr<Texture> parent, const Rectangle& region,
                       std::optional<Rectangle> frame)
    : _parent(std::move(parent)), _region(region)
{
    _frame = frame;
}

Point SubTexture::rootTexCoord(double u, double v) const
{
    const double pw = _parent->width();
    const double ph = _parent->height();
    // With a parent 200 wide and a region at x 50, 100 wide, u = 0.25 becomes (50 + 25) / 200 =
    // 0.375 of the parent.
    return _parent->rootTexCoord((_region.x + u * _region.width) / pw, (_region.y + v * _region.height) / ph);
}

} // namespace platform::display
