#pragma once

#include "Synth.hpp"

#include <string>
#include <vector>

namespace soundsynth {

// A sound the configuration declares: its id, and the library (file name) that holds it.
struct SoundDeclaration {
    std::string id;
    std::string library;
};

struct SynthesisedSound {
    Synth synth;
    // Loudness of the finished sound, as a fraction of full scale.
    double peak = 0.8;
};

// How each of the game's sounds is made: short tunes for the music, small effects for the rest.
class SoundRecipes {
public:
    // The declarations as the game ships them, for a tree without its main configuration.
    static std::vector<SoundDeclaration> defaultSounds();

    static bool has(const std::string& id);
    // An id without a recipe gets a soft neutral blip, so a newly declared sound still plays.
    static SynthesisedSound make(const std::string& id);
};

} // namespace soundsynth
