/*
 * Gives a map button the look of its tier's progress: setRaces shows either a won and total count
 * or the check mark, and setGrey adds or removes a filter over the whole content. The two are
 * independent, so a change of progress leaves the colours as they are.
 */
#include "views/components/maps/UIButtonRace.hpp"

#include "consts/RacesType.hpp"
#include "models/vos/VOWorld.hpp"
#include "views/components/maps/MapsTexts.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/TextField.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

UIButtonRace::UIButtonRace(std::shared_ptr<display::DisplayObject> content, std::string layoutName,
                           std::any data, bool autoEnable, std::string sound)
    : UIButton(std::move(content), std::move(layoutName), std::move(data), autoEnable, std::move(sound))
{
    text = std::dynamic_pointer_cast<display::TextField>(resolveUI(TEXT));
    check = resolveUI(CHECK);
    if (check)
        check->setVisible(false);
}

void UIButtonRace::setRaces(const VOWorld& world, const std::string& difficultyType)
{
    const auto total = world.getRacesByTypeAndDifficulty(RacesType::RANKED, difficultyType).size();
    const auto won = world.getFinishRacesByTypeAndDifficulty(RacesType::RANKED, difficultyType).size();
    // Only the counts are compared: 9 won of 10 keeps the label, 10 of 10 swaps it for the check
    // mark.
    const bool done = won == total;
    if (check)
        check->setVisible(done);
    if (text) {
        text->setVisible(!done);
        if (!done)
            text->setText(mapsText(difficultyType, "_RACES") + " " + std::to_string(won) + "/" +
                          std::to_string(total));
    }
}

void UIButtonRace::setGrey(bool inColours)
{
    // Stored before the content test, so inColours reports the last request even without content.
    _inColours = inColours;
    if (!content())
        return;
    if (inColours) {
        content()->setFilter(nullptr);
        return;
    }
    auto filter = std::make_shared<display::ColorMatrixFilter>();
    // A saturation of -1 takes out all colour and leaves the greys.
    filter->adjustSaturation(-1);
    content()->setFilter(std::move(filter));
}

void UIButtonRace::onPreDestroy()
{
    UIButton::onPreDestroy();
    text.reset();
    check.reset();
}

} // namespace bramble
