#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

#include <string>

namespace bramble {

// A sound switch of the settings: the request carries the wanted "on" state; the channel is
// muted or played, the choice is stored under the channel's key ("1" playing, "0" muted, as
// start-up reads it back), and the state is echoed to the pop-up.
class CmdSettingsMute : public CmdVantelBase, public IPackaged {
public:
    void execute() override;
    std::string_view packageName() const override { return "controllers.commands.settings"; }

protected:
    CmdSettingsMute(const char* channel, const char* reply) : _channel(channel), _reply(reply) {}

private:
    const char* _channel;
    const char* _reply;
};

class CmdSettingsMuteSound : public CmdSettingsMute {
public:
    CmdSettingsMuteSound();
};

class CmdSettingsMuteMusic : public CmdSettingsMute {
public:
    CmdSettingsMuteMusic();
};

} // namespace bramble
