#pragma once

#include "views/components/ViewWarning.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <memory>

namespace bramble {

// The pop-up base behaviour only: the warning runs its own follow-up actions.
class MediatorWarning : public PopupMediator {
public:
    std::shared_ptr<ViewWarning> viewWarning() const { return viewAs<ViewWarning>(); }
};

} // namespace bramble
