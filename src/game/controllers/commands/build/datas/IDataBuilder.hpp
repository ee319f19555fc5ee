#pragma once

namespace bramble {

// Marker of the data record a screen-building command hands to its screen, so the screen stack
// can carry the records of every screen through one type.
class IDataBuilder {
public:
    virtual ~IDataBuilder() = default;
};

} // namespace bramble
