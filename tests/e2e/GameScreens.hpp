#pragma once

#include "controllers/events/EventApplication.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/ViewWarning.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/StageMediator.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/display/PngDecoder.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include "e2e/Findings.hpp"
#include "e2e/InProcessGame.hpp"
#include "support/RecordingLogger.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace e2e {

// The live screen of that class on a screen layer, or null.
template <class View> std::shared_ptr<View> screenOf()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack ? std::dynamic_pointer_cast<View>(stack->findView(View::viewClass(), false)) : nullptr;
}

// The same for a pop-up.
template <class View> std::shared_ptr<View> popupOf()
{
    auto stack = bramble::StageMediator::getInstance();
    return stack ? std::dynamic_pointer_cast<View>(stack->findView(View::viewClass(), true)) : nullptr;
}

// Intro, Play, the views started: where a player is before choosing a race. The game must record
// "EventApplication.CMD_START_VIEWS".
inline void startGame(InProcessGame& game, Findings& found)
{
    found.require(game.runUntil([&] {
        return InProcessGame::loadingFinished() && game.intro() && game.takesTouch() && game.playButtonCentre();
    }),
                  "the intro never took touch after the loading");
    const auto centre = game.playButtonCentre();
    game.tap(centre->x, centre->y);
    found.require(game.runUntil([&] { return game.count(bramble::EventApplication::CMD_START_VIEWS) > 0; }), "the views never started");
    game.frames(40);
}

// Warnings of a missing picture, layout or atlas since the line numbered from.
inline void checkNothingMissing(Findings& found, const testing_support::RecordingLogger& log, std::size_t from)
{
    for (std::size_t i = from; i < log.lines.size(); ++i) {
        const std::string& line = log.lines[i];
        if (line.starts_with("w:") &&
            (line.find("no picture") != std::string::npos || line.find("no texture") != std::string::npos ||
             line.find("no layout") != std::string::npos || line.find("cannot be") != std::string::npos ||
             line.find(" has no ") != std::string::npos))
            found.expect(false, "warning: " + line);
    }
}

// Started as startGame does, then on the home screen once it has settled.
inline void openHome(InProcessGame& game, Findings& found)
{
    startGame(game, found);
    found.require(game.runUntil([] { return screenOf<bramble::ViewHome>() != nullptr; }), "home never showed");
    game.frames(60);
}

// A tap on the middle of the widget, as a player presses it.
inline void tapMiddle(InProcessGame& game, Findings& found, const bramble::BasicUI* widget, const std::string& what)
{
    found.require(widget && widget->content(), "no " + what + " on the screen");
    const auto bounds = widget->content()->getBounds(game.stage());
    found.require(!bounds.isEmpty(), "the " + what + " has no size");
    game.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// A tap on the middle of the button the screen hands out for that focus id.
inline void pressFocus(InProcessGame& game, Findings& found, bramble::IFocusView& screen, const std::string& id)
{
    tapMiddle(game, found, dynamic_cast<bramble::BasicUI*>(screen.getFocusButton(id).get()),
              "button \"" + id + "\"");
}

// The middle of the widget on the stage, in stage points; none without a size there.
inline std::optional<platform::display::Point> centreOf(InProcessGame& game, const bramble::BasicUI* widget)
{
    if (!widget || !widget->content() || !game.stage())
        return std::nullopt;
    const auto bounds = widget->content()->getBounds(game.stage());
    if (bounds.isEmpty())
        return std::nullopt;
    return platform::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// The middle of the live button that the shown screens hand out for the focus id, pop-ups
// first, in stage points: where a player's press (or the executable's --press) lands.
inline std::optional<platform::display::Point> focusCentre(InProcessGame& game, const std::string& id)
{
    auto stack = bramble::StageMediator::getInstance();
    return centreOf(game, dynamic_cast<bramble::BasicUI*>(stack ? stack->findFocusButton(id).get() : nullptr));
}

// A tap there, as a player presses it; the centre it pressed.
inline platform::display::Point pressShown(InProcessGame& game, Findings& found, const std::string& id)
{
    const auto centre = focusCentre(game, id);
    found.require(centre.has_value(), "no shown screen hands out the button \"" + id + "\"");
    game.tap(centre->x, centre->y);
    return *centre;
}

// The text of a pop-up's field by its layout name; "" when there is none.
inline std::string fieldText(const bramble::PopupView& popup, const char* name)
{
    auto field = std::dynamic_pointer_cast<platform::display::TextField>(popup.resolveUI(name));
    return field ? field->text() : "";
}

// The notice pop-up that comes up, its message checked, closed by its button as a player would.
inline void dismissWarning(InProcessGame& game, Findings& found, const std::string& message)
{
    found.require(game.runUntil([] { return popupOf<bramble::ViewWarning>() != nullptr; }), "no notice showed");
    auto popup = popupOf<bramble::ViewWarning>();
    game.frames(45); // its slide in, and touch back
    found.expectEq(fieldText(*popup, "text"), message, "the notice's message");
    tapMiddle(game, found, popup->button().get(), "notice's button");
    found.require(game.runUntil([] { return popupOf<bramble::ViewWarning>() == nullptr; }), "the notice stayed up");
}

// A race just launched, skipped once its skip shows, and the result up.
inline void skipToResult(InProcessGame& game, Findings& found)
{
    found.require(game.runUntil([] {
        auto race = screenOf<bramble::ViewRace>();
        return race && race->skipButton() && race->skipButton()->visible();
    }),
                  "the race never offered its skip");
    game.frames(20);
    tapMiddle(game, found, screenOf<bramble::ViewRace>()->skipButton(), "skip button");
    found.require(game.runUntil([] { return screenOf<bramble::ViewRaceResult>() != nullptr; }),
                  "the result never showed");
}

// From a screen whose footer has the race button: the map, its first tier's ranked race launched,
// the race skipped once its skip shows, and the result up.
inline void raceToResult(InProcessGame& game, Findings& found)
{
    pressShown(game, found, "race");
    found.require(game.runUntil([] { return screenOf<bramble::ViewMaps>() != nullptr; }), "the map never showed");
    game.frames(30);
    auto maps = screenOf<bramble::ViewMaps>();
    pressFocus(game, found, *maps, "race_bronze");
    game.frames(45);
    pressFocus(game, found, *maps, "race_ranked_run");
    skipToResult(game, found);
}

// A picture that is not blank, with both figures drawn where they stand.
inline void checkPicture(Findings& found, const std::filesystem::path& path,
                         const std::vector<platform::display::Rectangle>& figures = {})
{
    std::ifstream in(path, std::ios::binary);
    const platform::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto decoded = platform::display::PngDecoder::decode(bytes, 4096);
    found.require(decoded.ok(), path.filename().string() + " is no picture");
    const auto& image = decoded.value();
    auto pixel = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                static_cast<std::size_t>(x)) *
                               4;
        return (std::uint32_t{image.rgba[at]} << 16) | (std::uint32_t{image.rgba[at + 1]} << 8) |
               std::uint32_t{image.rgba[at + 2]};
    };
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4)
            colours.insert(pixel(x, y));
    found.expect(colours.size() > 200, path.filename().string() + " is nearly blank (" +
                                           std::to_string(colours.size()) + " colours)");
    // The figures are outlined in the warm dark brown of every picture.
    for (const auto& bounds : figures) {
        int outline = 0;
        int total = 0;
        for (int y = std::max(0, int(bounds.y)); y < std::min(image.height, int(bounds.y + bounds.height)); ++y)
            for (int x = std::max(0, int(bounds.x)); x < std::min(image.width, int(bounds.x + bounds.width)); ++x) {
                const std::uint32_t p = pixel(x, y);
                const int r = int(p >> 16), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
                outline += std::abs(r - 0x4A) < 24 && std::abs(g - 0x34) < 24 && std::abs(b - 0x28) < 24;
                ++total;
            }
        found.expect(total > 400 && outline * 200 > total,
                     path.filename().string() + ": no figure drawn in " + std::to_string(int(bounds.x)) + "," +
                         std::to_string(int(bounds.y)) + " (" + std::to_string(outline) + " of " +
                         std::to_string(total) + " outline pixels)");
    }
}

} // namespace e2e
