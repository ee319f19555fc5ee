#pragma once

#include "views/components/IFocusButton.hpp"

#include <memory>
#include <string>

namespace bramble {

// A screen that can hand the tutorial one of its buttons by focus id.
class IFocusView {
public:
    virtual ~IFocusView() = default;

    // The live button for that focus id; null when the id is not one of this screen's.
    virtual std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) = 0;
};

} // namespace bramble
