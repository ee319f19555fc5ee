#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>

namespace platform::display {
class TextField;
}

namespace bramble {

// A panel of the customisation screen: built from its layout, it waits out of view on the left
// and slides in to x = 0 when shown, out again when hidden.
class UISlidingPanel : public BasicUI {
public:
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double HIDE_SECONDS = 0.1;

    UISlidingPanel(std::shared_ptr<platform::display::DisplayObject> container,
                   const std::string& layoutName);

    void show() override;
    void hide() override;

    double panelWidth() const { return _panelWidth; }

    std::string_view packageName() const override { return "views.components.uis.custo"; }

protected:
    // The text field at that path, or null with a warning.
    std::shared_ptr<platform::display::TextField> field(const std::string& path);
    // Writes the translation of the key into the field at that path.
    void caption(const std::string& path, const char* key);
    void stopTweens();

private:
    double _panelWidth = 0;
};

} // namespace bramble
