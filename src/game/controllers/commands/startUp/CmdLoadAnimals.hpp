#pragma once

#include "platform/mvc/Command.hpp"

namespace bramble {

// Start-up step of the loading branch: one skeleton pack for every animal of the catalogue,
// owned or not, the last animal first, so that any animal can be shown without a further load.
// A pack that does not load is skipped with a warning and the branch goes on to the items.
class CmdLoadAnimals : public platform::mvc::Command {
public:
    void execute() override;
};

} // namespace bramble
