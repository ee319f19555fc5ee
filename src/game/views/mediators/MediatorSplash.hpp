#pragma once

#include "views/components/ViewSplash.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <memory>

namespace bramble {

// The base behaviour only: the screen is taken away by whoever asked for it.
class MediatorSplash : public ViewMediator {
public:
    std::shared_ptr<ViewSplash> viewSplash() const { return viewAs<ViewSplash>(); }
};

} // namespace bramble
