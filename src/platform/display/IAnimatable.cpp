#include "platform/display/IAnimatable.hpp"

#include "platform/display/Juggler.hpp"

namespace platform::display {

IAnimatable::~IAnimatable()
{
    // A juggler holds its animatables by shared pointer, so it has already let go when this runs.
}

const Lifetime::Ref& IAnimatable::owner() const
{
    static const Lifetime::Ref none;
    return none;
}

void IAnimatable::removeFromJuggler()
{
    if (_juggler)
        _juggler->remove(this);
}

} // namespace platform::display
