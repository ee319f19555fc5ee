#pragma once

#include "views/components/ViewPushRate.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <memory>

namespace bramble {

// The prompt acts by itself; its close is the pop-up base's.
class MediatorPushRate : public PopupMediator {
public:
    std::shared_ptr<ViewPushRate> viewPushRate() const { return viewAs<ViewPushRate>(); }
};

} // namespace bramble
