/*
 * Recognises the two ticket request types by exact comparison, so an empty type is not valid.
 */
#include "models/vos/VOInboxRequest.hpp"

namespace bramble {

bool VOInboxRequest::validType() const
{
    return _type == "askforticket" || _type == "sendticket";
}

} // namespace bramble
