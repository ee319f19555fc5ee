#pragma once

#include "models/vos/VOBase.hpp"
#include "models/vos/ftu/VOActionFTU.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace bramble {

// One tutorial chapter: its actions in script order, whether it is finished, and the cursor on
// the action being played. Only the id and the finished flag are stored; the cursor lives in
// memory and starts on a copy of the first action.
class VOFTU : public VOBase {
public:
    using ActionList = std::vector<std::shared_ptr<VOActionFTU>>;

    VOFTU() = default;
    // A copy owns copies of the actions but shares the source's cursor record, which the source
    // first gets if it had none.
    VOFTU(const VOFTU& other);
    VOFTU& operator=(const VOFTU& other);
    VOFTU(VOFTU&&) noexcept = default;
    VOFTU& operator=(VOFTU&&) noexcept = default;

    // "id" and "finished" (a boolean).
    platform::Value getObject() const override;
    // Reads "id", "actions" (a list of action plain forms) and "finished" when present; finished
    // is true exactly when the value's integer conversion is 1.
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return cloneFTU(); }
    std::shared_ptr<VOFTU> cloneFTU() const { return std::make_shared<VOFTU>(*this); }

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    bool finished() const { return _finished; }
    void setFinished(bool finished) { _finished = finished; }
    const ActionList& actions() const { return _actions; }
    void setActions(ActionList actions) { _actions = std::move(actions); }

    // The cursor; when there is none and the chapter has actions, it first becomes a copy of the
    // first action.
    std::shared_ptr<VOActionFTU> getCurrentAction() const;
    void setCurrentAction(std::shared_ptr<VOActionFTU> action) { _currentAction = std::move(action); }
    // Moves the cursor to the action named by its next id (its condition's next id when the
    // condition failed) and returns it; null, with no cursor left, when no action has that id.
    // Null without a move when there is no cursor.
    std::shared_ptr<VOActionFTU> nextCurrentAction(bool conditionIsOK = true);

    // The last action of the list with that id, or null.
    std::shared_ptr<VOActionFTU> getActionById(std::int32_t id) const;
    // Puts the given record in the place of the last action with its id; nothing when none has it.
    void updateAction(std::shared_ptr<VOActionFTU> action);
    ActionList getClonedActions() const;

private:
    std::int32_t _id = 0;
    ActionList _actions;
    bool _finished = false;
    // Set on first read, so a const chapter can still hand out its starting action.
    mutable std::shared_ptr<VOActionFTU> _currentAction;
};

} // namespace bramble
