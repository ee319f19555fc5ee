#pragma once

#include "vantel/view/ViewClass.hpp"

namespace bramble {

// Marker for a part of a screen that opens and closes like a screen (the garage's item strip).
// It is only ever sent as the class of a show or hide request: the screen stack ignores it and
// the header, footer and owning screen react to it. Nothing can be created from it.
class IViewPart {
public:
    virtual ~IViewPart() = default;

    static const ViewClass& viewClass()
    {
        static const ViewClass marker("IViewPart");
        return marker;
    }
};

} // namespace bramble
