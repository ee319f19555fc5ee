/*
 * Builds one decor element from a record's layout, counts it as built only if that layout gave the
 * content a child, and moves clouds and trees up or down at random.
 */
#include "views/components/race/UIRaceElement.hpp"

#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <cmath>
#include <utility>

namespace bramble {

namespace {

std::string layoutOf(const std::shared_ptr<VORaceElement>& record)
{
    return record ? record->uiBuilderName() : std::string("none");
}

} // namespace

UIRaceElement::UIRaceElement(std::shared_ptr<platform::display::DisplayObject> content,
                             std::shared_ptr<VORaceElement> record)
    : BasicUI(std::move(content), layoutOf(record)), _vo(std::move(record))
{
    auto container = contentAsContainer();
    if (!_vo || !container || container->numChildren() == 0)
        return;
    _built = true;
    container->getChildAt(0)->setX(0);

    if (_vo->type() == "cloud" || _vo->type() == "tree") {
        const bool up = platform::random().next() < 0.5;
        const double shift =
            std::floor(platform::random().next() * SHIFT_RANGE * GetVantelAssets::scaleFactor());
        // At a scale factor of 1 the shift is a whole number from 0 to 29, added to or taken from
        // the current y.
        setY(y() + (up ? -shift : shift));
    }
}

} // namespace bramble
