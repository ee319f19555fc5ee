#pragma once

#include "gestures/data/GestureConfig.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace bramble {

class GestureEvent;

using GestureCallback = std::function<void(GestureEvent&)>;

// A gesture description: the caller's callbacks and settings for one recogniser. The manager
// looks a dependency up by the type of the description it names, so a description that
// another one requires to fail must carry its type.
class Gesture {
public:
    using PropValue =
        std::variant<std::nullptr_t, std::string, GestureCallback, std::shared_ptr<Gesture>, GestureConfig>;

    explicit Gesture(std::string type = "") : type(std::move(type)) {}
    virtual ~Gesture() = default;

    // Sets a member by its name ("type", "config", "requireGestureToFail" or a callback's
    // name); null clears it. A name or a value of the wrong kind is a warning and changes nothing.
    Gesture& prop(std::string_view name, PropValue value);
    Gesture& onRecognized(GestureCallback callback);
    Gesture& onPossible(GestureCallback callback);
    Gesture& onFailed(GestureCallback callback);
    Gesture& onBegan(GestureCallback callback);
    Gesture& onChanged(GestureCallback callback);
    Gesture& onEnded(GestureCallback callback);
    Gesture& onCancelled(GestureCallback callback);
    // Stored under "shouldReceiveTouch".
    Gesture& gestureRecognizerShouldReceiveTouch(std::function<bool()> predicate);
    Gesture& requireGestureRecognizerToFail(std::shared_ptr<Gesture> description);
    // Stores the value under the key, null included.
    Gesture& setConfig(const std::string& key, GestureConfigValue value);

    std::string type;
    GestureConfig config;
    std::shared_ptr<Gesture> requireGestureToFail;
    GestureCallback recognized;
    GestureCallback possible;
    // Never called: no recogniser reports failure or cancellation to its description.
    GestureCallback failed;
    GestureCallback began;
    GestureCallback changed;
    GestureCallback ended;
    GestureCallback cancelled;

private:
    GestureCallback* callbackNamed(std::string_view name);
};

} // namespace bramble
