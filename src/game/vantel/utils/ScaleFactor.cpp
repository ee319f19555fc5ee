/*
 * Picks a texture set from the stage's width and derives scale factors by comparing the stage with
 * that set's reference size. The results are kept in static fields, where 0 means not yet worked
 * out. The set is picked afresh by findTextureType, while the two scale factors keep their first
 * value until reset.
 */
#include "vantel/utils/ScaleFactor.hpp"

#include "platform/display/Stage.hpp"

#include <stdexcept>

namespace bramble {

namespace {

struct TextureSet {
    const char* name;
    double referenceWidth;
    double referenceHeight;
    int textureFactor;
};

// Reference size times texture factor gives the same frame in each set: 480 x 4, 960 x 2 and 1920
// x 1.
constexpr TextureSet kSD{"SD", 480, 320, 4};
constexpr TextureSet kHD{"HD", 960, 640, 2};
constexpr TextureSet kXHD{"XHD", 1920, 1280, 1};

struct StageSize {
    double width;
    double height;
};

StageSize sizeOf(const platform::display::Stage* stage)
{
    if (!stage)
        stage = platform::display::Stage::current();
    if (!stage)
        throw std::logic_error("ScaleFactor: there is no GPU stage yet");
    // Written as a negated comparison so that NaN is refused as well as zero and negative sizes.
    if (!(stage->stageWidth() > 0) || !(stage->stageHeight() > 0))
        throw std::logic_error("ScaleFactor: the GPU stage has no size");
    return {stage->stageWidth(), stage->stageHeight()};
}

const TextureSet& setFor(double width)
{
    // 480 still gets SD, 481 to 1919 get HD, and 1920 upwards gets XHD.
    if (width >= 1920)
        return kXHD;
    if (width > 480)
        return kHD;
    return kSD;
}

} // namespace

std::string ScaleFactor::findTextureType(const platform::display::Stage* stage)
{
    _textureType = setFor(sizeOf(stage).width).name;
    return _textureType;
}

double ScaleFactor::findScaleFactor(const platform::display::Stage* stage)
{
    if (_scaleFactor == 0) {
        const StageSize size = sizeOf(stage);
        findTextureType(stage);
        // A 1024 x 768 stage uses HD: it exceeds the reference by 64 in width and 128 in height,
        // so width wins and the factor is 960 / 1024 = 0.9375.
        const TextureSet& set = setFor(size.width);
        // Differences in pixels, not ratios: the side that overshoots its reference less wins,
        // the height on a tie.
        if (size.width - set.referenceWidth < size.height - set.referenceHeight)
            _scaleFactor = set.referenceWidth / size.width;
        else
            _scaleFactor = set.referenceHeight / size.height;
    }
    return _scaleFactor;
}

double ScaleFactor::findFontScaleFactor(const platform::display::Stage* stage)
{
    if (_fontScaleFactor == 0) {
        const StageSize size = sizeOf(stage);
        _fontScaleFactor = setFor(size.width).referenceWidth / size.width;
    }
    return _fontScaleFactor;
}

int ScaleFactor::findTextureFactor(const platform::display::Stage* stage)
{
    findTextureType(stage);
    return textureFactor();
}

double ScaleFactor::resize(double size, const platform::display::Stage* stage)
{
    // Called first because it refreshes the set for this stage. For 1024 x 768, a size of 150
    // gives 150 / 2 / 0.9375 = 80.
    const int textureFactor = findTextureFactor(stage);
    return size / textureFactor / findScaleFactor(stage);
}

int ScaleFactor::textureFactor()
{
    for (const TextureSet* set : {&kSD, &kHD, &kXHD})
        if (_textureType == set->name)
            return set->textureFactor;
    return 0;
}

void ScaleFactor::reset()
{
    _textureType.clear();
    _scaleFactor = 0;
    _fontScaleFactor = 0;
}

} // namespace bramble
