/*
 * Shows a pedestal from a family's layout and centres a type icon on its sign. The content is
 * flattened after construction, and setType() opens it, swaps the icon and flattens it again.
 * show() and hide() leave the movement to ScreenUtils.
 */
#include "views/components/uis/animals/UIPlatform.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/ScreenUtils.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

#include <utility>

namespace bramble {

UIPlatform::UIPlatform(std::shared_ptr<platform::display::DisplayObject> container, std::string family_)
    : BasicUI(std::move(container), "platform_" + family_), family(std::move(family_))
{
    if (auto plate = resolveUI("sPlateform")) {
        plate->setX(0);
        plate->setY(0);
    }
    if (auto sprite = contentAsSprite())
        sprite->flatten();
}

void UIPlatform::setType(const std::string& type)
{
    auto sprite = contentAsSprite();
    if (!sprite)
        return;
    sprite->unflatten();
    // The old icon goes even when the new texture is missing, so a reused pedestal does not keep
    // another type's icon.
    if (_icon)
        UtilsDisplay::destroy(std::exchange(_icon, nullptr));
    auto sign = resolveUI("sPlateform.iSign");
    auto texture = GetVantelAssets::getTexture("icon_" + type);
    if (!sign || !texture) {
        Log::w("UIPlatform :: no sign or no icon \"icon_" + type + "\" on the pedestal \"" + family + "\"", this);
    } else {
        _icon = std::make_shared<platform::display::Image>(texture);
        auto plate = resolveUI("sPlateform");
        const double x = plate ? plate->x() : 0;
        const double y = plate ? plate->y() : 0;
        // The icon is a child of the content, not of the plate, hence the plate's offset. With a
        // sign 100 by 100 and an icon 40 by 40, it starts 30 right of the sign's left edge and 20
        // below its top.
        _icon->setX(x + sign->x() + (sign->width() - _icon->width()) / 2);
        _icon->setY(y + sign->y() + sign->height() * ICON_HEIGHT - _icon->height() / 2);
        sprite->addChild(_icon);
    }
    sprite->flatten();
}

void UIPlatform::show()
{
    setVisible(true);
    ScreenUtils::popGroundObject(content(), SHOW_DELAY);
}

void UIPlatform::hide()
{
    if (visible())
        ScreenUtils::unpopGroundObject(content());
}

void UIPlatform::onPreDestroy()
{
    if (_icon)
        UtilsDisplay::destroy(std::exchange(_icon, nullptr));
}

} // namespace bramble
