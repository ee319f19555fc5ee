#pragma once

#include "platform/social/LocalSocialNetwork.hpp"

#include <cstddef>

namespace bramble {

// The social login of a phone-facts run on the desktop: the local service's social network stands
// in for the phone's, and the player picks the test person to log in as in the game's own dialog,
// marked as a test login, one button per person and a Cancel that cancels the login.
class TestPersonChooser {
public:
    // The dialog's buttons, Cancel included, are at most six.
    static constexpr std::size_t MAX_PEOPLE = 5;

    TestPersonChooser() = delete;

    // Installs the local social network with this chooser on a phone's run that has no social
    // network of its own; the desktop and web builds, or a phone with one, are left alone.
    static void install();
    static platform::social::LocalSocialNetwork::PersonChooser chooser();
};

} // namespace bramble
