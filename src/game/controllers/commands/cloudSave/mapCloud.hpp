#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the cloud: its service, the cloud save and the inbox.
void mapCloud(Wiring& wiring);

} // namespace bramble
