#pragma once

#include "models/vos/VOAnimal.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Sprite;
}

namespace bramble {

class DataBuilderSheep;
class UIAnimal;
class UIPlatform;

// The carousel of the player's animals on the ground arc: the current one at the top of the arc,
// its previous and next neighbours 20 degrees to each side, each on its pedestal. Changing to a
// neighbour turns the whole arc by one place. The figures are made once, from the first record,
// and kept in its order; pedestals are pooled by family.
//
// With fewer than four animals every figure is placed once: one animal stands alone, two show
// one neighbour, three have no figure leaving during a turn.
class UISheeps : public BasicUI {
public:
    static constexpr const char* NEXT = "next";
    static constexpr const char* PREV = "prev";
    static constexpr const char* NONE = "none";

    // Degrees, clockwise from the top of the arc.
    static constexpr double NEIGHBOUR_ANGLE = 20;
    static constexpr double LEAVING_ANGLE = 40;
    static constexpr double TURN_SECONDS = 1;
    static constexpr double SHOW_DELAY = 0.5;

    // The content must be a sprite; the carousel turns it about the ground's centre.
    explicit UISheeps(std::shared_ptr<platform::display::Sprite> display);
    ~UISheeps() override;

    // The ground sphere's centre and the radius of the feet line, in stage pixels of the design
    // frame; where a figure at that angle stands in the carousel's own space (offsets included).
    static platform::display::Point centre();
    static double radius();
    static platform::display::Point placeAt(double degrees);

    // Makes the figures on the first call, refreshes their looks after; places the record's animal.
    void update(const DataBuilderSheep& record);
    void updateActiveAnimal(const VOAnimal& animal, const std::string& direction = NONE);

    void onAnimalSelected(const VOAnimal& animal);
    void onAnimalUpdated(const VOAnimal& animal);
    void onAnimalDelivered(const VOAnimal& animal);

    void showSheeps();
    void hideSheeps();
    void showCurrentSheep();
    void hideCurrentSheep();

    void rotate(double degrees, bool animated = true);
    // The carousel's turn, in degrees.
    double rotationDegrees() const;

    // Null when there is none.
    UIAnimal* current() const { return figureAt(_current); }
    UIAnimal* nextAnimal() const { return figureAt(_next); }
    UIAnimal* prevAnimal() const { return figureAt(_prev); }
    // The figure on its way out during a turn.
    UIAnimal* leavingAnimal() const { return figureAt(_leaving); }

    int getNextIndex(int index) const;
    int getPrevIndex(int index) const;
    UIAnimal* getNextAnimal(int index) const { return figureAt(getNextIndex(index)); }
    UIAnimal* getPrevAnimal(int index) const { return figureAt(getPrevIndex(index)); }

    int currentIndex() const { return _current; }
    const std::vector<std::unique_ptr<UIAnimal>>& figures() const { return _figures; }
    // In the order they were placed.
    const std::vector<std::unique_ptr<UIPlatform>>& platforms() const { return _platforms; }
    std::size_t pooledPlatforms() const { return _pool.size(); }
    // The pedestal under that figure, or null.
    UIPlatform* platformOf(const UIAnimal* figure) const;

    // The mode the layer applied last; empty before the first change.
    std::string mode;

protected:
    void onPreDestroy() override;

private:
    UIAnimal* figureAt(int index) const;
    int indexOf(std::int32_t id) const;
    std::shared_ptr<platform::display::Sprite> sprite() const;
    void place(int index, double degrees);
    std::unique_ptr<UIPlatform> takePlatform(const std::string& family);
    void releasePlatforms(std::size_t keep = 0);
    void freeze();
    void endTurn();
    void updateFigures(const VOAnimal& animal);

    std::vector<std::unique_ptr<UIAnimal>> _figures;
    std::vector<std::unique_ptr<UIPlatform>> _platforms;
    std::vector<std::unique_ptr<UIPlatform>> _pool;
    // Which pedestal stands under which figure: parallel to _platforms.
    std::vector<const UIAnimal*> _platformFigures;
    int _current = -1;
    int _prev = -1;
    int _next = -1;
    int _leaving = -1;
};

} // namespace bramble
