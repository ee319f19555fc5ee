/*
 * Reads the chapter out of the tutorial event and gives the tutorial's commands one way to return
 * it: advance the cursor, store the chapter, request a check.
 */
#include "controllers/commands/ftu/CmdFTUBase.hpp"

#include "controllers/events/EventFTU.hpp"
#include "models/ModelFTU.hpp"

namespace bramble {

std::shared_ptr<VOFTU> CmdFTUBase::requestedChapter() const
{
    auto request = event<EventFTU>();
    return request ? request->ftu() : nullptr;
}

void CmdFTUBase::writeBack(const std::shared_ptr<VOFTU>& chapter)
{
    // Stored before the check, because CmdCheckFTU reads the chapter from the model.
    injector().getInstance<ModelFTU>()->update(chapter);
    check();
}

void CmdFTUBase::check()
{
    EventFTU request(EventFTU::CMD_CHECK, this);
    dispatch(request);
}

void CmdFTUBase::moveOn(const std::shared_ptr<VOFTU>& chapter)
{
    // The chapter must not be null here.
    chapter->nextCurrentAction();
    writeBack(chapter);
}

} // namespace bramble
