#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>

namespace bramble {

class VOActionFTU;

// The tutorial's character: it waits off the stage's left edge and slides in a second after it
// is shown, so the player first sees the shield darken.
class UIPersoFTU : public BasicUI {
public:
    static constexpr const char* LAYOUT = "persoFtu";
    static constexpr double SHOW_DELAY = 1;
    static constexpr double SLIDE_SECONDS = 0.5;

    explicit UIPersoFTU(std::shared_ptr<platform::display::DisplayObject> content);

    // The same character speaks every dialog.
    void updateAction(const std::shared_ptr<VOActionFTU>& action);

    void show() override;
    void hide() override;

    bool shown() const { return _shown; }
    // Where it stands while shown: the stage's left edge, on the layout's bottom.
    static double restX() { return 0; }
    static double restY();
    double hiddenX() const { return -width(); }

    std::string_view packageName() const override { return "views.components.ftu"; }

protected:
    void onPreDestroy() override;

private:
    bool _shown = false;
};

} // namespace bramble
