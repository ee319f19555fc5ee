#pragma once

namespace bramble {

// The race scenery layers, from the front: foreground, the running animals, ground, bushes,
// decor, background, sky.
class RaceLayers {
public:
    static constexpr const char* FOREGROUND = "foreground";
    static constexpr const char* SHEEPS = "sheeps";
    static constexpr const char* GROUND = "ground";
    static constexpr const char* BUSH = "bush";
    static constexpr const char* DECOR = "decor";
    static constexpr const char* BACKGROUND = "background";
    static constexpr const char* SKY = "sky";
};

} // namespace bramble
