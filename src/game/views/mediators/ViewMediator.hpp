#pragma once

#include "fw/tools/log/IPackaged.hpp"
#include "vantel/view/IView.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/mvc/Mediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

class EventUI;

// Base of the screens' mediators. While its screen is on the display tree it hears the screen's
// signals and every "UIEvent.SHOW", "UIEvent.HIDE" and "UIEvent.UPDATE" of the bus, whichever
// screen they name. Subclasses call the base first in onRegister and onSignal, and last in
// onRemove.
class ViewMediator : public platform::mvc::Mediator, public IPackaged {
public:
    // Logs every signal at info level.
    static inline bool DEBUG = true;

    void onRegister() override;
    void onRemove() override;

    // Every signal of the screen: a type and an optional value (empty when none came).
    virtual void onSignal(const std::string& type, const std::any& data = {});
    virtual void onViewShow(EventUI& event);
    virtual void onViewHide(EventUI& event);
    virtual void onViewUpdate(EventUI& event);

    // The screen; null once it is gone.
    std::shared_ptr<IView> view() const { return viewComponentAs<IView>(); }
    // The screen as that class; null when it is of another class or gone.
    template <class T> std::shared_ptr<T> viewAs() const { return viewComponentAs<T>(); }

    std::string_view packageName() const override { return "views.mediators"; }

private:
    // Taken off the screen when the mediator is removed or goes, even if the screen went first.
    platform::ListenerHandle _signalListening;
};

} // namespace bramble
