/*
 * Builds one loading picture straight into the screen it is given: the splash texture, a "Loading"
 * text and the waiting dots after it. The constructor does all the work in a single pass, and the
 * text and dots are placed last because their positions depend on measured sizes. The screen holds
 * the display objects as children, while this object keeps shared pointers to them and alone owns
 * the dots' controller, which destroy() ends. Nothing is laid out again if the stage size changes
 * later.
 */
#include "views/components/SplashLayout.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/uis/UIWaitingPoints.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextAlign.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"

namespace bramble {

namespace display = platform::display;

SplashLayout::SplashLayout(SpriteVantel& screen)
{
    const double width = stageWidth();
    const double height = stageHeight();

    if (GetVantelAssets::TexturePtr texture = GetVantelAssets::getTexture(TEXTURE)) {
        _picture = std::make_shared<display::Image>(texture);
        // An image without width would make the scale a division by zero. The scale is taken
        // before the width changes: a 1000 by 600 picture on a 2000 wide stage gets scale 2 and
        // becomes 2000 by 1200.
        if (_picture->width() > 0) {
            const double scale = width / _picture->width();
            _picture->setWidth(width);
            _picture->setHeight(_picture->height() * scale);
        }
        screen.addChild(_picture);
    } else {
        Log::w("Warning : SplashLayout -> no texture \"splash\"; the screen shows without it", &screen);
    }

    _pointsHolder = std::make_shared<display::Sprite>();
    _points = std::make_unique<UIWaitingPoints>(_pointsHolder, 3, 0x000000);
    _pointsHolder->setScaleX(POINTS_SCALE);
    _pointsHolder->setScaleY(POINTS_SCALE);
    screen.addChild(_pointsHolder);

    _loading = std::make_shared<display::TextField>(convertXHD(TEXT_WIDTH), convertXHD(TEXT_HEIGHT),
                                                    LOADING_TEXT, FONT, convertXHD(FONT_SIZE), 0x000000);
    _loading->setAutoSize(display::TextFieldAutoSize::BothDirections);
    screen.addChild(_loading);

    // Measured only now, because the dots' width includes their scale and the text's size follows
    // its content through auto-size. On a 2000 wide stage, with text 300 wide, dots 60 wide and a
    // converted margin of 50, the text starts at 1590 and the dots sit at 1920.
    const double pointsWidth = _pointsHolder->width();
    const double textWidth = _loading->width();
    const double textHeight = _loading->height();
    _loading->setX(width - textWidth - pointsWidth - convertXHD(MARGIN_RIGHT));
    _loading->setY(height - textHeight - convertXHD(MARGIN_BOTTOM));
    // Just after the text, near its baseline.
    _pointsHolder->setX(_loading->x() + textWidth + pointsWidth / 2);
    // A fifth of the text's height above its bottom: 80 below the top of a text 100 high.
    _pointsHolder->setY(_loading->y() + textHeight - textHeight / 5);
}

SplashLayout::~SplashLayout()
{
    destroy();
}

void SplashLayout::destroy()
{
    // The reset makes a second call do nothing, so an explicit destroy() followed by the
    // destructor is fine. The picture, the text and the dots' container are left on the screen.
    if (_points) {
        _points->destroy();
        _points.reset();
    }
}

double SplashLayout::stageWidth()
{
    // A configured size above zero wins; otherwise the current stage is asked, and without a stage
    // the answer is 0.
    if (ConfigApplication::STAGE_WIDTH > 0)
        return ConfigApplication::STAGE_WIDTH;
    const display::Stage* stage = display::Stage::current();
    return stage ? stage->stageWidth() : 0;
}

double SplashLayout::stageHeight()
{
    if (ConfigApplication::STAGE_HEIGHT > 0)
        return ConfigApplication::STAGE_HEIGHT;
    const display::Stage* stage = display::Stage::current();
    return stage ? stage->stageHeight() : 0;
}

} // namespace bramble
