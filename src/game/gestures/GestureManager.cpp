/*
 * Turns the touch events of one display object into recognised gestures. Each known entry of the
 * vars becomes a recogniser in a linked list; onTouch passes the touches to walk, which asks the
 * recognisers in list order, while gestureRecognizerStateChange takes reports that come by gesture
 * type instead. Both settle dependencies, where one gesture is held until another fails, through
 * marks on the list nodes. A callback may dispose the manager, so the code checks for that before
 * it goes on. A static registry keeps the managers made by the static add alive until they are
 * disposed or pruned.
 */
#include "gestures/GestureManager.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "gestures/core/PropGesture.hpp"
#include "gestures/data/Gesture.hpp"
#include "gestures/gestures/DoubleTapGestureRecognizer.hpp"
#include "gestures/gestures/HoldGestureRecognizer.hpp"
#include "gestures/gestures/PanGestureRecognizer.hpp"
#include "gestures/gestures/PinchGestureRecognizer.hpp"
#include "gestures/gestures/RotationGestureRecognizer.hpp"
#include "gestures/gestures/SwipeGestureRecognizer.hpp"
#include "gestures/gestures/TapGestureRecognizer.hpp"
#include "gestures/utils/GestureType.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>
#include <stdexcept>

namespace bramble {

namespace {

using platform::display::DisplayObject;

constexpr const char* kExecute = "executeGesturRecognizedCallback";
constexpr const char* kCheck = "checkGesture";
constexpr const char* kUpdate = "updateValue";

template <class T> GestureRecognizerPlugin::Factory factoryOf()
{
    return [] { return std::unique_ptr<GestureRecognizerPlugin>(std::make_unique<T>()); };
}

// The target is held weakly so that the registry does not keep it alive; the managers are held
// strongly, so a caller may drop the pointer add returned.
struct RegistryEntry {
    std::weak_ptr<DisplayObject> target;
    std::vector<std::shared_ptr<GestureManager>> managers;
};

std::map<const DisplayObject*, RegistryEntry>& registry()
{
    static std::map<const DisplayObject*, RegistryEntry> managers;
    return managers;
}

// Entries of targets that are gone; their address may come back for another object.
void pruneRegistry()
{
    std::erase_if(registry(), [](const auto& entry) { return entry.second.target.expired(); });
}

} // namespace

std::map<std::string, GestureRecognizerPlugin::Factory, std::less<>>& GestureManager::gesturePlugins()
{
    static std::map<std::string, GestureRecognizerPlugin::Factory, std::less<>> table{
        {GestureType::TAP, factoryOf<TapGestureRecognizer>()},
        {GestureType::DOUBLE_TAP, factoryOf<DoubleTapGestureRecognizer>()},
        {GestureType::HOLD, factoryOf<HoldGestureRecognizer>()},
        {GestureType::SWIPE, factoryOf<SwipeGestureRecognizer>()},
        {GestureType::PAN, factoryOf<PanGestureRecognizer>()},
        {GestureType::PINCH, factoryOf<PinchGestureRecognizer>()},
        {GestureType::ROTATE, factoryOf<RotationGestureRecognizer>()},
    };
    return table;
}

GestureManager::GestureManager(const std::shared_ptr<DisplayObject>& target, VarsObject vars,
                               bool allowSimultaneous)
    : _target(target), _targetKey(target.get()), _vars(std::move(vars)), _allowSimultaneous(allowSimultaneous)
{
    if (!target)
        throw std::invalid_argument("GestureManager: the target is null");
    addNodes(_vars);
    // Linking waits until the nodes are all made, because a gesture may require one whose entry
    // comes later.
    linkDependencies();

    _touchListener = [this](platform::Event& event) { onTouch(event); };
    _leaveListener = [this](platform::Event& event) {
        if (event.target() == _targetKey)
            dispose();
    };
    target->addEventListener(platform::display::TouchEvent::TOUCH, _touchListener);
    target->addEventListener(DisplayObject::REMOVED_FROM_STAGE, _leaveListener);
}

GestureManager::~GestureManager()
{
    stopListening();
}

std::shared_ptr<GestureManager> GestureManager::add(const std::shared_ptr<DisplayObject>& target,
                                                    VarsObject vars, bool allowSimultaneous)
{
    // Built before the registry is touched: a null target throws here and leaves no entry behind.
    auto manager = std::make_shared<GestureManager>(target, std::move(vars), allowSimultaneous);
    pruneRegistry();
    RegistryEntry& entry = registry()[target.get()];
    entry.target = target;
    entry.managers.push_back(manager);
    return manager;
}

void GestureManager::removeAll(const DisplayObject* target)
{
    auto at = registry().find(target);
    if (at == registry().end())
        return;
    // Disposing erases from the registry: work on a copy.
    const auto managers = at->second.managers;
    for (const auto& manager : managers)
        manager->dispose();
}

std::size_t GestureManager::managersOf(const DisplayObject* target)
{
    auto at = registry().find(target);
    // A dead target counts as having none, even if its entry has not been pruned yet.
    if (at == registry().end() || at->second.target.expired())
        return 0;
    return at->second.managers.size();
}

// Null once the target is gone. The temporary owner is released on return, so the pointer lasts
// only while something else owns the object.
DisplayObject* GestureManager::target() const
{
    auto target = _target.lock();
    return target.get();
}

std::shared_ptr<platform::display::Touch> GestureManager::getTouch() const
{
    return _touches.empty() ? nullptr : _touches.front();
}

void GestureManager::addNodes(const VarsObject& vars)
{
    const auto& plugins = gesturePlugins();
    for (const auto& [key, value] : vars.entries()) {
        auto plugin = plugins.find(key);
        if (plugin == plugins.end())
            continue;
        auto description = vars.gesture(key);
        if (!description) {
            Log::w("GestureManager: \"" + key + "\" holds no gesture description; no recogniser made");
            continue;
        }
        std::unique_ptr<GestureRecognizerPlugin> recognizer = plugin->second();
        if (!recognizer || !recognizer->_onInitGesture(description, &description->config, this))
            continue;
        // Read before the recogniser is moved into the node: arguments are evaluated in no fixed
        // order, so calls placed among them could hit an emptied pointer.
        const bool continuous = recognizer->continuous();
        const int priority = recognizer->priority();
        const int touches = recognizer->numTouchesRequired();
        const std::string type = recognizer->gestureType();
        auto node = std::make_unique<PropGesture>(std::move(recognizer), kExecute, kCheck, kUpdate, _firstG,
                                                  continuous, priority, touches);
        _firstG = node.get();
        _byType[type] = node.get();
        // _nodes owns the nodes; the list and _byType hold plain pointers, which stay valid when
        // _nodes grows because the nodes themselves do not move.
        _nodes.push_back(std::move(node));
    }
}

void GestureManager::linkDependencies()
{
    for (PropGesture* node = _firstG; node; node = node->_next) {
        const auto& required =
            node->t->description() ? node->t->description()->requireGestureToFail : nullptr;
        if (!required)
            continue;
        auto other = _byType.find(required->type);
        if (other == _byType.end()) {
            Log::w("GestureManager: \"" + node->t->gestureType() + "\" waits for \"" + required->type +
                   "\", which this manager does not recognise; the dependency is ignored");
            continue;
        }
        // The link runs both ways: if a tap requires a double tap to fail, the tap's node points
        // to the double tap's, and that one points back to the tap as the gesture waiting for it.
        node->_f = other->second;
        other->second->_o = node;
        node->t->setRequireGestureRecognizerToFail(true);
        other->second->t->setRequireGestureRecognizerToFail(true);
    }
}

void GestureManager::add(const VarsObject& vars, bool replaceExist)
{
    if (replaceExist || _disposed)
        return;
    addNodes(vars);
}

bool GestureManager::remove(std::string_view gestureType)
{
    bool removed = false;
    for (PropGesture* node = _firstG; node;) {
        PropGesture* next = node->_next;
        if (node->t->gestureType() == gestureType) {
            if (node->_prev)
                node->_prev->_next = node->_next;
            if (node->_next)
                node->_next->_prev = node->_prev;
            if (_firstG == node)
                _firstG = node->_next;
            // Cleared links mark the node as out of the list for moveToHead. The node itself stays
            // in _nodes, so a pointer still held by a running walk does not dangle.
            node->_prev = node->_next = nullptr;
            // Its timers must not report on a node that is no longer in the list.
            node->t->dispose();
            removed = true;
        }
        node = next;
    }
    if (removed)
        if (auto at = _byType.find(gestureType); at != _byType.end())
            _byType.erase(at);
    return removed;
}

void GestureManager::dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    stopListening();
    // The recognisers are stopped but not destroyed, since dispose may be called from one of their
    // callbacks.
    for (const auto& node : _nodes)
        node->t->dispose();
    // The registry may hold the last owner: keep this manager alive until the call returns.
    auto self = weak_from_this().lock();
    if (auto at = registry().find(_targetKey); at != registry().end()) {
        std::erase_if(at->second.managers, [this](const auto& m) { return m.get() == this; });
        if (at->second.managers.empty())
            registry().erase(at);
    }
}

void GestureManager::stopListening()
{
    if (auto target = _target.lock()) {
        target->removeEventListener(platform::display::TouchEvent::TOUCH, _touchListener);
        target->removeEventListener(DisplayObject::REMOVED_FROM_STAGE, _leaveListener);
    }
}

void GestureManager::onTouch(platform::Event& event)
{
    if (_disposed)
        return;
    auto target = _target.lock();
    if (!target)
        return;
    auto touches = static_cast<platform::display::TouchEvent&>(event).getTouches(target.get());
    if (touches.empty())
        return;
    // A callback may release this manager; it finishes the event first.
    auto self = weak_from_this().lock();
    _touches = std::move(touches);
    const auto& lead = *_touches.front();
    if (lead.phase() == platform::display::TouchPhase::Began) {
        _startGlobalX = lead.globalX();
        _startGlobalY = lead.globalY();
    }
    // Gestures come before the raw onTouch callback, which runs even when walk swallowed the
    // event.
    walk(_touches);
    if (_disposed)
        return;
    if (const VarsObject::Value* onTouch = _vars.get("onTouch"))
        if (auto* function = std::get_if<OnTouchFunction>(onTouch); function && *function)
            (*function)(_touches);
}

// Runs a gesture that was held until another one failed. False means that its callback disposed
// the manager and the caller must stop. Without touches, as on a report outside a touch event, a
// continuous gesture is marked as in progress but gets no first update.
bool GestureManager::recognizeHeld(PropGesture& waiting, const TouchList* touches)
{
    waiting.t->executeGesturRecognizedCallback();
    if (_disposed)
        return false;
    if (waiting.c) {
        if (touches) {
            waiting.t->updateValue(*touches);
            if (_disposed)
                return false;
        }
        waiting.r = true;
    }
    return true;
}

void GestureManager::walk(const TouchList& touches)
{
    PropGesture* head = _firstG;
    if (!head)
        return;
    // A discrete gesture that a timer recognised swallows the next touch event (the release
    // after a hold does not also tap).
    if (head->r && !head->c) {
        head->r = false;
        if (!_allowSimultaneous)
            return;
    }
    // A continuous gesture in progress owns the touches until its update answers false.
    if (head->r && head->c && !_allowSimultaneous) {
        // When the update answers false, this event is still used up; the list is asked again from
        // the next one.
        head->r = head->t->updateValue(touches);
        return;
    }

    const int count = static_cast<int>(touches.size());
    PropGesture* winner = nullptr;
    PropGesture* node = head;
    while (node) {
        GestureRecognizerPlugin& recognizer = *node->t;
        if (const auto& shouldReceive = recognizer.shouldReceiveTouch(); shouldReceive && !shouldReceive()) {
            node = node->_next;
            continue;
        }
        // One-touch recognisers are not asked while two fingers are down.
        const bool answer = node->n >= count && recognizer.checkGesture(touches);
        if (_disposed)
            return;

        if (answer) {
            if (node->_o && node->_o->h)
                node->_o->h = false;
            // A gesture that requires another to fail has three outcomes: dropped if the other has
            // been recognised, held if the other has not failed yet, run now if it has.
            if (node->_f) {
                PropGesture& other = *node->_f;
                if (other.r) {
                    // The other gesture won.
                    if (!other.c)
                        other.r = false;
                    node = node->_next;
                    continue;
                }
                if (!other.f) {
                    // Wait for the other one to fail.
                    node->h = true;
                    // Going on instead of stopping lets the required gesture, which may come later
                    // in the list, see this same event.
                    node = node->_next;
                    continue;
                }
                // The failure is used up, so the next attempt needs a new one.
                other.f = false;
                recognizer.executeGesturRecognizedCallback();
                if (_disposed)
                    return;
                if (node->_o)
                    node->r = true;
            } else {
                recognizer.executeGesturRecognizedCallback();
                if (_disposed)
                    return;
            }
            if (node->c) {
                node->r = true;
                recognizer.updateValue(touches);
                if (_disposed)
                    return;
                // Moved after the loop; at the head, the check at the top of walk finds it and
                // gives it the following events.
                if (!_allowSimultaneous)
                    winner = node;
            }
            if (!_allowSimultaneous)
                break;
            node = node->_next;
            continue;
        }

        if (node->_o) {
            // Example: a tap waits for a double tap. The tap answers first and is held; the double
            // tap then answers no and reports failure, so the tap runs now and both marks are
            // cleared. If no tap is held, the failure stays recorded for a tap that answers before
            // the double tap is asked again.
            node->f = recognizer.failed();
            PropGesture& waiting = *node->_o;
            if (node->f && waiting.h) {
                if (!recognizeHeld(waiting, &touches))
                    return;
                node->f = false;
                waiting.h = false;
                break;
            }
        }
        node = node->_next;
    }
    if (winner && !_allowSimultaneous)
        moveToHead(winner);
}

// The route for results that arrive outside walk, such as from a recogniser's timer. A type that
// is not in the lookup, for example one already removed, is ignored.
void GestureManager::gestureRecognizerStateChange(std::string_view gestureType, bool recognized)
{
    if (_disposed)
        return;
    auto at = _byType.find(gestureType);
    if (at == _byType.end())
        return;
    auto self = weak_from_this().lock();
    PropGesture* node = at->second;
    if (node->_o) {
        PropGesture& waiting = *node->_o;
        if (recognized) {
            node->t->executeGesturRecognizedCallback();
            if (_disposed)
                return;
            waiting.h = false;
            node->r = true;
            // walk examines the recognised mark at the head, so the node has to be there for the
            // next event to be swallowed or taken over.
            moveToHead(node);
        } else {
            // Recorded even when nothing is held yet: a dependent gesture recognised later finds
            // the failure and runs without waiting.
            node->f = true;
            if (waiting.h) {
                if (!recognizeHeld(waiting, nullptr))
                    return;
                node->f = false;
                waiting.h = false;
            }
        }
    } else if (recognized) {
        node->t->executeGesturRecognizedCallback();
        if (_disposed)
            return;
        node->r = true;
        moveToHead(node);
    }
}

void GestureManager::moveToHead(PropGesture* node)
{
    // Nothing for the head, nor for a node a callback took out of the list.
    if (node == _firstG || !node->_prev)
        return;
    // In A, B, C, moving B first joins A to C and then gives B, A, C. The old links must be used
    // before they are overwritten.
    node->_prev->_next = node->_next;
    if (node->_next)
        node->_next->_prev = node->_prev;
    node->_prev = nullptr;
    node->_next = _firstG;
    if (_firstG)
        _firstG->_prev = node;
    _firstG = node;
}

} // namespace bramble
