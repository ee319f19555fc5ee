#pragma once

#include "platform/audio/SoundArchive.hpp"

#include <map>
#include <memory>
#include <string>

namespace bramble {

// The libraries loaded in this run, by the address their loader was given, so that an address
// is fetched once. Entries are never removed during a run.
class SWFManager {
public:
    // A loaded library's root object: its named sounds. Data only, never code.
    using Library = std::shared_ptr<const platform::audio::SoundArchive>;

    SWFManager() = delete;

    static inline std::map<std::string, Library, std::less<>> SWF;

    // Forgets every library (tests).
    static void reset() { SWF.clear(); }
};

} // namespace bramble
