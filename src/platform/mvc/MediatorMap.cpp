/*
 * Follows views as they enter and leave the stage below the context view. The first mapped row
 * turns on two capture listeners; an arrival is looked up in _rows by its exact class and leads to
 * createMediator(), a departure to removeMediator(). Live mediators sit in _mediators, keyed by
 * the view's address, and each entry also holds the view weakly to tell a reused address from the
 * real view. Both removal paths end in retire().
 */
#include "platform/mvc/MediatorMap.hpp"

#include "platform/core/Logger.hpp"

#include <stdexcept>
#include <vector>

namespace platform::mvc {

MediatorMap::MediatorMap(const std::shared_ptr<display::DisplayObjectContainer>& contextView,
                         std::shared_ptr<EventDispatcher> eventDispatcher, std::shared_ptr<Injector> injector)
    : _contextView(contextView), _eventDispatcher(std::move(eventDispatcher)), _injector(std::move(injector))
{
    _onAdded = EventListener([this](Event& event) { onViewAdded(event); });
    _onRemoved = EventListener([this](Event& event) { onViewRemoved(event); });
}

MediatorMap::~MediatorMap()
{
    // Both listeners capture this, so they must not stay on a view that outlives the map.
    if (auto view = _contextView.lock(); view && _listening) {
        view->removeEventListener(display::DisplayObject::ADDED_TO_STAGE, _onAdded, true);
        view->removeEventListener(display::DisplayObject::REMOVED_FROM_STAGE, _onRemoved, true);
    }
    // The map is emptied before the onRemove() calls, so a mediator that looks into it from there
    // finds nothing and cannot disturb the loop.
    std::vector<std::shared_ptr<Mediator>> live;
    for (auto& [view, entry] : _mediators)
        live.push_back(std::move(entry.mediator));
    _mediators.clear();
    for (const auto& mediator : live)
        retire(*mediator);
}

void MediatorMap::mapView(std::type_index viewClass, Factory factory)
{
    if (!factory)
        throw std::logic_error("MediatorMap: no factory for a view class");
    if (_rows.count(viewClass))
        throw std::logic_error("MediatorMap: the view class is mapped already");
    // References to elements of an unordered_map survive later inserts, so this one stays good if
    // onRegister() maps further rows.
    const Factory& stored = _rows.emplace(viewClass, std::move(factory)).first->second;
    listen();
    // There is no stage check: the context view gets its mediator here even before it is on the
    // stage.
    if (auto view = _contextView.lock()) {
        display::DisplayObject& root = *view;
        if (std::type_index(typeid(root)) == viewClass)
            createMediator(root, stored);
    }
}

std::shared_ptr<Mediator> MediatorMap::retrieveMediator(const display::DisplayObject* view) const
{
    auto found = _mediators.find(view);
    if (found == _mediators.end())
        return nullptr;
    // Another object may live at the address of a view that died on the stage.
    if (found->second.view.lock().get() != view)
        return nullptr;
    return found->second.mediator;
}

bool MediatorMap::hasMediatorForView(const display::DisplayObject* view) const
{
    return retrieveMediator(view) != nullptr;
}

void MediatorMap::listen()
{
    if (_listening)
        return;
    auto view = _contextView.lock();
    if (!view)
        return;
    // Capture: the context view hears every object that enters or leaves the stage below it.
    view->addEventListener(display::DisplayObject::ADDED_TO_STAGE, _onAdded, true);
    view->addEventListener(display::DisplayObject::REMOVED_FROM_STAGE, _onRemoved, true);
    _listening = true;
}

void MediatorMap::onViewAdded(Event& event)
{
    auto* view = dynamic_cast<display::DisplayObject*>(event.target());
    if (!view)
        return;
    auto row = _rows.find(typeid(*view));
    if (row != _rows.end())
        createMediator(*view, row->second);
}

void MediatorMap::onViewRemoved(Event& event)
{
    if (auto* view = dynamic_cast<display::DisplayObject*>(event.target()))
        removeMediator(view);
}

void MediatorMap::createMediator(display::DisplayObject& view, const Factory& factory)
{
    // A live view reported twice keeps its first mediator.
    if (hasMediatorForView(&view))
        return;
    // A stale entry at this address belongs to a view that is gone.
    removeMediator(&view);
    std::shared_ptr<display::DisplayObject> shared = view.sharedSelf();
    if (!shared) {
        logWarning("MediatorMap: a view without a shared owner gets no mediator");
        return;
    }
    std::shared_ptr<Mediator> mediator = factory();
    if (!mediator) {
        logError("MediatorMap: a mediator factory made nothing");
        return;
    }
    mediator->setContext(shared, _eventDispatcher, _injector);
    // Stored before onRegister(), so the mediator can be found from there; the local pointer keeps
    // it alive should that call get it removed.
    _mediators[&view] = Entry{shared, mediator};
    mediator->onRegister();
}

void MediatorMap::removeMediator(const display::DisplayObject* view)
{
    auto found = _mediators.find(view);
    if (found == _mediators.end())
        return;
    // Taken out of the map first: onRemove() may change the map, which could invalidate the
    // iterator, and must not find this mediator still listed.
    std::shared_ptr<Mediator> mediator = std::move(found->second.mediator);
    _mediators.erase(found);
    retire(*mediator);
}

void MediatorMap::retire(Mediator& mediator)
{
    mediator.onRemove();
    // After onRemove too, so that nothing it mapped meanwhile stays behind.
    mediator.eventMap().unmapListeners();
}

} // namespace platform::mvc
