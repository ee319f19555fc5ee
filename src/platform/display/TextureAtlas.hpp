#pragma once

#include "platform/core/Result.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/SubTexture.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

// Named regions of one texture. The layout is XML:
//   <TextureAtlas imagePath="...">
//     <SubTexture name="..." x="" y="" width="" height="" [frameX="" frameY="" frameWidth=""
//     frameHeight=""]/>
//   </TextureAtlas>
// with numbers in pixels of the texture (divided by its scale into points). frameX and frameY
// are zero or negative: the trimmed region's offset inside the untrimmed picture.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture);

    // A document whose root is not TextureAtlas fails. A region with a missing or non-numeric
    // attribute, or one that lies outside the texture, is logged as a warning and skipped.
    static Result<std::shared_ptr<TextureAtlas>> fromXml(std::shared_ptr<Texture> texture,
                                                         const xml::XmlDocument& layout);
    static Result<std::shared_ptr<TextureAtlas>> fromXmlText(std::shared_ptr<Texture> texture,
                                                             std::string_view layout);

    const std::shared_ptr<Texture>& texture() const { return _texture; }

    // The region of that name; null when there is none.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // The regions whose names start with the prefix, sorted by name.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> getNames(std::string_view prefix = "") const;
    std::optional<Rectangle> getRegion(std::string_view name) const;
    std::optional<Rectangle> getFrame(std::string_view name) const;

    // Region and frame in points. Replaces a region of the same name; fails when the region
    // lies outside the texture.
    Status addRegion(const std::string& name, const Rectangle& region,
                     std::optional<Rectangle> frame = std::nullopt);
    void removeRegion(std::string_view name);
    std::size_t size() const { return _regions.size(); }

    // Disposes the texture; the regions draw nothing afterwards.
    void dispose();

private:
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::shared_ptr<SubTexture>, std::less<>> _regions;
};

} // namespace platform::display
