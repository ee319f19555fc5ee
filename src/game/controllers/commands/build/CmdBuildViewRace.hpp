#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

#include <string>
#include <vector>

namespace bramble {

class VORace;

// Loads the billboards of the sponsors and the race's own atlases (its world's base and tier),
// then shows the race screen on the request's layer and takes the waiting overlay away.
class CmdBuildViewRace : public CmdBuildViewBase {
public:
    static constexpr const char* FOLDER_SPONSORS = "sponsors";

    void execute() override;

    // "easy", "medium" and "hard" are the tiers "bronze", "silver" and "gold"; others stand.
    static std::string tierName(const std::string& difficultyType);
    // The screen's atlases of the folder "views" for that race.
    static std::vector<std::string> texturesOf(const VORace& race);

protected:
    void buildView() override;
};

} // namespace bramble
