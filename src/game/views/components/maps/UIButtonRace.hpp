#pragma once

#include "views/components/uis/UIButton.hpp"

#include <any>
#include <memory>
#include <string>

namespace platform::display {
class Image;
class TextField;
} // namespace platform::display

namespace bramble {

class VOWorld;

// A tier button of the map: its progress label ("Silver races 3/10"), a check mark once every
// race of the tier is won, and a grey look while the tier is locked.
class UIButtonRace : public UIButton {
public:
    static constexpr const char* TEXT = "text";
    static constexpr const char* CHECK = "iCheck";

    explicit UIButtonRace(std::shared_ptr<platform::display::DisplayObject> content,
                          std::string layoutName = "none", std::any data = {}, bool autoEnable = true,
                          std::string sound = SoundsList::PRESS);

    // The won and total ranked races of the tier; all won (none at all included) shows the check.
    void setRaces(const VOWorld& world, const std::string& difficultyType);
    // True shows the button in its colours, false in grey.
    void setGrey(bool inColours);
    bool inColours() const { return _inColours; }

    // Null when the layout lacks them.
    std::shared_ptr<platform::display::TextField> text;
    std::shared_ptr<platform::display::DisplayObject> check;

protected:
    void onPreDestroy() override;

private:
    bool _inColours = true;
};

} // namespace bramble
