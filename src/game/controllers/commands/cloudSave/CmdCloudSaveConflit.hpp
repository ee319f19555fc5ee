#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"
#include "platform/core/Value.hpp"

#include <memory>

namespace bramble {

class SaveModel;

// A conflict between the local save and the cloud copy. When exactly one of the two passes its
// integrity check it wins without asking; otherwise the player chooses in the conflict pop-up,
// which shows a summary of each.
class CmdCloudSaveConflit : public CmdVantelBase, public IPackaged {
public:
    void execute() override;
    std::string_view packageName() const override { return "controllers.commands.cloudSave"; }

    // The whole-save object of a record that verifies and decodes; null otherwise. A copy that
    // cannot be read back cannot be kept either, so it counts as failing.
    static platform::Value passingSave(const std::shared_ptr<SaveModel>& record);
};

} // namespace bramble
