#pragma once

#include "fw/tools/security/SecureVariable.hpp"
#include "models/vos/VOBase.hpp"
#include "models/vos/VOPlayer.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bramble {

// A race of the races file: where and against whom it runs, what it costs and pays, and how
// often the player won, lost and drew it. Only the id and the three counters are stored.
class VORace : public VOBase {
public:
    // "id", "win", "lose" and "draw".
    platform::Value getObject() const override;
    // Reads each catalogue key and counter that is present and not null (never the experience
    // rewards); a present "opponent" makes a new opponent filled from it. Applied over a race
    // filled from the file, so absent keys keep their values.
    void setObject(const platform::Value& value) override;
    // Every field; the opponent is cloned too.
    std::shared_ptr<IVOBase> clone() const override { return cloneAsVORace(); }
    std::shared_ptr<VORace> cloneAsVORace() const;

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    std::int32_t world() const { return _world; }
    void setWorld(std::int32_t world) { _world = world; }
    std::int32_t trackId() const { return _trackId; }
    void setTrackId(std::int32_t id) { _trackId = id; }
    // "ranked", "free" or "ftu".
    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    const std::string& difficultyType() const { return _difficultyType; }
    void setDifficultyType(std::string type) { _difficultyType = std::move(type); }
    // The target of the agility round; 0 scores it head to head.
    std::int32_t difficulty() const { return _difficulty; }
    void setDifficulty(std::int32_t difficulty) { _difficulty = difficulty; }
    std::int32_t opponentId() const { return _opponentId; }
    void setOpponentId(std::int32_t id) { _opponentId = id; }

    // Guarded amounts: a value set below 0 reads back as 0.
    std::int32_t rewardSoftWinner() const { return _rewardSoftWinner.get(); }
    void setRewardSoftWinner(std::int32_t v) { _rewardSoftWinner.set(v); }
    std::int32_t rewardHardWinner() const { return _rewardHardWinner.get(); }
    void setRewardHardWinner(std::int32_t v) { _rewardHardWinner.set(v); }
    std::int32_t rewardSoftLoser() const { return _rewardSoftLoser.get(); }
    void setRewardSoftLoser(std::int32_t v) { _rewardSoftLoser.set(v); }
    std::int32_t rewardHardLoser() const { return _rewardHardLoser.get(); }
    void setRewardHardLoser(std::int32_t v) { _rewardHardLoser.set(v); }
    std::int32_t rewardXPLoser() const { return _rewardXPLoser.get(); }
    void setRewardXPLoser(std::int32_t v) { _rewardXPLoser.set(v); }
    std::int32_t rewardXPWinner() const { return _rewardXPWinner.get(); }
    void setRewardXPWinner(std::int32_t v) { _rewardXPWinner.set(v); }
    std::int32_t ticketCost() const { return _ticketCost.get(); }
    void setTicketCost(std::int32_t v) { _ticketCost.set(v); }
    std::int32_t win() const { return _win.get(); }
    void setWin(std::int32_t v) { _win.set(v); }
    std::int32_t lose() const { return _lose.get(); }
    void setLose(std::int32_t v) { _lose.set(v); }
    std::int32_t draw() const { return _draw.get(); }
    void setDraw(std::int32_t v) { _draw.set(v); }

    // The computer opponent; null when the races file names no known player.
    const std::shared_ptr<VOPlayer>& opponent() const { return _opponent; }
    void setOpponent(std::shared_ptr<VOPlayer> opponent) { _opponent = std::move(opponent); }

private:
    std::int32_t _id = 0;
    std::int32_t _world = 0;
    std::int32_t _trackId = 0;
    std::string _type;
    std::string _difficultyType;
    std::int32_t _difficulty = 0;
    std::int32_t _opponentId = 0;
    SecureVariable _rewardSoftWinner;
    SecureVariable _rewardHardWinner;
    SecureVariable _rewardSoftLoser;
    SecureVariable _rewardHardLoser;
    SecureVariable _rewardXPLoser;
    SecureVariable _rewardXPWinner;
    SecureVariable _ticketCost;
    SecureVariable _win;
    SecureVariable _lose;
    SecureVariable _draw;
    std::shared_ptr<VOPlayer> _opponent;
};

} // namespace bramble
