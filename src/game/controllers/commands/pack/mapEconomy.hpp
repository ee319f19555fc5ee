#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the economy: packs, tickets, rewards and purchases.
void mapEconomy(Wiring& wiring);

} // namespace bramble
