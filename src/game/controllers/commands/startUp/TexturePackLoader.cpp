/*
 * Loads a list of texture packs one at a time and calls back at the end, even when some packs
 * failed. load() creates the loader, starts decoding the whole list and calls next(), which takes
 * the view or the skeleton path for the pack at _index. Both paths end in packDone(), which
 * advances _index and calls next() again. Their callbacks carry the index they started with, which
 * is how a repeated report is told from the current one.
 */
#include "controllers/commands/startUp/TexturePackLoader.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Texture.hpp"
#include "platform/loading/DecodeAhead.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <utility>

namespace bramble {

void TexturePackLoader::load(std::string caller, std::string folder, Kind kind,
                             std::vector<std::string> names, Done onDone)
{
    // The loader must be owned by a shared_ptr, because the load methods call shared_from_this().
    auto loader = std::make_shared<TexturePackLoader>(Key{});
    loader->_caller = std::move(caller);
    loader->_folder = std::move(folder);
    loader->_kind = kind;
    loader->_names = std::move(names);
    loader->_onDone = std::move(onDone);
    // Takes the names from the loader, as the parameters have been moved from by now.
    decodeAhead(loader->_folder, loader->_names);
    // Each pending load holds the loader, so nobody else needs to.
    loader->next();
}

void TexturePackLoader::decodeAhead(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> addresses;
    addresses.reserve(names.size());
    for (const std::string& name : names)
        addresses.push_back(GetVantelAssets::texturePackUrl(folder, name));
    platform::loading::DecodeAhead::packedFiles(addresses, PackedFile::kMaxUnpackedBytes,
                                                platform::display::Texture::kMaxSize);
}

std::vector<std::string> TexturePackLoader::lastFirst(std::span<const std::string_view> list)
{
    // A list a, b, c becomes c, b, a, copied into strings of their own.
    return {list.rbegin(), list.rend()};
}

void TexturePackLoader::next()
{
    // An empty list comes here straight from load(), so the callback then runs before load()
    // returns.
    if (_index >= _names.size()) {
        // Moved out and cleared before the call, so a second arrival here calls nothing and the
        // loader lets go of what the callback captured.
        Done done = std::move(_onDone);
        _onDone = nullptr;
        if (done)
            done();
        return;
    }
    if (_kind == Kind::View)
        loadView(_names[_index]);
    else
        loadSkeleton(_names[_index]);
}

void TexturePackLoader::loadView(const std::string& name)
{
    auto self = shared_from_this();
    const std::size_t index = _index;
    // The registry logs why a pack gave no atlas, and answers null then.
    GetVantelAssets::loadTexturePack(name, _folder, [self, index, name](const GetVantelAssets::Atlas& atlas) {
        self->packDone(index, name, atlas != nullptr);
    });
}

void TexturePackLoader::loadSkeleton(const std::string& name)
{
    auto self = shared_from_this();
    const std::size_t index = _index;
    BinManager::getInstance().loadBin(
        GetVantelAssets::texturePackUrl(_folder, name), name,
        [self, index, name] {
            const std::string problem = self->holdSkeleton(name);
            // Done on failure as well as success, so a skipped pack does not stay in the manager.
            BinManager::getInstance().removeObject(name);
            if (!problem.empty()) {
                Log::w(self->_caller + " :: the texture pack \"" + name + "\" " + problem, self.get());
                self->packDone(index, name, false);
                return;
            }
            // Figures are drawn at their own size, whatever the stage's scale factor.
            GetVantelAssets::getTextureAtlasAsync(
                name,
                [self, index, name](const GetVantelAssets::Atlas& atlas) {
                    self->packDone(index, name, atlas != nullptr);
                },
                true, GetVantelAssets::PATH_BASE, 1);
        },
        false, "lzma",
        [self, index, name](const std::string& message) {
            Log::w(self->_caller + " :: the texture pack \"" + name + "\" did not open: " + message,
                   self.get());
            self->packDone(index, name, false);
        });
}

// Returns an empty text on success, otherwise words that complete the caller's log line, such as
// "lacks texture.xml". Nothing is added to the assets until every check has passed, so a rejected
// pack leaves no part behind.
std::string TexturePackLoader::holdSkeleton(const std::string& name)
{
    BinManager::Object object = BinManager::getInstance().getObject(name);
    if (!object)
        return "did not open";
    const platform::xml::XmlDocument* skeleton = object->xml("skeleton.xml");
    const platform::xml::XmlDocument* layout = object->xml("texture.xml");
    const platform::Bytes* texture = object->bytes("texture.atf");
    for (auto [entry, present] :
         {std::pair{"skeleton.xml", skeleton != nullptr}, std::pair{"texture.xml", layout != nullptr},
          std::pair{"texture.atf", texture != nullptr}})
        if (!present)
            return std::string("lacks ") + entry;

    // The figure widget looks the armature up under the pack's own name.
    platform::xml::XmlDocument renamed = *skeleton;
    const platform::xml::XmlNode armature = renamed.root().child("armature");
    if (!armature)
        return "holds a skeleton without an armature";
    if (platform::Status named = renamed.setAttribute(armature, "name", name); !named)
        return "holds a skeleton whose armature cannot be renamed: " + named.error();

    // For a pack named sheep, the skeleton is filed as sheep_skeleton, while layout and texture
    // share the plain name sheep, under which the atlas is requested afterwards.
    GetVantelAssets::addXML(name + "_skeleton", std::move(renamed));
    GetVantelAssets::addXML(name, *layout);
    GetVantelAssets::addATF(name, *texture);
    return {};
}

void TexturePackLoader::packDone(std::size_t index, const std::string& name, bool ok)
{
    // A pack reports once; a late second report must not skip the next one.
    if (index != _index)
        return;
    if (!ok)
        Log::w(_caller + " :: skipped the texture pack \"" + name + "\"", this);
    // Must come before next(), which would otherwise load the same pack again.
    ++_index;
    next();
}

} // namespace bramble
