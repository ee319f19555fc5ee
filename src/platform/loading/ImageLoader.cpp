/*
 * Decodes the loaded bytes into shared, read-only pixels; a decoding error, including a side above
 * Texture::kMaxSize, becomes a failure prefixed with the url and leaves _content untouched.
 */
#include "platform/loading/ImageLoader.hpp"

#include "platform/display/PngDecoder.hpp"
#include "platform/display/Texture.hpp"

namespace platform::loading {

Status ImageLoader::parse(Bytes bytes)
{
    auto decoded = display::PngDecoder::decode(bytes, display::Texture::kMaxSize);
    if (!decoded)
        return Status::failure(url() + ": " + decoded.error());
    auto& image = decoded.value();
    _content = std::make_shared<const display::BitmapData>(
        display::BitmapData{image.width, image.height, std::move(image.rgba)});
    return {};
}

} // namespace platform::loading
