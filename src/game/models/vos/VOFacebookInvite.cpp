/*
 * Turns an invitation's optional fields into the parameter object of the request dialog. The
 * constructor takes the fields over by move, and getParameters builds a new object from their
 * current values at each call.
 */
#include "models/vos/VOFacebookInvite.hpp"

namespace bramble {

VOFacebookInvite::VOFacebookInvite(Text title, Text message, Text to, platform::Value data, Text filters,
                                   Text action_type, Text object_id, Text object_type)
    : _title(std::move(title)), _message(std::move(message)), _to(std::move(to)), _data(std::move(data)),
      _filters(std::move(filters)), _action_type(std::move(action_type)), _object_id(std::move(object_id)),
      _object_type(std::move(object_type))
{
}

platform::Value VOFacebookInvite::getParameters() const
{
    platform::Value parameters = platform::Value::object();
    auto put = [&](const char* key, const Text& text) {
        if (text)
            parameters.set(key, *text);
    };
    put("title", _title);
    put("message", _message);
    put("to", _to);
    if (!_data.isNullish())
        parameters.set("data", _data);
    put("filters", _filters);
    put("action_type", _action_type);
    put("object_id", _object_id);
    put("object_type", _object_type);
    // Set whatever the fields hold, and as a text rather than a number, so an invitation with
    // nothing set still gives an object with this one key.
    parameters.set("frictionless", "1");
    return parameters;
}

} // namespace bramble
