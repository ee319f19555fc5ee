/*
 * Holds a tutorial chapter and walks a cursor through its actions. The cursor is created on first
 * read, then moved by looking up the next id in the action list. Searches by id run from the back,
 * so the last of several actions with one id wins for both lookup and update.
 */
#include "models/vos/ftu/VOFTU.hpp"

#include "utils/convert/arrayToVectorVOActionFTU.hpp"
#include "utils/test/hasObject.hpp"

namespace bramble {

VOFTU::VOFTU(const VOFTU& other)
    : VOBase(other), _id(other._id), _actions(other.getClonedActions()), _finished(other._finished),
      _currentAction(other.getCurrentAction())
{
}

VOFTU& VOFTU::operator=(const VOFTU& other)
{
    if (this != &other) {
        // The copy is built in full first, so a failure leaves this chapter unchanged; the rvalue
        // then selects the move assignment instead of calling this operator again.
        VOFTU copy(other);
        *this = std::move(copy);
    }
    return *this;
}

platform::Value VOFTU::getObject() const
{
    return platform::Value::object({{"id", _id}, {"finished", _finished}});
}

void VOFTU::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    // The form written by getObject() has no actions, so reading it back keeps the script already
    // loaded.
    if (hasObject(value.get("actions")))
        _actions = arrayToVectorVOActionFTU(value.get("actions"));
    fill(value, "finished", _finished);
}

std::shared_ptr<VOActionFTU> VOFTU::getCurrentAction() const
{
    // A cursor lost at the end of the script is set up again here, so the end shows only in the
    // null returned by nextCurrentAction().
    if (!_currentAction && !_actions.empty() && _actions.front())
        _currentAction = _actions.front()->cloneActionFTU();
    return _currentAction;
}

std::shared_ptr<VOActionFTU> VOFTU::nextCurrentAction(bool conditionIsOK)
{
    if (!_currentAction)
        return nullptr;
    const std::int32_t next =
        conditionIsOK ? _currentAction->nextActionId() : _currentAction->conditionNextActionId();
    // From here the cursor is the list's own record, not a copy as at the start, so changing it
    // changes the script.
    _currentAction = getActionById(next);
    return _currentAction;
}

std::shared_ptr<VOActionFTU> VOFTU::getActionById(std::int32_t id) const
{
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        if (*it && (*it)->id() == id)
            return *it;
    }
    return nullptr;
}

void VOFTU::updateAction(std::shared_ptr<VOActionFTU> action)
{
    if (!action)
        return;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        if (*it && (*it)->id() == action->id()) {
            *it = std::move(action);
            // Needed right after the move, which leaves action null for any further comparison.
            return;
        }
    }
}

VOFTU::ActionList VOFTU::getClonedActions() const
{
    ActionList copies;
    copies.reserve(_actions.size());
    for (const auto& action : _actions)
        copies.push_back(action ? action->cloneActionFTU() : nullptr);
    return copies;
}

} // namespace bramble
