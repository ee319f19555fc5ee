#pragma once

#include "views/components/ViewPushLike.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <memory>

namespace bramble {

// The prompt acts by itself; its close is the pop-up base's.
class MediatorPushLike : public PopupMediator {
public:
    std::shared_ptr<ViewPushLike> viewPushLike() const { return viewAs<ViewPushLike>(); }
};

} // namespace bramble
