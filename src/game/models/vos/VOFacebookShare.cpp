/*
 * Passes the link story's texts, picture, client state and dialog flag to the base class and keeps
 * only the explicit flag here. The inherited parameters() knows nothing of that flag, the action
 * or the object.
 */
#include "models/vos/VOFacebookShare.hpp"

namespace bramble {

VOFacebookShare::VOFacebookShare(bool isExplicit, Text link, Text name, Text caption, Text title,
                                 Text description, Text pictureUrl, platform::Value clientState,
                                 bool webDialog)
    : VOFacebookShareLink(std::move(link), std::move(name), std::move(caption), std::move(title),
                          std::move(description), std::move(pictureUrl), std::move(clientState), webDialog),
      _explicit(isExplicit)
{
}

} // namespace bramble
