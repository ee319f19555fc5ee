/*
 * Builds a still footer strip in its constructor from one texture drawn twice, mirrored and plain,
 * then positions, stretches and attaches the batch.
 */
#include "views/components/uis/UIFakeFooter.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

UIFakeFooter::UIFakeFooter(std::shared_ptr<display::DisplayObject> container) : BasicUI(std::move(container))
{
    setTouchable(false);
    auto texture = GetVantelAssets::getTexture(TEXTURE);
    if (!texture) {
        Log::w(std::string("Warning : UIFakeFooter -> no texture \"") + TEXTURE + "\"", this);
        return;
    }
    auto image = std::make_shared<display::Image>(texture);
    const double w = image->width();
    _batch = std::make_shared<display::QuadBatch>();
    // Mirrored about its right edge, so the two copies meet seamlessly at w.
    image->setScaleX(-1);
    // A flip about x = 0 puts the image to the left of it, so it is moved right by w: with w = 300
    // the copies cover 0 to 300 and 300 to 600.
    image->setX(w);
    _batch->addQuad(*image);
    image->setScaleX(1);
    image->setX(w);
    _batch->addQuad(*image);

    _batch->setY(convertXHD(FOOTER_Y) + GetVantelAssets::offsetY());
    // Setting the width stretches the batch: 600 with an offset of 40 becomes 640.
    _batch->setWidth(_batch->width() + GetVantelAssets::offsetX());
    _batch->setTouchable(false);
    addChild(_batch);
}

} // namespace bramble
