#pragma once

#include "consts/GroupItemsList.hpp"
#include "platform/mvc/Command.hpp"

#include <array>
#include <string_view>

namespace bramble {

// Last start-up step of the loading branch: the skeleton packs of the seven item groups. When
// they are done, loading has finished and the intro's Play may go on. A pack that does not load
// is skipped with a warning; the flag is set all the same.
class CmdLoadItems : public platform::mvc::Command {
public:
    // Item groups with a pack "items_" + group, loaded from the last to the first.
    static constexpr std::array<std::string_view, 7> GROUPS{
        GroupItemsList::HEAD, GroupItemsList::FOOT, GroupItemsList::BODY, GroupItemsList::SHOULDER,
        GroupItemsList::BACK, "effects_back",       "effects_top"};

    void execute() override;
};

} // namespace bramble
