#pragma once

#include "platform/mvc/Command.hpp"

#include <string>
#include <vector>

namespace bramble {

// Start-up step: declares the sounds of the main configuration, preloads the few wanted before
// the first screen, fills their channels and applies the stored mute switches. Sound libraries
// go on loading after the step; one that fails leaves its sounds silent.
class CmdLoadSounds : public platform::mvc::Command {
public:
    // The store's keys of the two channels' switches: "1" plays, anything else mutes.
    static constexpr const char* KEY_FX = "fx";
    static constexpr const char* KEY_MUSIC = "music";

    void execute() override;

    // The addresses of the libraries that the step loads, as their loads ask for them, from the
    // main configuration: known as soon as it is, so that they can be read ahead.
    static std::vector<std::string> preloadedLibraryAddresses();

private:
    void fillChannels();
    static void applyStoredMute(const char* key, const char* channel);
    void handOn();

    bool _handedOn = false;
};

} // namespace bramble
