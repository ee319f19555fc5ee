/*
 * Keeps a single process-wide pointer, so installing a renderer replaces the previous one without
 * destroying it.
 */
#include "platform/display/Renderer.hpp"

namespace platform::display {

namespace {
Renderer* gInstalled = nullptr;
} // namespace

Renderer* Renderer::installed()
{
    return gInstalled;
}

void Renderer::install(Renderer* renderer)
{
    gInstalled = renderer;
}

} // namespace platform::display
