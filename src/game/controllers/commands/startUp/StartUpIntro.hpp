#pragma once

#include <utility>

namespace bramble {

// Two requests put up the intro screen: the start-up chain's, once, and every soft reboot's,
// one second after the reboot cleared the screens. When the saved game's login at start-up
// ends in a reboot, the chain still makes its request (the loading branch must start and the
// intro's Play waits for it), so that one reboot must leave its own request out.
class StartUpIntro {
public:
    StartUpIntro() = delete;

    // The saved-game step, going on because a reboot came instead of the login's answer: the
    // chain's intro request stands in for that reboot's.
    static void coverReboot() { _rebootCovered = true; }
    // The reboot, right before it would ask for the intro: true, once, when the chain's request
    // stands in for it; it then sends none.
    static bool takeRebootCovered() { return std::exchange(_rebootCovered, false); }
    static bool rebootCovered() { return _rebootCovered; }

    // Tests.
    static void reset() { _rebootCovered = false; }

private:
    static inline bool _rebootCovered = false;
};

} // namespace bramble
