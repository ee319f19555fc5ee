/*
 * Keeps pictures under their names in one shared asset manager and makes atlases from them on
 * request. A request ends at once if the atlas is registered; otherwise held or downloaded data
 * becomes a texture, finish joins it with the held layout, registers the atlas and calls back.
 * Failures on the way end in giveUp, which calls back with null. The layout must be held under the
 * same name by the time finish runs, and the texture type must be set before paths are resolved.
 */
#include "vantel/utils/GetVantelAssets.hpp"

#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "utils/replaceText.hpp"
#include "vantel/loader/AtfLoader.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/loading/DecodeAhead.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <any>
#include <utility>

namespace bramble {

namespace {

std::string key(const char* prefix, const std::string& name)
{
    return std::string(prefix) + "_" + name;
}

// The upload of a texture finishes on the next frame; without a loop there is nothing to wait for.
void afterUpload(std::function<void()> fn)
{
    // With no runtime fn runs before this returns, so a caller's callback may come from inside its
    // own request.
    if (platform::Runtime* runtime = platform::Runtime::current())
        runtime->callLater(0, std::move(fn));
    else
        fn();
}

} // namespace

const std::shared_ptr<platform::display::AssetManager>& GetVantelAssets::assetManager()
{
    if (!_assetManager)
        _assetManager = std::make_shared<platform::display::AssetManager>(1);
    return _assetManager;
}

void GetVantelAssets::setAssetManager(std::shared_ptr<platform::display::AssetManager> manager)
{
    // Setting null makes the next assetManager() call build the default manager.
    _assetManager = std::move(manager);
}

bool GetVantelAssets::existTextureAtlas(const std::string& name)
{
    return getTextureAtlas(name) != nullptr;
}

bool GetVantelAssets::existTexture(const std::string& name)
{
    // True also for a region of a registered atlas, since getTexture looks there too.
    return getTexture(name) != nullptr;
}

bool GetVantelAssets::existATF(const std::string& name)
{
    return getATF(name) != nullptr;
}

bool GetVantelAssets::existXML(const std::string& name)
{
    return getXML(name) != nullptr;
}

bool GetVantelAssets::existBitmap(const std::string& name)
{
    return getBitmap(name) != nullptr;
}

GetVantelAssets::Atlas GetVantelAssets::getTextureAtlas(const std::string& name)
{
    return assetManager()->getTextureAtlas(name);
}

GetVantelAssets::TexturePtr GetVantelAssets::getTexture(const std::string& name)
{
    return assetManager()->getTexture(name);
}

const platform::Bytes* GetVantelAssets::getATF(const std::string& name)
{
    return assetManager()->getByteArray(key(PREFIX_ATF, name));
}

const platform::xml::XmlDocument* GetVantelAssets::getXML(const std::string& name)
{
    return assetManager()->getXml(key(PREFIX_XML, name));
}

GetVantelAssets::Bitmap GetVantelAssets::getBitmap(const std::string& name)
{
    const std::any* object = assetManager()->getObject(key(PREFIX_BITMAP, name));
    if (!object)
        return nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing, so a foreign
    // object under this key reads as no bitmap.
    if (const Bitmap* bitmap = std::any_cast<Bitmap>(object))
        return *bitmap;
    return nullptr;
}

void GetVantelAssets::addTextureAtlas(const std::string& name, Atlas atlas)
{
    // Atlases and single textures are filed under the bare name, without the prefixes that keep
    // layouts, bytes and bitmaps apart.
    assetManager()->addTextureAtlas(name, std::move(atlas));
}

void GetVantelAssets::addTexture(const std::string& name, TexturePtr texture)
{
    assetManager()->addTexture(name, std::move(texture));
}

void GetVantelAssets::addATF(const std::string& name, platform::Bytes bytes)
{
    assetManager()->addByteArray(key(PREFIX_ATF, name), std::move(bytes));
}

void GetVantelAssets::addXML(const std::string& name, platform::xml::XmlDocument xml)
{
    assetManager()->addXml(key(PREFIX_XML, name), std::move(xml));
}

void GetVantelAssets::addBitmap(const std::string& name, Bitmap bitmap)
{
    // The stored type has to stay exactly Bitmap, because getBitmap casts back to that type and
    // would otherwise find nothing.
    assetManager()->addObject(key(PREFIX_BITMAP, name), std::move(bitmap));
}

void GetVantelAssets::removeTextureAtlas(const std::string& name, bool dispose)
{
    if (existTextureAtlas(name))
        assetManager()->removeTextureAtlas(name, dispose);
}

void GetVantelAssets::removeTexture(const std::string& name)
{
    if (existTexture(name))
        assetManager()->removeTexture(name);
}

void GetVantelAssets::removeByteATF(const std::string& name)
{
    if (existATF(name))
        assetManager()->removeByteArray(key(PREFIX_ATF, name));
}

void GetVantelAssets::removeXML(const std::string& name)
{
    if (existXML(name))
        assetManager()->removeXml(key(PREFIX_XML, name));
}

void GetVantelAssets::removeBitmap(const std::string& name)
{
    if (existBitmap(name))
        assetManager()->removeObject(key(PREFIX_BITMAP, name));
}

void GetVantelAssets::getTextureAtlasAsync(const std::string& name, Async async, bool fromATF,
                                           const std::string& path, double scaleFactor)
{
    // Scale, path and source are ignored here: a registered atlas is handed out as it was made,
    // even if this call asks for another scale.
    if (Atlas atlas = getTextureAtlas(name)) {
        if (async)
            async(atlas);
        return;
    }
    if (fromATF) {
        // Held bytes win over the path, so nothing is downloaded while they remain, even when the
        // path differs from the one they came from.
        if (existATF(name))
            createFromBytes(name, scaleFactor, std::move(async));
        else
            loadFromATF(name, std::move(async), path, scaleFactor);
    } else {
        if (existBitmap(name))
            createFromBitmap(name, std::move(async));
        else
            loadFromBITMAP(name, std::move(async), path);
    }
}

void GetVantelAssets::createFromBytes(const std::string& name, double scale, Async async)
{
    // Exactly -1 selects the registry's factor, read now and not when the request was made, which
    // matters after a download.
    const double textureScale = scale == -1 ? _scaleFactor : scale;
    const platform::Bytes* bytes = getATF(name);
    if (!bytes) {
        // Failures take the same delayed route as success, so with a runtime the callback does not
        // run inside this call.
        afterUpload([name, async] { giveUp(name, "no texture bytes are held", async); });
        return;
    }
    // The texture entry holds a PNG file, perhaps decoded ahead already.
    auto image = platform::loading::DecodeAhead::decodePng(*bytes, platform::display::Texture::kMaxSize);
    if (!image) {
        afterUpload([name, reason = image.error(), async] { giveUp(name, reason, async); });
        return;
    }
    // The decoded pixels are moved into the texture; image must not be read for them after this.
    auto texture = platform::display::Texture::fromPixels(image.value().width, image.value().height,
                                                          std::move(image.value().rgba), textureScale);
    if (!texture) {
        afterUpload([name, reason = texture.error(), async] { giveUp(name, reason, async); });
        return;
    }
    // The lambda's copy of the pointer keeps the texture alive until the delayed finish, as
    // nothing else holds it yet.
    TexturePtr made = std::move(texture).value();
    afterUpload([name, made, async] { finish(name, made, async); });
}

// Unlike createFromBytes this finishes within the call, with no wait for a frame, and the scale is
// fixed at 1. The pixels are passed without a move, so the held bitmap stays usable for a later
// request.
void GetVantelAssets::createFromBitmap(const std::string& name, Async async)
{
    Bitmap bitmap = getBitmap(name);
    if (!bitmap) {
        giveUp(name, "no bitmap is held", async);
        return;
    }
    // Our textures keep 8 bits a channel: the 16-bit colour of the GPU saved memory we need not save.
    auto texture = platform::display::Texture::fromPixels(bitmap->width, bitmap->height, bitmap->rgba, 1);
    if (!texture) {
        giveUp(name, texture.error(), async);
        return;
    }
    finish(name, std::move(texture).value(), async);
}

void GetVantelAssets::finish(const std::string& name, const TexturePtr& texture, const Async& async)
{
    // The layout is looked up this late on purpose of the flow: on the delayed route it may still
    // be added after the request, up to the frame on which this runs.
    const platform::xml::XmlDocument* layout = getXML(name);
    if (!layout) {
        giveUp(name, "no atlas layout is held", async);
        return;
    }
    auto atlas = platform::display::TextureAtlas::fromXml(texture, *layout);
    if (!atlas) {
        giveUp(name, atlas.error(), async);
        return;
    }
    // Registered before the callback, so that the callback can already find the atlas and its
    // regions by name.
    addTextureAtlas(name, atlas.value());
    if (async)
        async(atlas.value());
}

void GetVantelAssets::giveUp(const std::string& name, const std::string& reason, const Async& async)
{
    Log::w("GetVantelAssets :: the atlas \"" + name + "\" cannot be made: " + reason);
    // Null is the sign of failure; callbacks must test for it before using the atlas.
    if (async)
        async(nullptr);
}

void GetVantelAssets::loadFromATF(const std::string& name, Async async, const std::string& path,
                                  double scaleFactor)
{
    auto loader = AtfLoader::create();
    // The loader is kept by its own download; the callbacks only release it.
    std::weak_ptr<AtfLoader> weak = loader;
    loader->load(
        resolvePath(path) + name + ".atf",
        [name, async, scaleFactor, weak](const platform::Bytes& bytes) {
            // The bytes go into the registry first because createFromBytes reads them from there
            // by name. They stay held, so the atlas can be made again after its removal without
            // another download.
            addATF(name, bytes);
            createFromBytes(name, scaleFactor, async);
            if (auto self = weak.lock())
                self->dispose();
        },
        [name, async, weak](const std::string& message) {
            if (auto self = weak.lock())
                self->dispose();
            giveUp(name, message, async);
        });
}

void GetVantelAssets::loadFromBITMAP(const std::string& name, Async async, const std::string& path)
{
    auto loader = PngLoader::create();
    // Nothing else holds the loader while it waits.
    std::shared_ptr<PngLoader> held = loader;
    loader->load(
        resolvePath(path) + name + ".png",
        [name, async, held](const Bitmap& bitmap) mutable {
            // The bitmap has to be held before createFromBitmap, which fetches it by name.
            addBitmap(name, bitmap);
            createFromBitmap(name, async);
            held->dispose();
            held.reset();
        },
        [name, async, held](const std::string& message) mutable {
            held->dispose();
            held.reset();
            giveUp(name, message, async);
        });
}

std::string GetVantelAssets::resolvePath(const std::string& path)
{
    std::string resolved = path;
    // With the set "HD" on a desktop device, "{device}/{textureType}/" becomes "desktop/HD/"; a
    // path without placeholders comes back unchanged.
    resolved = replaceAll(std::move(resolved), "{textureType}", _textureType);
    if (resolved.find("{device}") != std::string::npos)
        resolved = replaceAll(std::move(resolved), "{device}",
                              SystemProperties::isDesktopDevice() ? std::string("desktop")
                                                                  : SystemProperties::operatingSystem());
    return resolved;
}

std::string GetVantelAssets::texturePackUrl(const std::string& folder, const std::string& name)
{
    return Consts::BASE_URL + "textures/" + _textureType + "/" + folder + "/" + name + ".bin";
}

void GetVantelAssets::loadTexturePack(const std::string& name, const std::string& folder, Async async)
{
    // Layout and bytes count only together: with one of them missing the pack is downloaded again.
    // The short call relies on the default arguments, which choose bytes and the registry's scale.
    if (existTextureAtlas(name) || (existXML(name) && existATF(name))) {
        getTextureAtlasAsync(name, std::move(async));
        return;
    }
    BinManager& pool = BinManager::getInstance();
    pool.loadBin(
        texturePackUrl(folder, name), name,
        [name, async] {
            BinManager& bins = BinManager::getInstance();
            BinManager::Object object = bins.getObject(name);
            // Both pointers stay null when the pack object itself is absent, so that case joins
            // the one of a missing entry below.
            const platform::xml::XmlDocument* layout = object ? object->xml(name + ".xml") : nullptr;
            const platform::Bytes* bytes = object ? object->bytes(name + ".atf") : nullptr;
            // Nothing is stored unless both entries exist, so an incomplete pack leaves no half
            // set under the name. Both are copied into the registry.
            if (layout && bytes) {
                addXML(name, *layout);
                addATF(name, *bytes);
            }
            // The pack is dropped on success and failure alike. This comes after the copies, and
            // from here on the two pointers are only tested for null.
            bins.removeObject(name);
            if (!layout || !bytes) {
                // When both entries are missing the message names the ".xml" one.
                giveUp(name, "the texture pack lacks " + name + (layout ? ".atf" : ".xml"), async);
                return;
            }
            // Layout and bytes are now held, so this goes on to createFromBytes and starts no
            // second download.
            getTextureAtlasAsync(name, async);
        },
        false, "lzma", [name, async](const std::string& message) { giveUp(name, message, async); });
}

void GetVantelAssets::reset()
{
    _textureType.clear();
    _scaleFactor = 0;
    _textureFactor = 0;
    _offsetX = 0;
    _offsetY = 0;
    _assetManager.reset();
}

} // namespace bramble
