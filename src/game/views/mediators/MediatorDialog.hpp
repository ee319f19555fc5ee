#pragma once

#include "views/components/ViewDialog.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <memory>

namespace bramble {

// The pop-up base behaviour only: the dialog answers its caller itself.
class MediatorDialog : public PopupMediator {
public:
    std::shared_ptr<ViewDialog> viewDialog() const { return viewAs<ViewDialog>(); }
};

} // namespace bramble
