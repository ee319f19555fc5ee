/*
 * Gives each screen mediator its two sources of events: the screen's own signals, and the SHOW,
 * HIDE and UPDATE events of the bus. onRegister connects both to virtual methods that subclasses
 * override, and onRemove cuts both.
 */
#include "views/mediators/ViewMediator.hpp"

#include "controllers/events/EventUI.hpp"
#include "fw/tools/log/ObjectRef.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/core/Value.hpp"

namespace bramble {

namespace {

// The log's text of a signal's value, whatever the screen put in it.
std::string describe(const std::any& data)
{
    // The known types are tried in turn; for anything else, such as a shared_ptr to a sponsor,
    // only the type's name is logged.
    if (const auto* value = std::any_cast<platform::Value>(&data))
        return value->toText();
    if (const auto* text = std::any_cast<std::string>(&data))
        return *text;
    if (const auto* clazz = std::any_cast<ViewClass>(&data))
        return clazz->name();
    return ObjectRef::demangle(data.type());
}

} // namespace

void ViewMediator::onRegister()
{
    if (std::shared_ptr<IView> screen = view()) {
        // Weak: the screen's signal must not keep its mediator, nor call one that is gone.
        std::weak_ptr<platform::mvc::Mediator> self = weak_from_this();
        // The locked pointer keeps the mediator alive for the whole call, even when the signal
        // leads to the removal of its own screen.
        _signalListening = screen->listenSignal([self](const std::string& type, const std::any& data) {
            if (auto alive = std::static_pointer_cast<ViewMediator>(self.lock()))
                alive->onSignal(type, data);
        });
    }
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventUI>(bus, EventUI::SHOW, [this](EventUI& event) { onViewShow(event); });
    eventMap().mapListener<EventUI>(bus, EventUI::HIDE, [this](EventUI& event) { onViewHide(event); });
    eventMap().mapListener<EventUI>(bus, EventUI::UPDATE, [this](EventUI& event) { onViewUpdate(event); });
}

void ViewMediator::onRemove()
{
    // This also drops the listeners that subclasses mapped in the same event map.
    eventMap().unmapListeners();
    _signalListening.reset();
}

void ViewMediator::onSignal(const std::string& type, const std::any& data)
{
    // Only the logging depends on DEBUG; overrides go on with their own work after this returns.
    if (!DEBUG)
        return;
    std::string line = "Info : _onSignal → type = " + type;
    if (data.has_value())
        line += " / data ↓\n" + describe(data);
    Log::i(line, this);
}

void ViewMediator::onViewShow(EventUI&) {}

void ViewMediator::onViewHide(EventUI&) {}

void ViewMediator::onViewUpdate(EventUI&) {}

} // namespace bramble
