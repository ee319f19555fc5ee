#pragma once

#include "gestures/data/VarsObject.hpp"
#include "gestures/gestures/GestureRecognizerPlugin.hpp"
#include "gestures/utils/TouchList.hpp"
#include "platform/core/EventListener.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace bramble {

struct PropGesture;

// Recognises touch gestures on one display object, its target: one recogniser per gesture
// type named in the vars, kept in a list whose head is the gesture that won last, fed the
// target's touch events and arbitrated (one gesture at a time unless simultaneous recognition
// is allowed; a gesture may wait for another one to fail first).
//
// Create managers with std::make_shared or add(). A manager holds its target weakly.
//
// Mended: the managers that add() registers used to be kept for the whole run, and with them
// their recognisers, timers and callbacks, so a screen built on each visit left live
// managers (and the screens their callbacks hold) behind every visit. A manager is now released
// when its target leaves the stage: the display tree's teardown always takes an object off the
// stage (disposing it or not), and an object that leaves the stage hears no more touches
// anyway. A target that comes back needs a new manager.
class GestureManager : public std::enable_shared_from_this<GestureManager> {
public:
    // The recogniser type table shared by all managers: gesture type to recogniser class.
    static std::map<std::string, GestureRecognizerPlugin::Factory, std::less<>>& gesturePlugins();

    // A null target is a programming error (std::invalid_argument).
    explicit GestureManager(const std::shared_ptr<platform::display::DisplayObject>& target,
                            VarsObject vars = {}, bool allowSimultaneous = false);
    ~GestureManager();
    GestureManager(const GestureManager&) = delete;
    GestureManager& operator=(const GestureManager&) = delete;

    // Builds a manager and keeps it for the target until the target leaves the stage.
    static std::shared_ptr<GestureManager>
    add(const std::shared_ptr<platform::display::DisplayObject>& target, VarsObject vars = {},
        bool allowSimultaneous = false);
    // Releases every manager that add() keeps for the target.
    static void removeAll(const platform::display::DisplayObject* target);
    // How many managers add() keeps for the target.
    static std::size_t managersOf(const platform::display::DisplayObject* target);

    // With replaceExist false: a recogniser at the head of the list for each known key, without
    // dependencies. With true nothing is added.
    void add(const VarsObject& vars, bool replaceExist = false);
    // Unlinks every node of that type; true when one went.
    bool remove(std::string_view gestureType);
    // The touches of the last touch event, and the first of them (null before any).
    const TouchList& getTouches() const { return _touches; }
    std::shared_ptr<platform::display::Touch> getTouch() const;
    // A timer's verdict on a recogniser (hold, double tap).
    void gestureRecognizerStateChange(std::string_view gestureType, bool recognized);
    // Stops listening, stops the recognisers' timers and leaves the registry. Safe from inside a
    // callback; nothing is called back afterwards.
    void dispose();
    bool disposed() const { return _disposed; }

    // Null once the target has gone.
    platform::display::DisplayObject* target() const;
    double startGlobalX() const { return _startGlobalX; }
    double startGlobalY() const { return _startGlobalY; }
    const VarsObject& vars() const { return _vars; }
    bool allowSimultaneous() const { return _allowSimultaneous; }
    void setAllowSimultaneous(bool v) { _allowSimultaneous = v; }
    // The head of the recogniser list, or null.
    PropGesture* firstG() const { return _firstG; }

private:
    void addNodes(const VarsObject& vars);
    void linkDependencies();
    void onTouch(platform::Event& event);
    void walk(const TouchList& touches);
    bool recognizeHeld(PropGesture& waiting, const TouchList* touches);
    void moveToHead(PropGesture* node);
    void stopListening();

    std::weak_ptr<platform::display::DisplayObject> _target;
    const platform::display::DisplayObject* _targetKey;
    double _startGlobalX = 0;
    double _startGlobalY = 0;
    VarsObject _vars;
    bool _allowSimultaneous;
    PropGesture* _firstG = nullptr;
    std::vector<std::unique_ptr<PropGesture>> _nodes;
    std::map<std::string, PropGesture*, std::less<>> _byType;
    TouchList _touches;
    platform::EventListener _touchListener;
    platform::EventListener _leaveListener;
    bool _disposed = false;
};

} // namespace bramble
