#pragma once

#include "models/vos/VOBase.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bramble {

class IFocusButton;

// One step of a tutorial chapter: a speech bubble, a button to press, a scripted race, a change
// of screen or the chapter's save point. The sixteen attributes of the script make up the plain
// form; the link to the button a focus action lifted lives only while the tutorial runs.
class VOActionFTU : public VOBase {
public:
    // The sixteen attributes under their own names.
    platform::Value getObject() const override;
    // Sets each of the sixteen keys that is present and not null; the focus link is untouched.
    void setObject(const platform::Value& value) override;
    // Every attribute and the same focus link.
    std::shared_ptr<IVOBase> clone() const override { return cloneActionFTU(); }
    std::shared_ptr<VOActionFTU> cloneActionFTU() const { return std::make_shared<VOActionFTU>(*this); }

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    // -1 sends no analytics event when the action starts.
    std::int32_t trackId() const { return _trackId; }
    void setTrackId(std::int32_t id) { _trackId = id; }
    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    std::int32_t nextActionId() const { return _nextActionId; }
    void setNextActionId(std::int32_t id) { _nextActionId = id; }
    const std::string& onView() const { return _onView; }
    void setOnView(std::string view) { _onView = std::move(view); }
    const std::string& onPopup() const { return _onPopup; }
    void setOnPopup(std::string popup) { _onPopup = std::move(popup); }
    // Seconds.
    double delay() const { return _delay; }
    void setDelay(double seconds) { _delay = seconds; }
    const std::string& persoId() const { return _persoId; }
    void setPersoId(std::string id) { _persoId = std::move(id); }
    const std::string& dialogId() const { return _dialogId; }
    void setDialogId(std::string id) { _dialogId = std::move(id); }
    const std::string& buttonView() const { return _buttonView; }
    void setButtonView(std::string view) { _buttonView = std::move(view); }
    const std::string& buttonId() const { return _buttonId; }
    void setButtonId(std::string id) { _buttonId = std::move(id); }
    const std::string& buttonDirection() const { return _buttonDirection; }
    void setButtonDirection(std::string direction) { _buttonDirection = std::move(direction); }
    std::int32_t conditionNextActionId() const { return _conditionNextActionId; }
    void setConditionNextActionId(std::int32_t id) { _conditionNextActionId = id; }
    std::int32_t raceId() const { return _raceId; }
    void setRaceId(std::int32_t id) { _raceId = id; }
    std::int32_t playerId() const { return _playerId; }
    void setPlayerId(std::int32_t id) { _playerId = id; }
    const std::string& redirectView() const { return _redirectView; }
    void setRedirectView(std::string view) { _redirectView = std::move(view); }

    // The button lifted for this action, or null. Held weakly: the screen owns its buttons, and
    // a screen that goes away takes its button with it.
    std::shared_ptr<IFocusButton> getFocusButton() const { return _focusButton.lock(); }
    void setFocusButton(std::shared_ptr<IFocusButton> button) { _focusButton = std::move(button); }

private:
    std::int32_t _id = 0;
    std::int32_t _trackId = -1;
    std::string _type;
    std::int32_t _nextActionId = -1;
    std::string _onView;
    std::string _onPopup;
    double _delay = 0;
    std::string _persoId;
    std::string _dialogId;
    std::string _buttonView;
    std::string _buttonId;
    std::string _buttonDirection;
    std::int32_t _conditionNextActionId = -1;
    std::int32_t _raceId = -1;
    std::int32_t _playerId = -1;
    std::string _redirectView;
    std::weak_ptr<IFocusButton> _focusButton;
};

} // namespace bramble
