#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"
#include "models/vos/ftu/VOFTU.hpp"

#include <memory>
#include <string_view>

namespace bramble {

// Base of the tutorial's commands: the chapter the overlay sent, and how a command that moved
// it hands it back.
class CmdFTUBase : public CmdVantelBase, public IPackaged {
public:
    std::string_view packageName() const override { return "controllers.commands.ftu"; }

protected:
    // The request's chapter; null without one.
    std::shared_ptr<VOFTU> requestedChapter() const;
    // The chapter's current action; null without a chapter or an action.
    static std::shared_ptr<VOActionFTU> currentActionOf(const std::shared_ptr<VOFTU>& chapter)
    {
        return chapter ? chapter->getCurrentAction() : nullptr;
    }
    // The chapter goes back into the model and a check hands the overlay its next step.
    void writeBack(const std::shared_ptr<VOFTU>& chapter);
    void check();
    // The cursor moves to the current action's next one first.
    void moveOn(const std::shared_ptr<VOFTU>& chapter);
};

} // namespace bramble
