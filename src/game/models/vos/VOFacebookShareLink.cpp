/*
 * Stores a link story and turns it into a plain object holding only its set fields, built anew at
 * each call.
 */
#include "models/vos/VOFacebookShareLink.hpp"

namespace bramble {

VOFacebookShareLink::VOFacebookShareLink(Text link, Text name, Text caption, Text title, Text description,
                                         Text pictureUrl, platform::Value clientState, bool webDialog)
    : _link(std::move(link)), _name(std::move(name)), _caption(std::move(caption)), _title(std::move(title)),
      _description(std::move(description)), _pictureUrl(std::move(pictureUrl)),
      _clientState(std::move(clientState)), _webDialog(webDialog)
{
}

// Not virtual, so a derived story gives the same keys through it. A story with nothing set gives
// an empty object, not null.
platform::Value VOFacebookShareLink::parameters() const
{
    platform::Value plain = platform::Value::object();
    auto put = [&](const char* key, const Text& text) {
        if (text)
            plain.set(key, *text);
    };
    put("link", _link);
    put("name", _name);
    put("caption", _caption);
    put("title", _title);
    put("description", _description);
    put("pictureUrl", _pictureUrl);
    // A null state counts as unset, as nullopt does for the texts.
    if (!_clientState.isNullish())
        plain.set("clientState", _clientState);
    return plain;
}

} // namespace bramble
