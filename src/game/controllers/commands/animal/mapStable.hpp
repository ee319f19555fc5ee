#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the stable: animals and their items.
void mapStable(Wiring& wiring);

} // namespace bramble
