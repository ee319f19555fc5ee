#pragma once

#include "platform/display/Texture.hpp"

#include <memory>
#include <optional>

namespace platform::display {

// A region of another texture (an atlas' picture), in the parent's points, with the frame of
// the untrimmed picture when the region was trimmed. It keeps its parent alive but does not
// own it: disposing a sub-texture leaves the parent's pixels alone.
class SubTexture : public Texture {
    struct Key {
        explicit Key() = default;
    };

public:
    // Fails when the region is empty or not inside the parent.
    static Result<std::shared_ptr<SubTexture>> create(const std::shared_ptr<Texture>& parent,
                                                      const Rectangle& region,
                                                      std::optional<Rectangle> frame = std::nullopt);
    SubTexture(Key, std::shared_ptr<Texture> parent, const Rectangle& region, std::optional<Rectangle> frame);

    const std::shared_ptr<Texture>& parent() const { return _parent; }
    const Rectangle& region() const { return _region; }

    double width() const override { return _region.width; }
    double height() const override { return _region.height; }
    double scale() const override { return _parent->scale(); }
    ConcreteTexture* root() override { return _parent->root(); }
    const ConcreteTexture* root() const override { return _parent->root(); }
    Point rootTexCoord(double u, double v) const override;

    // Nothing to free: the pixels are the parent's.
    void dispose() override {}
    bool disposed() const override { return _parent->disposed(); }

private:
    std::shared_ptr<Texture> _parent;
    Rectangle _region;
};

} // namespace platform::display
