#pragma once

#include "gestures/data/Gesture.hpp"
#include "gestures/data/GestureConfig.hpp"
#include "gestures/events/GestureEvent.hpp"
#include "gestures/utils/TouchList.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace bramble {

class GestureManager;

// The base of the recognisers: decides, touch event by touch event, whether one kind of
// gesture happened on the manager's target and calls its description's callbacks. Positions
// are stage pixels, time stamps seconds since start; most recognisers read the lead touch only.
class GestureRecognizerPlugin {
public:
    using Factory = std::function<std::unique_ptr<GestureRecognizerPlugin>()>;

    explicit GestureRecognizerPlugin(std::string type = "", int priority = 0,
                                     bool requireGestureRecognizerToFail = false, bool continuous = false,
                                     int numTouchesRequired = 1);
    virtual ~GestureRecognizerPlugin();
    GestureRecognizerPlugin(const GestureRecognizerPlugin&) = delete;
    GestureRecognizerPlugin& operator=(const GestureRecognizerPlugin&) = delete;

    // Registers each class in the managers' type table under the type a fresh instance reports.
    static void activate(const std::vector<Factory>& recognizerClasses);

    // Takes the description, its settings (null counts as none) and the manager; answers
    // whether the recogniser accepts them. Recognisers with settings read them first.
    virtual bool _onInitGesture(std::shared_ptr<Gesture> description, const GestureConfig* config,
                                GestureManager* manager);
    virtual void executeGesturRecognizedCallback();
    // Whether the touch event completes or starts the gesture.
    virtual bool checkGesture(const TouchList& touches);
    // A continuous gesture in progress takes the touch event; false once it is over.
    virtual bool updateValue(const TouchList& touches);
    // Stops any timer: the manager is going and nothing may call back any more.
    virtual void dispose() {}

    const std::string& gestureType() const { return _gestureType; }
    bool failed() const { return _failed; }
    int priority() const { return _priority; }
    int numTouchesRequired() const { return _numTouchesRequired; }
    bool continuous() const { return _continuous; }
    bool possible() const { return _possible; }
    bool requireGestureRecognizerToFail() const { return _requireGestureRecognizerToFail; }
    void setRequireGestureRecognizerToFail(bool v) { _requireGestureRecognizerToFail = v; }
    const std::function<bool()>& shouldReceiveTouch() const { return _shouldReceiveTouch; }
    // The description the manager gave it.
    const std::shared_ptr<Gesture>& description() const { return _callBack; }

protected:
    // Each stores the state in the event and calls the callback of that name, when there is one.
    void notifyPossible(bool possible);
    void notifyBegan();
    void notifyChanged();
    void notifyEnded();

    bool hasBeganCallback() const;
    GestureManager* manager() const { return _g; }
    // The manager's target while it lives.
    platform::display::DisplayObject* target() const;
    const GestureConfig& config() const { return _config; }
    // The number under the key, or null when it holds none.
    const double* configNumber(std::string_view key) const;
    const bool* configFlag(std::string_view key) const;

    bool _failed = false;
    bool _possible = true;
    std::unique_ptr<GestureEvent> _result;

private:
    void call(const GestureCallback& callback, const char* state);

    std::string _gestureType;
    GestureManager* _g = nullptr;
    GestureConfig _config;
    int _priority;
    int _numTouchesRequired;
    bool _continuous;
    std::shared_ptr<Gesture> _callBack;
    bool _requireGestureRecognizerToFail;
    std::function<bool()> _shouldReceiveTouch;
};

} // namespace bramble
