#pragma once

namespace bramble {

// Display modes of the animals view.
class ViewSheepModesList {
public:
    static constexpr const char* ALL = "all";
    static constexpr const char* ONE = "one";
    static constexpr const char* NONE = "none";
    // The selected animal alone, with the ring turned by 10 degrees.
    static constexpr const char* PODIUM = "podium";
};

} // namespace bramble
