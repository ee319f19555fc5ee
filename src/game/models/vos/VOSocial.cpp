/*
 * Makes deep copies of the record, a null member staying null, with copy assignment built on the
 * copy constructor.
 */
#include "models/vos/VOSocial.hpp"

namespace bramble {

VOSocial::VOSocial(const VOSocial& other)
    : VOBase(other), _facebookShare(other._facebookShare ? other._facebookShare->cloneShare() : nullptr),
      _facebookInvite(other._facebookInvite ? other._facebookInvite->clone() : nullptr),
      _facebookRequest(other._facebookRequest ? other._facebookRequest->clone() : nullptr)
{
}

VOSocial& VOSocial::operator=(const VOSocial& other)
{
    if (this != &other) {
        // The copy is complete before anything here changes, and std::move selects the move
        // assignment, so this does not call itself again.
        VOSocial copy(other);
        *this = std::move(copy);
    }
    return *this;
}

} // namespace bramble
