/*
 * Holds what the recognisers share: the link to their description, settings and manager, and the
 * path by which a callback is reached. _onInitGesture() has to run first, since until then there
 * is no description and the notify methods call nothing. After that each notification sets the
 * state on the one reused event and calls the matching callback.
 */
#include "gestures/gestures/GestureRecognizerPlugin.hpp"

#include "gestures/GestureManager.hpp"
#include "gestures/data/Gesture.hpp"
#include "gestures/utils/GestureConfigKey.hpp"
#include "gestures/utils/GestureState.hpp"

namespace bramble {

GestureRecognizerPlugin::GestureRecognizerPlugin(std::string type, int priority,
                                                 bool requireGestureRecognizerToFail, bool continuous,
                                                 int numTouchesRequired)
    : _gestureType(std::move(type)), _priority(priority), _numTouchesRequired(numTouchesRequired),
      _continuous(continuous), _requireGestureRecognizerToFail(requireGestureRecognizerToFail)
{
    // Gives the notify methods an event to write to even before _onInitGesture() replaces it with
    // one that carries the manager.
    _result = std::make_unique<GestureEvent>(GestureEvent::GESTURE, nullptr, "");
}

GestureRecognizerPlugin::~GestureRecognizerPlugin() = default;

void GestureRecognizerPlugin::activate(const std::vector<Factory>& recognizerClasses)
{
    for (const Factory& factory : recognizerClasses) {
        if (!factory)
            continue;
        // The type is known only to an instance, so one is built, asked and thrown away. A later
        // class reporting the same type replaces the earlier one in the table.
        auto sample = factory();
        if (sample)
            GestureManager::gesturePlugins()[sample->gestureType()] = factory;
    }
}

bool GestureRecognizerPlugin::_onInitGesture(std::shared_ptr<Gesture> callBack, const GestureConfig* config,
                                             GestureManager* manager)
{
    _callBack = std::move(callBack);
    _config = config ? *config : GestureConfig{};
    _g = manager;
    // The settings were copied just above, so changing the description's config afterwards does
    // not reach this recogniser. An entry of another kind is ignored.
    if (auto at = _config.find(GestureConfigKey::SHOULD_RECEIVE_TOUCH); at != _config.end())
        if (auto* predicate = std::get_if<std::function<bool()>>(&at->second))
            _shouldReceiveTouch = *predicate;
    _result = std::make_unique<GestureEvent>(GestureEvent::GESTURE, manager, "");
    return true;
}

void GestureRecognizerPlugin::call(const GestureCallback& callback, const char* state)
{
    // Without a callback the event keeps its former state. With one, the call comes last, and
    // nothing of this object is touched after it.
    if (!callback)
        return;
    _result->state = state;
    callback(*_result);
}

void GestureRecognizerPlugin::executeGesturRecognizedCallback()
{
    if (_callBack)
        call(_callBack->recognized, GestureState::RECOGNIZED);
}

bool GestureRecognizerPlugin::checkGesture(const TouchList&)
{
    return false;
}

bool GestureRecognizerPlugin::updateValue(const TouchList&)
{
    // The default never ends a continuous gesture; a recogniser that can finish has to override
    // this.
    return true;
}

void GestureRecognizerPlugin::notifyPossible(bool possible)
{
    // Stored in both places: the recogniser's own flag answers possible(), and the event's copy is
    // what the callback sees.
    _possible = possible;
    _result->possible = possible;
    if (_callBack)
        call(_callBack->possible, GestureState::POSSIBLE);
}

void GestureRecognizerPlugin::notifyBegan()
{
    if (_callBack)
        call(_callBack->began, GestureState::BEGAN);
}

void GestureRecognizerPlugin::notifyChanged()
{
    if (_callBack)
        call(_callBack->changed, GestureState::CHANGED);
}

void GestureRecognizerPlugin::notifyEnded()
{
    if (_callBack)
        call(_callBack->ended, GestureState::ENDED);
}

bool GestureRecognizerPlugin::hasBeganCallback() const
{
    return _callBack && _callBack->began;
}

platform::display::DisplayObject* GestureRecognizerPlugin::target() const
{
    // Null before initialisation as well as once the target has gone, so callers have to test it
    // each time.
    return _g ? _g->target() : nullptr;
}

const double* GestureRecognizerPlugin::configNumber(std::string_view key) const
{
    auto at = _config.find(key);
    // Null stands for an absent key and for a value of another kind alike, so a flag stored under
    // a number's key reads as not set. The pointer leads into _config and holds until that is
    // replaced.
    return at == _config.end() ? nullptr : std::get_if<double>(&at->second);
}

const bool* GestureRecognizerPlugin::configFlag(std::string_view key) const
{
    auto at = _config.find(key);
    return at == _config.end() ? nullptr : std::get_if<bool>(&at->second);
}

} // namespace bramble
