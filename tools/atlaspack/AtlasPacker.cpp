/*
 * Packs named pictures onto one sheet and writes the layout that tells where each one lies. pack
 * checks the pictures while turning them into padded rectangles, then walks the candidate sheet
 * sizes from small to large and lets stb_rect_pack try those with enough area. The first size that
 * holds every rectangle wins, and only then are pixels copied. The index kept in each rectangle
 * leads back to its picture, so the picture list must keep its order once the rectangles exist.
 * layoutXml later turns the finished sheet's regions into text.
 */
#include "AtlasPacker.hpp"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

namespace atlaspack {

namespace {

// Makes text fit for a double-quoted XML attribute. The input is walked once and the result goes
// to a new string, so an ampersand added here is not escaped again. Apostrophes pass unchanged,
// since layoutXml quotes with double quotes.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Sheet sizes to try, smallest area first; of two with the same area the wider one, since
// wide sheets suit the landscape screens the pictures are drawn for.
std::vector<std::pair<int, int>> candidateSizes(int maxSize)
{
    std::vector<std::pair<int, int>> sizes;
    // Sides double from 16, so a limit of 32 gives 16x16, 32x16, 16x32 and 32x32 after sorting.
    for (int w = 16; w <= maxSize; w *= 2)
        for (int h = 16; h <= maxSize; h *= 2)
            sizes.emplace_back(w, h);
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        const long long areaA = 1LL * a.first * a.second;
        const long long areaB = 1LL * b.first * b.second;
        return areaA != areaB ? areaA < areaB : a.first > b.first;
    });
    return sizes;
}

// Places every rectangle on a sheet of that size, or says it cannot.
bool place(std::vector<stbrp_rect>& rects, int width, int height, int padding)
{
    // The sheet grows by the padding so that a picture may touch its right and bottom edges.
    const int targetWidth = width + padding;
    const int targetHeight = height + padding;
    // With at least one node per unit of width stb_rect_pack keeps exact widths; with fewer it may
    // round them up to stay within its nodes.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(targetWidth));
    stbrp_context context;
    stbrp_init_target(&context, targetWidth, targetHeight, nodes.data(), static_cast<int>(nodes.size()));
    for (auto& rect : rects)
        rect.was_packed = 0;
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

} // namespace

platform::Result<Sheet> AtlasPacker::pack(std::vector<Picture> pictures) const
{
    using R = platform::Result<Sheet>;
    if (pictures.empty())
        return R::failure("no pictures to pack");
    // Sorting first makes the sheet independent of the order in which the caller lists the
    // pictures.
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.name < b.name; });

    std::set<std::string> names;
    long long area = 0;
    std::vector<stbrp_rect> rects;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        if (picture.name.empty())
            return R::failure("a picture has no name");
        if (!names.insert(picture.name).second)
            return R::failure("the name \"" + picture.name + "\" is given twice");
        if (picture.width <= 0 || picture.height <= 0)
            return R::failure("\"" + picture.name + "\" is empty");
        // Both sides are known to be positive here, so the cast is sound. The row copies below
        // rely on this exact size to stay inside the pixels.
        if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
            return R::failure("\"" + picture.name + "\": the pixels do not match the size");
        if (picture.width > _maxSize || picture.height > _maxSize)
            return R::failure("\"" + picture.name + "\" is " + std::to_string(picture.width) + "x" +
                              std::to_string(picture.height) + " pixels, larger than a sheet of " +
                              std::to_string(_maxSize));
        area += 1LL * (picture.width + _padding) * (picture.height + _padding);
        stbrp_rect rect{};
        rect.id = static_cast<int>(i);
        // The padding is added on the right and bottom only: with padding 2, a picture 16 wide
        // takes 18, and its neighbour can start at x 18.
        rect.w = picture.width + _padding;
        rect.h = picture.height + _padding;
        rects.push_back(rect);
    }

    for (const auto& [width, height] : candidateSizes(_maxSize)) {
        // Sizes with too little area are skipped without a packing attempt. Both sides of the
        // comparison include the padding: one 16x16 picture with padding 2 needs 18 * 18 = 324,
        // just what a 16x16 sheet offers.
        if (1LL * (width + _padding) * (height + _padding) < area)
            continue;
        if (!place(rects, width, height, _padding))
            continue;
        Sheet sheet;
        sheet.width = width;
        sheet.height = height;
        // Zero bytes leave the padding and unused space fully transparent.
        sheet.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
        for (const stbrp_rect& rect : rects) {
            const Picture& picture = pictures[static_cast<std::size_t>(rect.id)];
            // Picture rows are tightly packed but sheet rows are a whole sheet apart, so each row
            // is copied alone. At x 18, y 0 on a sheet 32 wide, row 1 starts at byte (1 * 32 + 18)
            // * 4 = 200.
            for (int row = 0; row < picture.height; ++row)
                std::memcpy(&sheet.rgba[(static_cast<std::size_t>(rect.y + row) * width + rect.x) * 4],
                            &picture.rgba[static_cast<std::size_t>(row) * picture.width * 4],
                            static_cast<std::size_t>(picture.width) * 4);
            // The region keeps the picture's own size, without the padding its rectangle had.
            sheet.regions.push_back({picture.name, rect.x, rect.y, picture.width, picture.height});
        }
        std::sort(sheet.regions.begin(), sheet.regions.end(),
                  [](const Region& a, const Region& b) { return a.name < b.name; });
        return sheet;
    }
    return R::failure(std::to_string(pictures.size()) + " pictures do not fit on one sheet of " +
                      std::to_string(_maxSize) + "x" + std::to_string(_maxSize) +
                      " pixels: split them into more atlases");
}

std::string AtlasPacker::layoutXml(const Sheet& sheet, const std::string& imagePath)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" +
                      escaped(imagePath) + "\">\n";
    for (const Region& region : sheet.regions)
        xml += "  <SubTexture name=\"" + escaped(region.name) + "\" x=\"" + std::to_string(region.x) +
               "\" y=\"" + std::to_string(region.y) + "\" width=\"" + std::to_string(region.width) +
               "\" height=\"" + std::to_string(region.height) + "\"/>\n";
    xml += "</TextureAtlas>\n";
    return xml;
}

} // namespace atlaspack
