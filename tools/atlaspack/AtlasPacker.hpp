#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <string>
#include <vector>

namespace atlaspack {

// One picture to place: straight RGBA, rows top first.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    platform::Bytes rgba;
};

struct Region {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One sheet with every picture on it, and where each one lies.
struct Sheet {
    int width = 0;
    int height = 0;
    platform::Bytes rgba;
    // In name order.
    std::vector<Region> regions;
};

// Places pictures on the smallest power-of-two sheet that holds them all, `padding` pixels
// apart so that filtering never bleeds one into its neighbour.
class AtlasPacker {
public:
    static constexpr int kDefaultPadding = 2;
    static constexpr int kDefaultMaxSize = 2048;

    AtlasPacker(int padding, int maxSize) : _padding(padding), _maxSize(maxSize) {}

    // Fails when a name repeats or is empty, a picture is empty or its pixels do not match its
    // size, or everything does not fit on one sheet of maxSize pixels a side.
    platform::Result<Sheet> pack(std::vector<Picture> pictures) const;

    // The layout the game reads: a TextureAtlas with one SubTexture per region.
    static std::string layoutXml(const Sheet& sheet, const std::string& imagePath);

private:
    int _padding;
    int _maxSize;
};

} // namespace atlaspack
