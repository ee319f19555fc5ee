/*
 * Turns an XML layout into named sub-textures that share one texture, and looks them up by name or
 * by prefix. fromXmlText parses and passes on to fromXml, which converts each entry from pixels to
 * points and stores it through addRegion. A bad document or a null texture fails the whole load,
 * while a bad entry costs only itself and a warning. The regions sit in a map sorted by name,
 * which the prefix searches depend on.
 */
#include "platform/display/TextureAtlas.hpp"

#include "platform/core/Logger.hpp"

#include <cmath>

namespace platform::display {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

// The layout is parsed before the texture is looked at, so when both are bad the parse error is
// the one reported.
Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromXmlText(std::shared_ptr<Texture> texture,
                                                                std::string_view layout)
{
    auto document = xml::XmlDocument::parse(layout);
    if (!document)
        return Result<std::shared_ptr<TextureAtlas>>::failure("TextureAtlas: " + document.error());
    return fromXml(std::move(texture), document.value());
}

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromXml(std::shared_ptr<Texture> texture,
                                                            const xml::XmlDocument& layout)
{
    if (!texture)
        return Result<std::shared_ptr<TextureAtlas>>::failure("TextureAtlas: no texture");
    const xml::XmlNode root = layout.root();
    if (root.name() != "TextureAtlas")
        return Result<std::shared_ptr<TextureAtlas>>::failure("TextureAtlas: the layout's root is \"" +
                                                              root.name() + "\", not TextureAtlas");
    // The texture is copied here, not moved, because its scale is still read on the next line.
    auto atlas = std::make_shared<TextureAtlas>(texture);
    const double scale = texture->scale();
    // A skipped entry never fails the load, so the result can be an atlas with fewer regions than
    // the layout lists, or none.
    for (const xml::XmlNode& sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name");
        if (name.empty()) {
            logWarning("TextureAtlas: a SubTexture without a name is skipped");
            continue;
        }
        bool complete = true;
        double box[4] = {};
        const char* required[4] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            // An absent or empty attribute becomes NaN, so the finite check below rejects it
            // together with text that is not a number. Zero is finite and passes here; whether
            // such a region is acceptable is left to addRegion.
            box[i] = sub.attribute(required[i]).empty() ? NAN : sub.attributeNumber(required[i]);
            if (!std::isfinite(box[i]))
                complete = false;
        }
        if (!complete) {
            logWarning("TextureAtlas: SubTexture \"" + name +
                       "\" lacks a number in x, y, width or height; skipped");
            continue;
        }
        std::optional<Rectangle> frame;
        const double frameWidth = sub.attributeNumber("frameWidth");
        const double frameHeight = sub.attributeNumber("frameHeight");
        // A zero, negative or NaN frame size means no frame, and gives no warning. The finite
        // checks inside therefore catch infinite sizes and bad offsets; even then only the frame
        // is dropped and the region is still added.
        if (frameWidth > 0 && frameHeight > 0) {
            const double frameX = sub.attributeNumber("frameX");
            const double frameY = sub.attributeNumber("frameY");
            if (std::isfinite(frameX) && std::isfinite(frameY) && std::isfinite(frameWidth) &&
                std::isfinite(frameHeight))
                frame = Rectangle{frameX / scale, frameY / scale, frameWidth / scale, frameHeight / scale};
            else
                logWarning("TextureAtlas: SubTexture \"" + name +
                           "\" has a frame that is not a number; ignored");
        }
        // With scale 2, an entry at x 100 with width 64 becomes x 50 and width 32 in points. The
        // frame above is divided by the same scale, so the two stay comparable.
        const Rectangle region{box[0] / scale, box[1] / scale, box[2] / scale, box[3] / scale};
        if (atlas->_regions.count(name))
            logWarning("TextureAtlas: SubTexture \"" + name + "\" appears twice; the last one counts");
        if (auto status = atlas->addRegion(name, region, frame); !status)
            logWarning("TextureAtlas: SubTexture \"" + name + "\" skipped: " + status.error());
    }
    return atlas;
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const
{
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const
{
    std::vector<std::shared_ptr<Texture>> out;
    // Names sharing a prefix are neighbours in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch: for "walk_" it takes "walk_01" and "walk_02" and
    // ends at "wall". Order is by character, so "walk_10" comes before "walk_2"; numbered frames
    // need leading zeros to come out in sequence. An empty prefix takes every region.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const
{
    std::vector<std::string> out;
    // The same walk as getTextures, so for one prefix and an unchanged atlas the two lists match
    // index by index.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

std::optional<Rectangle> TextureAtlas::getRegion(std::string_view name) const
{
    auto found = _regions.find(name);
    if (found == _regions.end())
        return std::nullopt;
    return found->second->region();
}

// Empty both for an unknown name and for a region without a frame; getRegion tells the two apart.
std::optional<Rectangle> TextureAtlas::getFrame(std::string_view name) const
{
    auto found = _regions.find(name);
    if (found == _regions.end())
        return std::nullopt;
    return found->second->frame();
}

Status TextureAtlas::addRegion(const std::string& name, const Rectangle& region,
                               std::optional<Rectangle> frame)
{
    // The sub-texture is created before the map is touched, so a failure leaves an existing region
    // of that name in place.
    auto sub = SubTexture::create(_texture, region, frame);
    if (!sub)
        return Status::failure(sub.error());
    // Replacing or removing an entry drops only the atlas's own reference; a caller that got the
    // old region from getTexture still holds it.
    _regions[name] = std::move(sub.value());
    return {};
}

void TextureAtlas::removeRegion(std::string_view name)
{
    auto found = _regions.find(name);
    if (found != _regions.end())
        _regions.erase(found);
}

// The entries stay in the map and can still be looked up; only the shared texture is disposed.
void TextureAtlas::dispose()
{
    if (_texture)
        _texture->dispose();
}

} // namespace platform::display
