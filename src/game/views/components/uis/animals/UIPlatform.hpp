#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>

namespace platform::display {
class Image;
}

namespace bramble {

// The pedestal under an animal of the carousel, with the sign of the animal's type. It stays
// baked into a static batch except while its icon changes.
class UIPlatform : public BasicUI {
public:
    static constexpr double SHOW_DELAY = 0.5;
    // Of the sign's height, from its top.
    static constexpr double ICON_HEIGHT = 0.4;

    explicit UIPlatform(std::shared_ptr<platform::display::DisplayObject> container, std::string family = "lamb");

    void setType(const std::string& type);
    const std::shared_ptr<platform::display::Image>& icon() const { return _icon; }

    void show() override;
    void hide() override;

    std::string family;

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<platform::display::Image> _icon;
};

} // namespace bramble
