#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

#include <memory>

namespace bramble {

class VOFTU;

// Puts the tutorial overlay on "high" with the model's current chapter (the record itself, not a
// copy). Without a pending chapter nothing is shown and touch comes back at once.
class CmdBuildViewFTU : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;

private:
    std::shared_ptr<VOFTU> _ftu;
};

} // namespace bramble
