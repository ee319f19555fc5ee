#pragma once

namespace bramble {

// Design units of the 1920 x 1280 frame to GPU stage pixels: value / texture factor / scale
// factor, from the factors worked out at start. Calling it before they exist is a programming
// error and throws.
double convertXHD(double value);

} // namespace bramble
