#pragma once

#include "consts/ViewSheepModesList.hpp"
#include "models/vos/VOAnimal.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class EventAnimal;
class UISheeps;

// The animals layer, between the background and the screens: the carousel of the player's
// animals, shown in the mode the screen in front asks for. It loads no atlas of its own.
class ViewSheep : public BasicView {
public:
    static constexpr const char* NAME = "ViewSheep";
    // Degrees: the current animal stands on the winner's podium.
    static constexpr double PODIUM_ANGLE = 10;

    ViewSheep();
    ~ViewSheep() override;

    static ViewClass viewClass() { return ViewClass::of<ViewSheep>(NAME); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    // Applies the first mode.
    void show(const std::string& transition = "none") override;
    // Over at once.
    void hide(const std::string& transition = "none") override;
    void remove() override;

    // "all", "one", "none" or "podium"; the same mode again only makes the current animal jump.
    void changeScreen(const std::string& mode = ViewSheepModesList::ONE);

    void onAnimalSelected(const EventAnimal& event);
    void onAnimalUpdated(const EventAnimal& event);
    void onAnimalDelivered(const EventAnimal& event);

    UISheeps* sheeps() const { return _sheeps.get(); }
    const std::string& mode() const { return _mode; }
    const std::string& firstMode() const { return _firstMode; }
    const std::shared_ptr<VOAnimal>& animal() const { return _animal; }
    const std::vector<std::shared_ptr<VOAnimal>>& animals() const { return _animals; }
    // The player's own look of the current animal while the podium shows the tutorial's.
    const std::shared_ptr<VOAnimal>& setAside() const { return _setAside; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    void jumpOrPopIn();
    void destroySheeps();

    std::unique_ptr<UISheeps> _sheeps;
    std::string _mode = ViewSheepModesList::NONE;
    std::string _firstMode = ViewSheepModesList::ALL;
    std::shared_ptr<VOAnimal> _animal;
    std::vector<std::shared_ptr<VOAnimal>> _animals;
    std::shared_ptr<VOAnimal> _setAside;
};

} // namespace bramble
