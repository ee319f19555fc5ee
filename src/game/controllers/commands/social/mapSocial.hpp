#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the social network: login, friends, sharing and invitations.
void mapSocial(Wiring& wiring);

} // namespace bramble
