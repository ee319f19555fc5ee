#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// Base of the cloud-save notices the player sees: a warning pop-up on "popupHigh" with a title,
// a message and one button that only closes it.
class CmdCloudSaveNotice : public CmdVantelBase, public IPackaged {
public:
    std::string_view packageName() const override { return "controllers.commands.cloudSave"; }

protected:
    // Both are text keys.
    void notify(const char* titleKey, const char* messageKey);
};

} // namespace bramble
