#pragma once

#include "platform/mvc/Command.hpp"

namespace bramble {

// Start-up step: authenticates with the cloud service. Success and failure continue alike (the
// game then runs on the local save), and the step hands on once.
class CmdVerifyCloud : public platform::mvc::Command {
public:
    void execute() override;

private:
    void handOn();

    bool _handedOn = false;
};

} // namespace bramble
