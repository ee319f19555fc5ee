/*
 * Finds display objects by dotted path, takes them apart, and copies them or the whole stage into
 * bitmaps, textures, images and sprites. The copies share one route: measure the bounds, make a
 * render texture, and draw with a matrix that brings the bounds' corner to the origin.
 * copyAsSprite builds on copyAsImage, which builds on either texture copy. A copy that cannot be
 * made is null, and that null is passed up through each step, so callers must test for it.
 */
#include "vantel/utils/UtilsDisplay.hpp"

#include "fw/tools/log/Stringifier.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace bramble {

namespace display = platform::display;

namespace {

using ResolveResult = platform::Result<std::shared_ptr<display::DisplayObject>>;

// A render texture of the size (in pixels), or null with a warning when it cannot be made.
std::shared_ptr<display::RenderTexture> makeTarget(double width, double height)
{
    auto made = display::RenderTexture::create(width, height);
    if (!made) {
        Log::w("UtilsDisplay: no snapshot: " + made.error());
        return nullptr;
    }
    return made.value();
}

std::shared_ptr<display::BitmapData> toBitmap(const display::RenderTexture& texture)
{
    // The size is read back from the texture, because it must match the pixel data and not the
    // size that was asked for.
    auto bitmap = std::make_shared<display::BitmapData>();
    bitmap->width = texture.pixelWidth();
    bitmap->height = texture.pixelHeight();
    bitmap->rgba = texture.pixels();
    return bitmap;
}

} // namespace

ResolveResult UtilsDisplay::tryResolveUI(const display::DisplayObject* container, const std::string& label)
{
    auto fail = [&] {
        return ResolveResult::failure(".resolveUI(" + label + ") failed on " +
                                      Stringifier::process(ObjectRef(container)));
    };
    if (!container)
        return fail();
    // Owns the child that the raw pointer at refers to, so the child cannot go away between two
    // steps of the walk.
    std::shared_ptr<display::DisplayObject> current;
    const display::DisplayObject* at = container;
    std::string_view rest = label;
    while (true) {
        // "panel.row.ok" is looked up as "panel", then "row" inside it, then "ok". Without a dot
        // the position is npos and substr takes the whole rest.
        const std::size_t dot = rest.find('.');
        const std::string_view segment = rest.substr(0, dot);
        const auto* holder = dynamic_cast<const display::DisplayObjectContainer*>(at);
        // Unnamed children bear the empty name: an empty segment must not pick one of them.
        if (!holder || segment.empty())
            return fail();
        current = holder->getChildByName(segment);
        if (!current)
            return fail();
        at = current.get();
        if (dot == std::string_view::npos)
            return current;
        // After a trailing dot, as in "panel.", the rest is empty and the next pass fails on the
        // empty segment.
        rest.remove_prefix(dot + 1);
    }
}

std::shared_ptr<display::DisplayObject> UtilsDisplay::resolveUI(const display::DisplayObject* container,
                                                                const std::string& label, bool throwException)
{
    auto found = tryResolveUI(container, label);
    if (found)
        return found.value();
    // The same failure text that tryResolveUI built becomes the exception's message; without the
    // flag it is dropped unlogged.
    if (throwException)
        throw std::invalid_argument(found.error());
    return nullptr;
}

void UtilsDisplay::destroyChildren(display::DisplayObject* object, bool dispose)
{
    // The cast gives null for a null object and for one that holds no children, and both are left
    // alone.
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(object);
    if (!container)
        return;
    // A child's teardown may take others off too: re-read the count at each step.
    for (int i = container->numChildren() - 1; i >= 0; --i) {
        // If five children shrink to two while index 4 is handled, 3 and 2 are skipped and the
        // loop goes on at 1.
        if (i >= container->numChildren())
            continue;
        destroy(container->getChildAt(i), dispose);
    }
}

// Works from the inside out: children, filter, batch and texture, tweens, the object's own
// destroy, and last its place in the parent. A null part is skipped.
void UtilsDisplay::destroyParts(const Parts& parts, bool dispose)
{
    // Held so that leaving the parent cannot free the object before the routine ends.
    std::shared_ptr<display::DisplayObject> keep = parts.display ? parts.display->sharedSelf() : nullptr;

    if (parts.display)
        destroyChildren(parts.display, dispose);

    // Just these two kinds of filter are disposed; another kind is left as it is.
    if (dynamic_cast<display::ColorMatrixFilter*>(parts.filter) ||
        dynamic_cast<display::BlurFilter*>(parts.filter))
        parts.filter->dispose();

    if (auto* batch = dynamic_cast<display::QuadBatch*>(parts.display)) {
        // Fetched before the reset, while the batch still refers to it. The dispose flag decides
        // whether this texture is freed too.
        std::shared_ptr<display::Texture> texture = batch->texture();
        batch->reset();
        if (dispose && texture)
            texture->dispose();
    }

    // Clearing draws on the texture's storage, so it has to come before the dispose below. That
    // dispose happens whatever the dispose flag says.
    if (auto* target = dynamic_cast<display::RenderTexture*>(parts.texture))
        target->clear();
    if (parts.texture)
        parts.texture->dispose();

    // Tweens go before destroy() runs, so the juggler no longer drives an object that is being
    // taken apart. With no stage there is no juggler to ask.
    if (parts.tweenTarget)
        if (display::Stage* stage = display::Stage::current())
            stage->juggler().removeTweens(parts.tweenTarget);

    if (parts.destroyable)
        parts.destroyable->destroy();

    // The parent is read only now, because destroy() may already have taken the object off.
    if (parts.display && parts.display->parent())
        parts.display->removeFromParent(dispose);
}

std::shared_ptr<display::BitmapData> UtilsDisplay::copyStageAsBitmapData(double scale)
{
    display::Stage* stage = display::Stage::current();
    if (!stage)
        return nullptr;
    auto target = makeTarget(stage->stageWidth() * scale, stage->stageHeight() * scale);
    if (!target)
        return nullptr;
    display::Matrix scaling;
    scaling.scale(scale, scale);
    // The stage's colour first, fully opaque, as the frame behind everything.
    display::Quad background(stage->stageWidth(), stage->stageHeight(), stage->color());
    target->draw(background, &scaling);
    for (const auto& child : stage->children()) {
        // The scaling is appended after the child's own transform, so positions shrink along with
        // sizes: at scale 0.5 a child at x = 100 is drawn at 50.
        display::Matrix m = child->transformationMatrix();
        m.concat(scaling);
        target->draw(*child, &m, 1);
    }
    return toBitmap(*target);
}

std::shared_ptr<display::BitmapData> UtilsDisplay::copyAsBitmapData(const display::DisplayObject* object,
                                                                    double scale)
{
    if (!object)
        return nullptr;
    display::Rectangle bounds = object->getBounds(object);
    if (const display::Stage* stage = display::Stage::current()) {
        // The copy is cut to the stage's size before scaling; content beyond that, counted from
        // the bounds' corner, is lost.
        bounds.width = std::min(bounds.width, stage->stageWidth());
        bounds.height = std::min(bounds.height, stage->stageHeight());
    }
    auto target = makeTarget(bounds.width * scale, bounds.height * scale);
    if (!target)
        return nullptr;
    // In its own space: its position, scale and rotation stay out of the copy.
    display::Matrix m;
    // The shift must precede the scaling. With bounds.x = -10 and scale 2 the left edge goes to 0
    // and stays there; in the other order it would end at -10.
    m.translate(-bounds.x, -bounds.y);
    m.scale(scale, scale);
    target->draw(*object, &m, 1);
    return toBitmap(*target);
}

std::shared_ptr<display::RenderTexture>
UtilsDisplay::copyAsRenderTexture(const display::DisplayObject* object)
{
    if (!object)
        return nullptr;
    // Bounds are taken in the parent's space, so position, scale and rotation show in the copy,
    // unlike in copyAsBitmapData. Without a parent the object's own space and an identity matrix
    // are used.
    const display::DisplayObject* space = object->parent() ? object->parent() : object;
    const display::Rectangle bounds = object->getBounds(space);
    auto target = makeTarget(bounds.width, bounds.height);
    if (!target)
        return nullptr;
    // The object's full transform moved so that the bounds' corner lands on the origin; the
    // object itself is left untouched.
    display::Matrix m = object->parent() ? object->transformationMatrix() : display::Matrix{};
    m.translate(-bounds.x, -bounds.y);
    target->draw(*object, &m, 1);
    return target;
}

std::shared_ptr<display::Texture> UtilsDisplay::copyAsTexture(const display::DisplayObject* object)
{
    auto bitmap = copyAsBitmapData(object, 1);
    if (!bitmap)
        return nullptr;
    // The bitmap was made for this call alone, so its pixels can be moved out instead of copied.
    auto made = display::Texture::fromPixels(bitmap->width, bitmap->height, std::move(bitmap->rgba));
    if (!made) {
        Log::w("UtilsDisplay: no texture copy: " + made.error());
        return nullptr;
    }
    return made.value();
}

std::shared_ptr<display::Image> UtilsDisplay::copyAsImage(const display::DisplayObject* object,
                                                          bool useRenderTexture)
{
    if (!object)
        return nullptr;
    std::shared_ptr<display::Texture> texture;
    if (useRenderTexture)
        texture = copyAsRenderTexture(object);
    else
        texture = copyAsTexture(object);
    if (!texture)
        return nullptr;
    const display::DisplayObject* space = object->parent() ? object->parent() : object;
    const display::Rectangle bounds = object->getBounds(space);
    auto image = std::make_shared<display::Image>(texture);
    // The pivot stands in for the offset: with bounds.x = 30 it is -30, so an image at x = 0 shows
    // its left edge at 30, where the object's bounds began.
    image->setPivotX(-bounds.x);
    image->setPivotY(-bounds.y);
    return image;
}

std::shared_ptr<SpriteVantel> UtilsDisplay::copyAsSprite(const display::DisplayObject* object,
                                                         bool useRenderTexture)
{
    // The image keeps its pivot inside the sprite, so the sprite's origin matches the origin of
    // the space the bounds were measured in.
    auto image = copyAsImage(object, useRenderTexture);
    if (!image)
        return nullptr;
    auto sprite = std::make_shared<SpriteVantel>();
    sprite->addChild(image);
    return sprite;
}

std::shared_ptr<display::Quad> UtilsDisplay::getQuad(double width, double height, std::uint32_t color)
{
    return std::make_shared<display::Quad>(width, height, color);
}

} // namespace bramble
