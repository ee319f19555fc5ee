#pragma once

#include "views/components/ViewCredits.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns a tile's price button into the purchase request of its pack.
class MediatorCredits : public PopupMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewCredits> viewCredits() const { return viewAs<ViewCredits>(); }
};

} // namespace bramble
