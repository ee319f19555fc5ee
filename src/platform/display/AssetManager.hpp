#pragma once

#include "platform/core/Value.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

class Texture;
class TextureAtlas;

// The registry of loaded assets by name: single textures, atlases, XML documents, byte
// arrays, other objects and sounds (opaque to the display layer). Adding under a name that is
// taken replaces the entry. Loading is the loaders' work; this only holds what they hand in.
class AssetManager {
public:
    explicit AssetManager(double scaleFactor = 1) : _scaleFactor(scaleFactor) {}

    // The scale of the textures its loaders create.
    double scaleFactor() const { return _scaleFactor; }
    void setScaleFactor(double scale) { _scaleFactor = scale; }

    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    // A single texture of that name, else a region of that name of an atlas (atlases asked in
    // name order); null when none has it.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // All textures and atlas regions whose names start with the prefix, sorted by name.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> getTextureNames(std::string_view prefix = "") const;
    void removeTexture(std::string_view name, bool dispose = true);

    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    // With dispose, the atlas' texture is freed.
    void removeTextureAtlas(std::string_view name, bool dispose = true);

    void addXml(const std::string& name, xml::XmlDocument document);
    // Null when there is none.
    const xml::XmlDocument* getXml(std::string_view name) const;
    void removeXml(std::string_view name);

    void addByteArray(const std::string& name, Bytes bytes);
    const Bytes* getByteArray(std::string_view name) const;
    void removeByteArray(std::string_view name);

    void addObject(const std::string& name, std::any object);
    const std::any* getObject(std::string_view name) const;
    void removeObject(std::string_view name);

    void addSound(const std::string& name, std::shared_ptr<void> sound);
    std::shared_ptr<void> getSound(std::string_view name) const;
    void removeSound(std::string_view name);

    // Removes everything, disposing the textures and atlases.
    void purge();

private:
    double _scaleFactor;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> _atlases;
    std::map<std::string, xml::XmlDocument, std::less<>> _xmls;
    std::map<std::string, Bytes, std::less<>> _bytes;
    std::map<std::string, std::any, std::less<>> _objects;
    std::map<std::string, std::shared_ptr<void>, std::less<>> _sounds;
};

} // namespace platform::display
