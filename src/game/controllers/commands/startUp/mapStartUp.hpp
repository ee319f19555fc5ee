#pragma once

namespace bramble {

class Wiring;

// Adds the start-up chain's rows, each step run once, and the data-file download it drives.
void mapStartUp(Wiring& wiring);

} // namespace bramble
