#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

#include <functional>
#include <memory>
#include <string>

namespace bramble {

// The connect pop-up's request: a prompt to link the game to the social network before a feature
// that needs it. callback1 runs after the connect button closed the pop-up (the caller's login);
// callback2, when set, after the close button did. button2 travels along unshown: the close
// button stands for the refusal.
class DataBuilderPushConnect : public IDataBuilder {
public:
    std::string title;
    std::string message;
    std::string button1;
    std::string button2;
    std::function<void()> callback1;
    std::function<void()> callback2;

    // The prompt to link the game to the social network, in the game's texts.
    static std::shared_ptr<DataBuilderPushConnect> socialConnect(std::function<void()> onConnect,
                                                                 std::function<void()> onRefuse = nullptr);
};

} // namespace bramble
