/*
 * Turns a race into plain values and back. Writing covers the id and three counters while reading
 * accepts the catalogue keys too, so saved counters can be laid over a race already filled.
 */
#include "models/vos/VORace.hpp"

#include "utils/test/hasObject.hpp"

namespace bramble {

namespace {

// Goes through set() because the amount sits in a SecureVariable; a missing or null key leaves it
// unchanged.
void fillGuarded(const platform::Value& plain, std::string_view key, SecureVariable& field)
{
    const platform::Value& v = plain.get(key);
    if (hasObject(v))
        field.set(v.toInt());
}

} // namespace

platform::Value VORace::getObject() const
{
    return platform::Value::object({{"id", _id}, {"win", win()}, {"lose", lose()}, {"draw", draw()}});
}

void VORace::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    fill(value, "world", _world);
    fill(value, "trackId", _trackId);
    fill(value, "type", _type);
    fill(value, "difficultyType", _difficultyType);
    fill(value, "difficulty", _difficulty);
    fill(value, "opponentId", _opponentId);
    fillGuarded(value, "rewardSoftWinner", _rewardSoftWinner);
    fillGuarded(value, "rewardHardWinner", _rewardHardWinner);
    fillGuarded(value, "rewardSoftLoser", _rewardSoftLoser);
    fillGuarded(value, "rewardHardLoser", _rewardHardLoser);
    fillGuarded(value, "ticketCost", _ticketCost);
    fillGuarded(value, "win", _win);
    fillGuarded(value, "lose", _lose);
    fillGuarded(value, "draw", _draw);
    const platform::Value& opponent = value.get("opponent");
    if (hasObject(opponent)) {
        // Starting from a new player means keys missing from the entry take VOPlayer's defaults,
        // not the previous opponent's values.
        _opponent = std::make_shared<VOPlayer>();
        _opponent->setObject(opponent);
    }
}

std::shared_ptr<VORace> VORace::cloneAsVORace() const
{
    // This copy still shares the opponent pointer, so without the clone below a change to one
    // race's opponent would show in both.
    auto copy = std::make_shared<VORace>(*this);
    if (_opponent)
        copy->_opponent = _opponent->clonePlayer();
    return copy;
}

} // namespace bramble
