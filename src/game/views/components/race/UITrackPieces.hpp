#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace bramble {

// The pieces of the race track that scroll with the ground: the two posts and the blocks of the
// agility and speed rounds. Each is built from its layout, whose first child is moved to x 0 so
// that the piece's x is its left edge. A missing layout leaves an empty piece (the layout
// builder warns): it passes unseen and the race goes on.

class UIStartPoint : public BasicUI {
public:
    static constexpr const char* LAYOUT = "race0_startPoint";
    explicit UIStartPoint(std::shared_ptr<platform::display::DisplayObject> content,
                          std::string layout = LAYOUT);
    std::string_view packageName() const override { return "views.components.race"; }
};

class UIEndPoint : public BasicUI {
public:
    static constexpr const char* LAYOUT = "race0_arrival";
    explicit UIEndPoint(std::shared_ptr<platform::display::DisplayObject> content,
                        std::string layout = LAYOUT);
    std::string_view packageName() const override { return "views.components.race"; }
};

class UIBlockAgility : public BasicUI {
public:
    static constexpr const char* LAYOUT = "race_agility_block";
    explicit UIBlockAgility(std::shared_ptr<platform::display::DisplayObject> content,
                            std::string layout = LAYOUT);
    std::string_view packageName() const override { return "views.components.race"; }

    // Set once that animal has reached the block.
    bool hitPlayer1 = false;
    bool hitPlayer2 = false;
};

class UIBlockSpeed : public BasicUI {
public:
    static constexpr const char* LAYOUT = "race_speed_block";
    // Design units: the top of player 2's lane.
    static constexpr double PLAYER2_Y = 776;
    explicit UIBlockSpeed(std::shared_ptr<platform::display::DisplayObject> content,
                          std::string layout = LAYOUT);
    std::string_view packageName() const override { return "views.components.race"; }

    // Player 1's lane is where the layout draws it.
    void placeForPlayer2();

    // Set once its animal has reached the block.
    bool hitPlayer = false;
};

} // namespace bramble
