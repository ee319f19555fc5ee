#pragma once

#include "platform/mvc/Command.hpp"

namespace bramble {

// Start-up step: the connection event (web, desktop) or the phone's start listener; then the
// social network and the store. It hands on from the store's completion (or its cancel) only,
// and only once.
class CmdInitAne : public platform::mvc::Command {
public:
    void execute() override;

    // The phone's start listener and notification handler, registered once per run (tests).
    static void resetListeners();

private:
    void listenOnMobile();
    void handOn();

    bool _handedOn = false;
};

} // namespace bramble
