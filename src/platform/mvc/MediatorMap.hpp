#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/mvc/Mediator.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace platform::mvc {

// Gives views their mediators. A row maps a view class to a mediator class: when an object of
// exactly that class (a subclass does not count) enters the stage below the context view, a new
// mediator is made, given the view, the bus and the injector, and registered (onRegister());
// when the view leaves the stage its mediator is removed (onRemove(), then its event map is
// emptied) and dropped. A view added again gets a new mediator. The context view itself gets
// its mediator when its row is mapped, and keeps it for the map's life.
//
// The contract of a row is the type the mediator reads its view as (viewComponentAs<Contract>());
// the view class must implement it.
class MediatorMap {
public:
    using Factory = std::function<std::shared_ptr<Mediator>()>;

    MediatorMap(const std::shared_ptr<display::DisplayObjectContainer>& contextView,
                std::shared_ptr<EventDispatcher> eventDispatcher, std::shared_ptr<Injector> injector);
    // Removes every mediator still registered.
    ~MediatorMap();
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    // Mapping a view class twice, or without a factory, is a programming error (std::logic_error).
    template <class View, class Med, class Contract = View> void mapView()
    {
        static_assert(std::is_base_of_v<Mediator, Med>, "a mediator derives from platform::mvc::Mediator");
        static_assert(std::is_default_constructible_v<Med>,
                      "mapView<View, Med>() needs Med(); pass a factory");
        mapView<View, Contract>([] { return std::make_shared<Med>(); });
    }
    template <class View, class Contract = View> void mapView(Factory factory)
    {
        static_assert(std::is_base_of_v<display::DisplayObject, View>, "a view is a display object");
        static_assert(std::is_base_of_v<Contract, View>, "the view class must implement its contract");
        mapView(typeid(View), std::move(factory));
    }
    void mapView(std::type_index viewClass, Factory factory);

    template <class View> bool hasMapping() const { return _rows.count(typeid(View)) != 0; }

    // The live mediator of the view; null when it has none.
    std::shared_ptr<Mediator> retrieveMediator(const display::DisplayObject* view) const;
    bool hasMediatorForView(const display::DisplayObject* view) const;
    // Live mediators.
    std::size_t size() const { return _mediators.size(); }

private:
    struct Entry {
        std::weak_ptr<display::DisplayObject> view;
        std::shared_ptr<Mediator> mediator;
    };

    void listen();
    void onViewAdded(Event& event);
    void onViewRemoved(Event& event);
    void createMediator(display::DisplayObject& view, const Factory& factory);
    void removeMediator(const display::DisplayObject* view);
    static void retire(Mediator& mediator);

    std::weak_ptr<display::DisplayObjectContainer> _contextView;
    std::shared_ptr<EventDispatcher> _eventDispatcher;
    std::shared_ptr<Injector> _injector;
    std::unordered_map<std::type_index, Factory> _rows;
    std::unordered_map<const display::DisplayObject*, Entry> _mediators;
    EventListener _onAdded;
    EventListener _onRemoved;
    bool _listening = false;
};

} // namespace platform::mvc
