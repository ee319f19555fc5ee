#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the tutorial.
void mapTutorial(Wiring& wiring);

} // namespace bramble
