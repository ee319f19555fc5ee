#pragma once

#include "platform/mvc/Command.hpp"

#include <cstdint>
#include <vector>

namespace bramble {

// Start-up step: the push service, the four welcome-back notifications and the badge, on a
// phone whose push service is supported; elsewhere it only settles that push is off. It never
// waits for the push token.
class CmdInitParse : public platform::mvc::Command {
public:
    struct WelcomeBack {
        int id;
        int days;
        int hour;
        const char* textKey;
        const char* utm;
    };
    static const std::vector<WelcomeBack>& welcomeBackPlan();

    // The moment, in whole Unix seconds, `days` calendar days after the local date of
    // `reference` at hour:00:00 local time.
    static std::int64_t localMoment(std::int64_t reference, int days, int hour);

    void execute() override;

    // The token and foreground listeners, registered once per run (tests).
    static void resetListeners();

private:
    void startPush();
    void planWelcomeBack();
};

} // namespace bramble
