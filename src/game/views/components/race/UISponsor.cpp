/*
 * Picks a billboard's layout from its sponsor, scrolls it left and fills its text with the
 * animal's name.
 */
#include "views/components/race/UISponsor.hpp"

#include "views/components/race/UIRaceLayer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

// World 2 with skin 5 gives "sponsor2_5".
std::string UISponsor::layoutName(const VOSponsor& sponsor)
{
    return "sponsor" + std::to_string(sponsor.world()) + "_" + std::to_string(sponsor.skinId());
}

// The base is initialised before _sponsor, so the layout name is read before the pointer is moved
// away. A null sponsor takes the layout name "none" and later leaves setSheepName() with nothing
// to do.
UISponsor::UISponsor(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<VOSponsor> sponsor,
                     double factor)
    : BasicUI(std::move(content), sponsor ? layoutName(*sponsor) : std::string("none")), _sponsor(std::move(sponsor)),
      _factor(factor)
{
    setTouchable(false);
    // Puts the first child at the billboard's own x.
    if (auto container = contentAsContainer(); container && container->numChildren() > 0)
        container->getChildAt(0)->setX(0);
}

void UISponsor::translate(double speed)
{
    setX(x() - UIRaceLayer::wholeStep(speed * _factor));
}

void UISponsor::setSheepName(const std::string& name)
{
    if (!_sponsor || !canResolveUI(TEXT_PATH))
        return;
    auto field = std::dynamic_pointer_cast<display::TextField>(resolveUI(TEXT_FIELD));
    if (!field)
        return;
    std::string text = platform::text::Translations::translate(_sponsor->sponsorTextKey());
    const std::string mark = NAME_MARK;
    // The search resumes after the inserted name, so a name that itself contains the mark cannot
    // loop forever: a mark at 4 replaced by a name of 2 characters continues at 6.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
        text.replace(at, mark.size(), name);
    field->setText(text);
}

} // namespace bramble
