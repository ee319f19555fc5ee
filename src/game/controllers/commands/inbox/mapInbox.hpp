#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the inbox: reading, checking, sending and accepting requests between friends.
void mapInbox(Wiring& wiring);

} // namespace bramble
