#pragma once

#include "consts/LayersList.hpp"
#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class EventUI;
class IDataBuilder;
class ViewClass;

// Base of the screen-building commands. A build command locks touch in execute(), makes sure
// its screen's atlases are on the GPU with loadView() (or load() first for another folder),
// and in buildView() fills the screen's record, asks the stack to show it with "UIEvent.SHOW"
// and gives touch back one second later.
class CmdBuildViewBase : public CmdVantelBase, public IPackaged {
public:
    // Where the screens' own atlases are packed.
    static constexpr const char* FOLDER_VIEWS = "views";

    std::string_view packageName() const override { return "controllers.commands.build"; }

protected:
    // The request that made the command; null for a command built by hand.
    std::shared_ptr<EventUI> request() const;

    // The atlases from "views", then buildView().
    void loadView(const std::vector<std::string>& names);
    // The atlases from the folder, then the callback when there is one, otherwise buildView().
    void load(const std::vector<std::string>& names, const std::string& folder = "",
              std::function<void()> callBack = nullptr);
    // Empty here; each build command shows its screen from it.
    virtual void buildView() {}
    // Shows the pop-up on the layer ("popup" unless named) with the request's transition
    // ("RightToLeft" without one) and gives touch back one second later.
    void showPopup(const ViewClass& clazz, std::shared_ptr<IDataBuilder> record,
                   const std::string& layer = LayersList::POPUP);

private:
    void loadNext();
    void finishLoad();

    std::string _folder;
    std::function<void()> _callBack;
    std::vector<std::string> _names;
    // Names left, taken from the end of the list.
    std::size_t _countdown = 0;
    std::string _nameLoading;
    std::vector<std::string> _failed;
};

} // namespace bramble
