#pragma once

#include "vantel/loader/PngLoader.hpp"
#include "platform/core/Value.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class AssetManager;
class Texture;
class TextureAtlas;
} // namespace platform::display

namespace bramble {

// Where the game's pictures live for the whole run: atlases, single textures, atlas layouts and
// skeletons (XML), compressed texture bytes and bitmaps, in one asset manager; and the
// resolution values the root object works out at start. Everything is static.
//
// One name serves an atlas, its layout, its bytes and its bitmap at once: layouts are kept
// under "xml_" + name, bytes under "atf_" + name, bitmaps under "bitmap_" + name. A texture
// pack's texture entry holds the bytes of a PNG file.
//
// Atlases are made from held bytes asynchronously: the texture is ready on the runtime's next
// frame, as an upload would be. Whoever asks for an atlas always hears back: when the atlas
// cannot be made (no layout held, bytes that are no picture, a failed download) the warning
// goes to the log and the callback gets null, so that a step waiting for it goes on.
class GetVantelAssets {
public:
    static constexpr const char* PREFIX_XML = "xml";
    static constexpr const char* PREFIX_ATF = "atf";
    static constexpr const char* PREFIX_BITMAP = "bitmap";
    static constexpr const char* PATH_BASE = "{textureType}/";
    static constexpr const char* PATH_DEVICE = "{device}/{textureType}/";

    using Atlas = std::shared_ptr<platform::display::TextureAtlas>;
    using TexturePtr = std::shared_ptr<platform::display::Texture>;
    using Bitmap = PngLoader::Bitmap;
    using Async = std::function<void(const Atlas& atlas)>;

    GetVantelAssets() = delete;

    // Set once by the root object at start.
    static const std::string& textureType() { return _textureType; }
    static void setTextureType(std::string type) { _textureType = std::move(type); }
    static double scaleFactor() { return _scaleFactor; }
    static void setScaleFactor(double factor) { _scaleFactor = factor; }
    static double textureFactor() { return _textureFactor; }
    static void setTextureFactor(double factor) { _textureFactor = factor; }
    static double offsetX() { return _offsetX; }
    static void setOffsetX(double offset) { _offsetX = offset; }
    static double offsetY() { return _offsetY; }
    static void setOffsetY(double offset) { _offsetY = offset; }
    // A manager with scale 1 is made at the first ask if the root has not set one.
    static const std::shared_ptr<platform::display::AssetManager>& assetManager();
    static void setAssetManager(std::shared_ptr<platform::display::AssetManager> manager);

    static bool existTextureAtlas(const std::string& name);
    static bool existTexture(const std::string& name);
    static bool existATF(const std::string& name);
    static bool existXML(const std::string& name);
    static bool existBitmap(const std::string& name);

    // Null when there is none.
    static Atlas getTextureAtlas(const std::string& name);
    // A single texture of that name, else a region of that name of any registered atlas.
    static TexturePtr getTexture(const std::string& name);
    static const platform::Bytes* getATF(const std::string& name);
    static const platform::xml::XmlDocument* getXML(const std::string& name);
    static Bitmap getBitmap(const std::string& name);

    // Each replaces what its key held.
    static void addTextureAtlas(const std::string& name, Atlas atlas);
    static void addTexture(const std::string& name, TexturePtr texture);
    static void addATF(const std::string& name, platform::Bytes bytes);
    static void addXML(const std::string& name, platform::xml::XmlDocument xml);
    static void addBitmap(const std::string& name, Bitmap bitmap);

    // Each does nothing for a name it does not hold. With dispose the atlas' texture is freed.
    static void removeTextureAtlas(const std::string& name, bool dispose = true);
    static void removeTexture(const std::string& name);
    static void removeByteATF(const std::string& name);
    static void removeXML(const std::string& name);
    static void removeBitmap(const std::string& name);

    // A registered atlas goes to async before this returns. Otherwise it is made from the held
    // bytes (or bitmap), downloaded first from the path when none are held; scaleFactor -1
    // means the registry's.
    static void getTextureAtlasAsync(const std::string& name, Async async, bool fromATF = true,
                                     const std::string& path = PATH_BASE, double scaleFactor = -1);
    // Downloads path + name + ".atf" (no base address in front) and makes the atlas with the
    // held layout.
    static void loadFromATF(const std::string& name, Async async, const std::string& path = PATH_BASE,
                            double scaleFactor = -1);
    // Downloads path + name + ".png" and makes the atlas at scale 1 with the held layout.
    static void loadFromBITMAP(const std::string& name, Async async, const std::string& path = PATH_BASE);

    // "{textureType}" becomes the texture set, "{device}" "desktop" on a desktop device and the
    // operating system's name elsewhere.
    static std::string resolvePath(const std::string& path);
    // BASE_URL + "textures/" + texture set + "/" + folder + "/" + name + ".bin".
    static std::string texturePackUrl(const std::string& folder, const std::string& name);
    // A screen's atlas from its texture pack: at once from what is held, else the pack is
    // downloaded, its name + ".xml" and name + ".atf" entries are held under the name and the
    // atlas is made at the registry's scale factor.
    static void loadTexturePack(const std::string& name, const std::string& folder, Async async);

    // Forgets everything, resolution values included (tests).
    static void reset();

private:
    static void createFromBytes(const std::string& name, double scale, Async async);
    static void createFromBitmap(const std::string& name, Async async);
    static void finish(const std::string& name, const TexturePtr& texture, const Async& async);
    static void giveUp(const std::string& name, const std::string& reason, const Async& async);

    static inline std::string _textureType;
    static inline double _scaleFactor = 0;
    static inline double _textureFactor = 0;
    static inline double _offsetX = 0;
    static inline double _offsetY = 0;
    static inline std::shared_ptr<platform::display::AssetManager> _assetManager;
};

} // namespace bramble
