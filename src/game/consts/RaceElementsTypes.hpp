#pragma once

namespace bramble {

// Kinds of decor element; each scenery layer places its elements by kind.
class RaceElementsTypes {
public:
    static constexpr const char* CLOUD = "cloud";
    static constexpr const char* SMALL_DECOR = "smallDecor";
    static constexpr const char* AD = "ad";
    static constexpr const char* BIG_DECOR = "bigDecor";
    static constexpr const char* BUSH = "bush";
    static constexpr const char* START_POINT = "startPoint";
    static constexpr const char* END_POINT = "endPoint";
    static constexpr const char* TREE = "tree";
};

} // namespace bramble
