#pragma once

#include "platform/mvc/Command.hpp"

#include <functional>

namespace bramble {

// Asks the player to link the game to the social network first: the connect pop-up on
// "popupHigh", whatever lies beneath. onConnect runs once its connect button has closed it;
// onRefuse, when given, once its close button has.
void askSocialConnect(platform::mvc::Command& from, std::function<void()> onConnect,
                      std::function<void()> onRefuse = nullptr);

} // namespace bramble
