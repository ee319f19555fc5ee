#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the life cycle, the shell's screens, and the storage and core models of the saved game.
void mapApplication(Wiring& wiring);

} // namespace bramble
