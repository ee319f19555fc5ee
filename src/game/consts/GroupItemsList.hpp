#pragma once

namespace bramble {

// Item groups. SHOULDER is no item group: it names the shoulder pieces that a body item shows.
class GroupItemsList {
public:
    static constexpr const char* HEAD = "head";
    static constexpr const char* FOOT = "foot";
    static constexpr const char* BODY = "body";
    static constexpr const char* BACK = "back";
    static constexpr const char* SHOULDER = "shoulder";
};

} // namespace bramble
