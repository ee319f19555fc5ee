#pragma once

#include "views/components/ViewFTU.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Hands the overlay every screen show and hide and the tutorial's chapter notices, and turns its
// signals into the tutorial's requests with the chapter.
class MediatorFTU : public ViewMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;
    void onViewHide(EventUI& event) override;

    std::shared_ptr<ViewFTU> viewFTU() const { return viewAs<ViewFTU>(); }
};

} // namespace bramble
