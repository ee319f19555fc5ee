#include "controllers/commands/build/CmdBuildViewBase.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <utility>

namespace bramble {

std::shared_ptr<EventUI> CmdBuildViewBase::request() const
{
    return event<EventUI>();
}

void CmdBuildViewBase::showPopup(const ViewClass& clazz, std::shared_ptr<IDataBuilder> record,
                                 const std::string& layer)
{
    std::shared_ptr<EventUI> asked = request();
    EventUI show(EventUI::SHOW, this, clazz, std::move(record), layer,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

void CmdBuildViewBase::loadView(const std::vector<std::string>& names)
{
    load(names, FOLDER_VIEWS);
}

void CmdBuildViewBase::load(const std::vector<std::string>& names, const std::string& folder,
                            std::function<void()> callBack)
{
    _folder = folder;
    _callBack = std::move(callBack);
    _names = names;
    _countdown = _names.size();
    _failed.clear();
    loadNext();
}

void CmdBuildViewBase::loadNext()
{
    if (_countdown == 0) {
        finishLoad();
        return;
    }
    _nameLoading = _names[--_countdown];
    // The registry answers every ask, with null when the atlas cannot be had; the command lives
    // until it does.
    GetVantelAssets::loadTexturePack(
        _nameLoading, _folder,
        [this, alive = keepAlive(), name = _nameLoading](const GetVantelAssets::Atlas& atlas) {
            if (!atlas) {
                Log::w("Warning : load -> the atlas \"" + name +
                           "\" cannot be loaded; the screen shows without it",
                       this);
                _failed.push_back(name);
            }
            loadNext();
        });
}

void CmdBuildViewBase::finishLoad()
{
    _names.clear();
    _nameLoading.clear();
    // A missing atlas must not leave the player stuck behind a locked stage: touch comes back
    // now and the build goes on with what it has; a build that shows its screen locks it again
    // for its usual second.
    if (!_failed.empty())
        activateTouchable();
    std::function<void()> callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack)
        callBack();
    else
        buildView();
}

} // namespace bramble
