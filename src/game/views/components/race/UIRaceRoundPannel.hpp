#pragma once

#include "views/components/race/UIRaceResultPannel.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class Sprite;
} // namespace platform::display

namespace bramble {

class VORound;

// The panel that hangs from the top edge to name each round: its number and its skill, with the
// round's result panel riding under it.
class UIRaceRoundPannel : public BasicUI {
public:
    static constexpr const char* LAYOUT = "raceRoundPannel";
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double HIDE_SECONDS = 0.3;
    // Design units the panel keeps above the top edge, and by which the result panel tucks under it.
    static constexpr double OVERLAP = 30;

    explicit UIRaceRoundPannel(std::shared_ptr<platform::display::DisplayObject> content,
                               std::string layout = LAYOUT);

    // Round 0 to 3: its number, its skill's name, and its result for the player, not shown yet.
    void setRound(int index, const VORound& round);
    void show() override;
    // Slides up out of sight, result panel and all, then hides.
    void hide() override;
    void showResult();

    // "sPannelRound"; null when the layout lacks it.
    const std::shared_ptr<platform::display::Sprite>& pannel() const { return _pannel; }
    UIRaceResultPannel* resultPannel() const { return _result.get(); }

    std::string_view packageName() const override { return "views.components.race"; }

protected:
    void onPreDestroy() override;

private:
    // Shows only that round's number; none for an index outside 0 to 3.
    void showNumber(int index);

    std::shared_ptr<platform::display::Sprite> _pannel;
    // The panel's own height, before the result panel joined it.
    double _pannelHeight = 0;
    std::unique_ptr<UIRaceResultPannel> _result;
};

} // namespace bramble
