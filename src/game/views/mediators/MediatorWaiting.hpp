#pragma once

#include "views/components/ViewWaiting.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <memory>

namespace bramble {

// The base behaviour only: the screen is taken away by whoever asked for it.
class MediatorWaiting : public ViewMediator {
public:
    std::shared_ptr<ViewWaiting> viewWaiting() const { return viewAs<ViewWaiting>(); }
};

} // namespace bramble
