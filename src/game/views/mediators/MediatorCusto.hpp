#pragma once

#include "views/components/ViewCusto.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

class EventFooter;

// Hands the footer's customisation buttons to the screen, turns its preview and name signals
// into notices for the figure and the name sign, sends the preview to be confirmed, and sends
// the screen away when home comes back, putting the stored look back on the figure.
class MediatorCusto : public ViewMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;

    std::shared_ptr<ViewCusto> viewCusto() const { return viewAs<ViewCusto>(); }

private:
    void onFooterClick(EventFooter& event);
};

} // namespace bramble
