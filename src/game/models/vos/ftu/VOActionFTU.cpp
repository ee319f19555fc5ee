/*
 * Turns a tutorial action into a plain keyed value and back. The two methods name the same keys,
 * and that match is what lets a value written by one be read by the other. The focus link is in
 * neither, since it means nothing outside the running tutorial.
 */
#include "models/vos/ftu/VOActionFTU.hpp"

namespace bramble {

// A new attribute needs a line here and one in setObject(); cloning picks it up by itself through
// the copy constructor.
platform::Value VOActionFTU::getObject() const
{
    return platform::Value::object({{"id", _id},
                                    {"trackId", _trackId},
                                    {"type", _type},
                                    {"onView", _onView},
                                    {"onPopup", _onPopup},
                                    {"delay", _delay},
                                    {"nextActionId", _nextActionId},
                                    {"persoId", _persoId},
                                    {"dialogId", _dialogId},
                                    {"buttonView", _buttonView},
                                    {"buttonId", _buttonId},
                                    {"buttonDirection", _buttonDirection},
                                    {"conditionNextActionId", _conditionNextActionId},
                                    {"raceId", _raceId},
                                    {"playerId", _playerId},
                                    {"redirectView", _redirectView}});
}

void VOActionFTU::setObject(const platform::Value& value)
{
    // Keys that are absent leave the member as it was: on a fresh action without "nextActionId"
    // the id stays -1, while a reused record keeps its earlier value.
    fill(value, "id", _id);
    fill(value, "trackId", _trackId);
    fill(value, "type", _type);
    fill(value, "onView", _onView);
    fill(value, "onPopup", _onPopup);
    fill(value, "delay", _delay);
    fill(value, "nextActionId", _nextActionId);
    fill(value, "persoId", _persoId);
    fill(value, "dialogId", _dialogId);
    fill(value, "buttonView", _buttonView);
    fill(value, "buttonId", _buttonId);
    fill(value, "buttonDirection", _buttonDirection);
    fill(value, "conditionNextActionId", _conditionNextActionId);
    fill(value, "raceId", _raceId);
    fill(value, "playerId", _playerId);
    fill(value, "redirectView", _redirectView);
}

} // namespace bramble
