#pragma once

namespace bramble {

class Wiring;

// Adds the rows of races, worlds, opponents and sponsors.
void mapRace(Wiring& wiring);

} // namespace bramble
