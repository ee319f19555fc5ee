#pragma once

#include "vantel/IDestroy.hpp"
#include "platform/core/Result.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/ITweenTarget.hpp"
#include "platform/display/Texture.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace platform::display {
class Image;
class Quad;
class RenderTexture;
} // namespace platform::display

namespace bramble {

class SpriteVantel;

// Display helpers without state: child lookup by a dotted path, the one teardown routine for
// every display tree, and snapshots.
class UtilsDisplay {
public:
    UtilsDisplay() = delete;

    // The descendant reached by the dot-separated child names. A failing path gives null, or
    // with `throwException` a std::invalid_argument: a wrong path is a programming error.
    static std::shared_ptr<platform::display::DisplayObject>
    resolveUI(const platform::display::DisplayObject* container, const std::string& label,
              bool throwException = true);
    // The same lookup as a result, the failure carrying the error text.
    static platform::Result<std::shared_ptr<platform::display::DisplayObject>>
    tryResolveUI(const platform::display::DisplayObject* container, const std::string& label);

    // Tears down whatever it is given: display objects (children first, last child first),
    // colour-matrix and blur filters, quad batches, render textures and textures, tweens on
    // the stage's juggler, anything that implements IDestroy; then takes it off its parent,
    // disposed when `dispose` is set. Null does nothing.
    template <class T> static void destroy(std::shared_ptr<T> value, bool dispose = true)
    {
        static_assert(std::is_polymorphic_v<T>, "destroy needs a polymorphic type to tell its kinds");
        if (!value)
            return;
        destroyParts(Parts::of(value.get()), dispose);
    }
    // `destroy` of every child, the last first; anything that is not a container is left alone.
    static void destroyChildren(platform::display::DisplayObject* object, bool dispose = true);

    // Null without a current stage.
    static std::shared_ptr<platform::display::BitmapData> copyStageAsBitmapData(double scale = 1);
    static std::shared_ptr<platform::display::BitmapData>
    copyAsBitmapData(const platform::display::DisplayObject* object, double scale = 1);
    static std::shared_ptr<platform::display::RenderTexture>
    copyAsRenderTexture(const platform::display::DisplayObject* object);
    static std::shared_ptr<platform::display::Texture>
    copyAsTexture(const platform::display::DisplayObject* object);
    static std::shared_ptr<platform::display::Image>
    copyAsImage(const platform::display::DisplayObject* object, bool useRenderTexture = true);
    static std::shared_ptr<SpriteVantel> copyAsSprite(const platform::display::DisplayObject* object,
                                                      bool useRenderTexture = true);

    static std::shared_ptr<platform::display::Quad> getQuad(double width, double height,
                                                            std::uint32_t color = 0xFFFFFF);

private:
    friend class SpriteVantel;

    // The kinds one value may be at once, found by cross-casting.
    struct Parts {
        platform::display::DisplayObject* display = nullptr;
        platform::display::FragmentFilter* filter = nullptr;
        platform::display::Texture* texture = nullptr;
        platform::display::ITweenTarget* tweenTarget = nullptr;
        IDestroy* destroyable = nullptr;

        template <class T> static Parts of(T* value)
        {
            Parts parts;
            parts.display = dynamic_cast<platform::display::DisplayObject*>(value);
            parts.filter = dynamic_cast<platform::display::FragmentFilter*>(value);
            parts.texture = dynamic_cast<platform::display::Texture*>(value);
            parts.tweenTarget = dynamic_cast<platform::display::ITweenTarget*>(value);
            parts.destroyable = dynamic_cast<IDestroy*>(value);
            return parts;
        }
    };

    static void destroyParts(const Parts& parts, bool dispose);
};

} // namespace bramble
