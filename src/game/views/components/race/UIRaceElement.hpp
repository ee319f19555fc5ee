#pragma once

#include "models/vos/VORaceElement.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <memory>

namespace bramble {

// One decor element of the race scenery, built from the layout its record names. Its x is its
// left edge and its width its span, which the layers use to keep elements of one depth apart.
class UIRaceElement : public BasicUI {
public:
    // Design pixels: clouds and trees are raised or lowered by up to this much, so that copies
    // of one layout do not line up.
    static constexpr double SHIFT_RANGE = 30;

    UIRaceElement(std::shared_ptr<platform::display::DisplayObject> content,
                  std::shared_ptr<VORaceElement> record);

    const std::shared_ptr<VORaceElement>& vo() const { return _vo; }
    // False when the layout could not be built: such an element is never placed.
    bool built() const { return _built; }

    std::string_view packageName() const override { return "views.components.race"; }

private:
    std::shared_ptr<VORaceElement> _vo;
    bool _built = false;
};

} // namespace bramble
