#include "controllers/commands/ftu/CmdSaveFTU.hpp"

#include "controllers/events/EventApplication.hpp"
#include "models/ModelFTU.hpp"

namespace bramble {

void CmdSaveFTU::execute()
{
    CmdFTUBase::execute();
    std::shared_ptr<VOFTU> chapter = requestedChapter();
    if (!chapter)
        return;
    chapter->setFinished(true);
    injector().getInstance<ModelFTU>()->update(chapter);
    // The overlay cleared the running flag first, so this save writes the whole chapter.
    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);
    check();
}

} // namespace bramble
