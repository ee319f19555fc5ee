#pragma once

#include "platform/core/Value.hpp"

#include <memory>
#include <optional>
#include <string>

namespace bramble {

// A request or invitation for the social network's request dialog. Texts left unset are left
// out of the dialog's parameters; an empty text is a value like any other ("to" = "" presets no
// recipient).
class VOFacebookInvite {
public:
    using Text = std::optional<std::string>;

    explicit VOFacebookInvite(Text title = std::nullopt, Text message = std::nullopt, Text to = std::nullopt,
                              platform::Value data = nullptr, Text filters = std::nullopt,
                              Text action_type = std::nullopt, Text object_id = std::nullopt,
                              Text object_type = std::nullopt);

    std::shared_ptr<VOFacebookInvite> clone() const { return std::make_shared<VOFacebookInvite>(*this); }

    // Each field that is set under its own name, and always "frictionless" "1".
    platform::Value getParameters() const;

    const Text& title() const { return _title; }
    void setTitle(Text title) { _title = std::move(title); }
    const Text& message() const { return _message; }
    void setMessage(Text message) { _message = std::move(message); }
    // Recipients' social ids joined by ",".
    const Text& to() const { return _to; }
    void setTo(Text to) { _to = std::move(to); }
    // Null when none.
    const platform::Value& data() const { return _data; }
    void setData(platform::Value data) { _data = std::move(data); }
    const Text& filters() const { return _filters; }
    void setFilters(Text filters) { _filters = std::move(filters); }
    // "askfor" or "send".
    const Text& action_type() const { return _action_type; }
    void setAction_type(Text action) { _action_type = std::move(action); }
    // The game's object id on the social network.
    const Text& object_id() const { return _object_id; }
    void setObject_id(Text id) { _object_id = std::move(id); }
    // "ticket" or "sponsorship".
    const Text& object_type() const { return _object_type; }
    void setObject_type(Text type) { _object_type = std::move(type); }

private:
    Text _title;
    Text _message;
    Text _to;
    platform::Value _data;
    Text _filters;
    Text _action_type;
    Text _object_id;
    Text _object_type;
};

} // namespace bramble
