/*
 * Keeps one name-ordered map for each kind of asset, so the same name may stand in several kinds
 * at once. Texture lookups span two of them: the single textures come first, then the regions of
 * the atlases. The lists by prefix are gathered from both and then resolved through the same
 * lookup, so a list and a single request agree on which texture a name means.
 */
#include "platform/display/AssetManager.hpp"

#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <algorithm>

namespace platform::display {

namespace {

// Looks the name up first and erases by position, so a string_view will do as the key; an unknown
// name does nothing.
template <class Map> void eraseName(Map& map, std::string_view name)
{
    auto found = map.find(name);
    if (found != map.end())
        map.erase(found);
}

// Points into the map itself, so the result holds only until that entry is removed or purged;
// adding other names does not move it, and adding under the same name changes what it points at.
template <class Map> auto* findName(const Map& map, std::string_view name)
{
    auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture)
{
    _textures[name] = std::move(texture);
}

std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const
{
    if (auto* texture = findName(_textures, name))
        return *texture;
    for (const auto& [atlasName, atlas] : _atlases)
        if (auto texture = atlas->getTexture(name))
            return texture;
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const
{
    std::vector<std::string> names;
    // Names with a common prefix stand together in the ordered map. With "a1", "b1", "b2", "c1"
    // and the prefix "b", the walk starts at "b1" and stops at "c1".
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix);
         ++it)
        names.push_back(it->first);
    for (const auto& [atlasName, atlas] : _atlases)
        for (auto& name : atlas->getNames(prefix))
            names.push_back(std::move(name));
    // The atlas names come after the single ones and may repeat them. unique() drops only
    // neighbours, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(std::string_view prefix) const
{
    std::vector<std::shared_ptr<Texture>> out;
    for (const auto& name : getTextureNames(prefix))
        out.push_back(getTexture(name));
    return out;
}

void AssetManager::removeTexture(std::string_view name, bool dispose)
{
    auto found = _textures.find(name);
    if (found == _textures.end())
        return;
    // Disposing acts on the texture itself, so others who still hold it are left with a disposed
    // one.
    if (dispose && found->second)
        found->second->dispose();
    _textures.erase(found);
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas)
{
    // A null atlas is ignored and leaves an earlier entry in place; the other methods call the
    // stored atlases without a null check.
    if (atlas)
        _atlases[name] = std::move(atlas);
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const
{
    auto* atlas = findName(_atlases, name);
    return atlas ? *atlas : nullptr;
}

void AssetManager::removeTextureAtlas(std::string_view name, bool dispose)
{
    auto found = _atlases.find(name);
    if (found == _atlases.end())
        return;
    if (dispose)
        found->second->dispose();
    _atlases.erase(found);
}

void AssetManager::addXml(const std::string& name, xml::XmlDocument document)
{
    _xmls[name] = std::move(document);
}

const xml::XmlDocument* AssetManager::getXml(std::string_view name) const
{
    return findName(_xmls, name);
}

void AssetManager::removeXml(std::string_view name)
{
    eraseName(_xmls, name);
}

void AssetManager::addByteArray(const std::string& name, Bytes bytes)
{
    _bytes[name] = std::move(bytes);
}

const Bytes* AssetManager::getByteArray(std::string_view name) const
{
    return findName(_bytes, name);
}

void AssetManager::removeByteArray(std::string_view name)
{
    eraseName(_bytes, name);
}

void AssetManager::addObject(const std::string& name, std::any object)
{
    _objects[name] = std::move(object);
}

const std::any* AssetManager::getObject(std::string_view name) const
{
    return findName(_objects, name);
}

void AssetManager::removeObject(std::string_view name)
{
    eraseName(_objects, name);
}

void AssetManager::addSound(const std::string& name, std::shared_ptr<void> sound)
{
    _sounds[name] = std::move(sound);
}

std::shared_ptr<void> AssetManager::getSound(std::string_view name) const
{
    auto* sound = findName(_sounds, name);
    return sound ? *sound : nullptr;
}

void AssetManager::removeSound(std::string_view name)
{
    eraseName(_sounds, name);
}

void AssetManager::purge()
{
    // Disposed before the maps are cleared: dropping the pointers alone would free nothing that is
    // still held elsewhere.
    for (auto& [name, texture] : _textures)
        if (texture)
            texture->dispose();
    for (auto& [name, atlas] : _atlases)
        atlas->dispose();
    _textures.clear();
    _atlases.clear();
    _xmls.clear();
    _bytes.clear();
    _objects.clear();
    _sounds.clear();
}

} // namespace platform::display
