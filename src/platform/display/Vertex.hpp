#pragma once

#include <cstdint>

namespace platform::display {

// One corner of a drawn triangle, in the target's coordinates (stage points, or the render
// texture's points): position, colour with alpha (straight, not premultiplied), and the texture
// coordinate in the root texture (0 to 1). The layout matches SDL_Vertex, so a renderer can
// hand a batch's vertices to SDL_RenderGeometry as they are.
struct Vertex {
    float x = 0;
    float y = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    float u = 0;
    float v = 0;
};
static_assert(sizeof(Vertex) == 20, "Vertex must keep the layout of SDL_Vertex");

} // namespace platform::display
