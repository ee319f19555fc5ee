#pragma once

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Matrix.hpp"

#include <memory>

namespace platform::display {

class DisplayObject;

// A texture that display objects are drawn into. The drawing is the installed renderer's
// (Renderer::install): it receives the batches between beginTarget and endTarget and keeps the
// texture's pixels (setPixels, when it reads them back). Without a renderer the texture stays
// transparent.
class RenderTexture : public ConcreteTexture {
public:
    // Width and height in points, rounded up to whole pixels at the scale.
    static Result<std::shared_ptr<RenderTexture>> create(double width, double height, double scale = 1);
    RenderTexture(Key, int pixelWidth, int pixelHeight, double scale);

    // Draws the object with its own transform (or the matrix given, from the object's space to
    // the texture's), its blend mode and filter, at its alpha times `alpha`. An object that is
    // invisible, transparent or scaled to nothing draws nothing.
    void draw(const DisplayObject& object, const Matrix* matrix = nullptr, double alpha = 1);
    // Back to transparent.
    void clear();
    // The draws made since it was made or last cleared.
    int drawCount() const { return _drawCount; }

private:
    int _drawCount = 0;
};

} // namespace platform::display
