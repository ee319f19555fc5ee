#pragma once

#include "platform/core/Value.hpp"

#include <memory>
#include <optional>
#include <string>

namespace bramble {

// An open-graph story for the SDK's own share dialog. The game posts its stories through the
// cloud service instead; only the manager's direct share keeps one of these.
class VOFacebookOG {
public:
    using Text = std::optional<std::string>;

    explicit VOFacebookOG(Text actionType = std::nullopt, platform::Value graphObject = nullptr,
                          Text previewProperty = std::nullopt, platform::Value clientState = nullptr);

    std::shared_ptr<VOFacebookOG> clone() const { return std::make_shared<VOFacebookOG>(*this); }

    // Each field that is set under its own name, and always "frictionless" "1".
    platform::Value parameters() const;

    const Text& actionType() const { return _actionType; }
    void setActionType(Text actionType) { _actionType = std::move(actionType); }
    // Null when none.
    const platform::Value& graphObject() const { return _graphObject; }
    void setGraphObject(platform::Value graphObject) { _graphObject = std::move(graphObject); }
    const Text& previewProperty() const { return _previewProperty; }
    void setPreviewProperty(Text previewProperty) { _previewProperty = std::move(previewProperty); }
    // Null when none.
    const platform::Value& clientState() const { return _clientState; }
    void setClientState(platform::Value clientState) { _clientState = std::move(clientState); }

private:
    Text _actionType;
    platform::Value _graphObject;
    Text _previewProperty;
    platform::Value _clientState;
};

} // namespace bramble
