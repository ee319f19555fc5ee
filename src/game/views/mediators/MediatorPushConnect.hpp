#pragma once

#include "views/components/ViewPushConnect.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <memory>

namespace bramble {

// The pop-up runs its caller's actions itself; its close is the pop-up base's.
class MediatorPushConnect : public PopupMediator {
public:
    std::shared_ptr<ViewPushConnect> viewPushConnect() const { return viewAs<ViewPushConnect>(); }
};

} // namespace bramble
