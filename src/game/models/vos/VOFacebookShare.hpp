#pragma once

#include "models/vos/VOFacebookShareLink.hpp"

#include <memory>
#include <optional>
#include <string>

namespace bramble {

// An open-graph story the cloud service posts for the player: an action name applied to an
// object name, with the link story's texts and picture. Explicit when the player asked for it.
class VOFacebookShare : public VOFacebookShareLink {
public:
    // The action and object start unset; the game sets them after construction.
    explicit VOFacebookShare(bool isExplicit = true, Text link = std::nullopt, Text name = std::nullopt,
                             Text caption = std::nullopt, Text title = std::nullopt,
                             Text description = std::nullopt, Text pictureUrl = std::nullopt,
                             platform::Value clientState = nullptr, bool webDialog = false);

    std::shared_ptr<VOFacebookShareLink> clone() const override { return cloneShare(); }
    std::shared_ptr<VOFacebookShare> cloneShare() const { return std::make_shared<VOFacebookShare>(*this); }

    // The record's "explicit" flag, a keyword in C++.
    bool isExplicit() const { return _explicit; }
    void setExplicit(bool isExplicit) { _explicit = isExplicit; }
    // "win", "reach", "unlock", "askfor", "customise", "use" or "send".
    const Text& action_type() const { return _action_type; }
    void setAction_type(Text action) { _action_type = std::move(action); }
    // The object's name ("race", "ticket", ...), not a numeric id.
    const Text& object_id() const { return _object_id; }
    void setObject_id(Text object) { _object_id = std::move(object); }

private:
    bool _explicit;
    Text _action_type;
    Text _object_id;
};

} // namespace bramble
