/*
 * Builds the share dialog's parameter object from four optional parts, two texts and two free-form
 * values, anew at each call.
 */
#include "models/vos/VOFacebookOG.hpp"

namespace bramble {

VOFacebookOG::VOFacebookOG(Text actionType, platform::Value graphObject, Text previewProperty,
                           platform::Value clientState)
    : _actionType(std::move(actionType)), _graphObject(std::move(graphObject)),
      _previewProperty(std::move(previewProperty)), _clientState(std::move(clientState))
{
}

platform::Value VOFacebookOG::parameters() const
{
    platform::Value plain = platform::Value::object();
    if (_actionType)
        plain.set("actionType", *_actionType);
    // For the two free-form values null stands for "unset", where the texts use nullopt. The key
    // is then missing altogether instead of being present with a null.
    if (!_graphObject.isNullish())
        plain.set("graphObject", _graphObject);
    if (_previewProperty)
        plain.set("previewProperty", *_previewProperty);
    if (!_clientState.isNullish())
        plain.set("clientState", _clientState);
    plain.set("frictionless", "1");
    return plain;
}

} // namespace bramble
