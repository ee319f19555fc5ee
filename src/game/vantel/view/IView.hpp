#pragma once

#include "platform/core/ListenerHandle.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bramble {

class IDataBuilder;

// What the screen stack and the mediators drive a screen through.
class IView {
public:
    using SignalListener = std::function<void(const std::string& type, const std::any& data)>;
    // A subscription; 0 stands for none.
    using SignalId = std::uint64_t;

    virtual ~IView() = default;

    // Builds the content: layout and widgets.
    virtual void registerView() = 0;
    // Tears the screen down and releases what it loaded.
    virtual void remove() = 0;
    // Transitions: "none", "LeftToRight", "RightToLeft", "SHOW", "HIDE", "BACK", "CLOSE".
    virtual void show(const std::string& transition = "none") = 0;
    virtual void hide(const std::string& transition = "none") = 0;
    virtual void update(std::shared_ptr<IDataBuilder> record) = 0;
    virtual SignalId addSignal(SignalListener listener) = 0;
    virtual SignalId removeSignal(SignalId listener) = 0;
    // Subscribes for as long as the handle lives; the handle may outlive the screen. Empty once
    // the screen is destroyed.
    [[nodiscard]] virtual platform::ListenerHandle listenSignal(SignalListener listener) = 0;
    virtual void dispatchSignal(const std::string& type, const std::any& data = {}) = 0;
};

} // namespace bramble
