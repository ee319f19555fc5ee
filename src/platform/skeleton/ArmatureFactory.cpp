/*
 * Keeps skeletons and atlases in two maps by name and joins one of each into an armature.
 * buildArmature resolves the requested name to a skeleton's key through findSkeleton and looks up
 * the atlas by that key, not by the requested name. Lookups that fail are reported before an
 * armature is created.
 */
#include "platform/skeleton/ArmatureFactory.hpp"

namespace platform::skeleton {

void ArmatureFactory::addSkeletonData(std::shared_ptr<const SkeletonData> data, std::string name)
{
    if (!data)
        return;
    // The name has to be read here, before data is moved into the map. A null data has already
    // been turned away.
    if (name.empty())
        name = data->name();
    _skeletons.insert_or_assign(std::move(name), std::move(data));
}

std::shared_ptr<const SkeletonData> ArmatureFactory::getSkeletonData(std::string_view name) const
{
    const auto found = _skeletons.find(name);
    return found == _skeletons.end() ? nullptr : found->second;
}

void ArmatureFactory::removeSkeletonData(std::string_view name)
{
    // Armatures already built hold their own reference to the skeleton and play on.
    if (const auto found = _skeletons.find(name); found != _skeletons.end())
        _skeletons.erase(found);
}

void ArmatureFactory::addTextureAtlas(std::shared_ptr<display::TextureAtlas> atlas, std::string name)
{
    if (atlas)
        _atlases.insert_or_assign(std::move(name), std::move(atlas));
}

std::shared_ptr<display::TextureAtlas> ArmatureFactory::getTextureAtlas(std::string_view name) const
{
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

void ArmatureFactory::removeTextureAtlas(std::string_view name, bool dispose)
{
    const auto found = _atlases.find(name);
    if (found == _atlases.end())
        return;
    // Disposing affects everyone who still uses this atlas; without it only the factory's
    // reference is dropped.
    if (dispose)
        found->second->dispose();
    _atlases.erase(found);
}

std::string ArmatureFactory::findSkeleton(std::string_view armatureName) const
{
    if (_skeletons.count(armatureName))
        return std::string(armatureName);
    // The map is sorted, so with several matches the first key in order wins, not the first one
    // added. A skeleton named "hero" kept under "hero_b" is found here as "hero_b".
    for (const auto& [name, data] : _skeletons)
        if (data->name() == armatureName)
            return name;
    return {};
}

Result<std::shared_ptr<Armature>> ArmatureFactory::buildArmature(std::string_view armatureName,
                                                                 std::string_view animationsFrom) const
{
    using R = Result<std::shared_ptr<Armature>>;
    const std::string skeletonName = findSkeleton(armatureName);
    if (skeletonName.empty())
        return R::failure("ArmatureFactory: no skeleton for the armature '" + std::string(armatureName) +
                          "'");
    const auto atlas = getTextureAtlas(skeletonName);
    if (!atlas)
        return R::failure("ArmatureFactory: no texture atlas named '" + skeletonName + "'");
    // Left null, this makes the armature use its own skeleton's animations.
    std::shared_ptr<const SkeletonData> animations;
    if (!animationsFrom.empty()) {
        const std::string source = findSkeleton(animationsFrom);
        if (source.empty())
            return R::failure("ArmatureFactory: no skeleton for the animations of '" +
                              std::string(animationsFrom) + "'");
        animations = getSkeletonData(source);
    }
    // The armature bears the requested name, even when its skeleton is kept under another. The
    // atlas is read only during construction.
    return Armature::create(std::string(armatureName), getSkeletonData(skeletonName), *atlas, animations);
}

std::shared_ptr<display::Image> ArmatureFactory::getTextureDisplay(std::string_view textureName,
                                                                   std::string_view skeletonName) const
{
    std::shared_ptr<display::Texture> texture;
    if (const auto atlas = getTextureAtlas(skeletonName))
        texture = atlas->getTexture(textureName);
    // Runs only if the named atlas gave nothing, and stops at the first atlas in key order that
    // has the texture.
    for (auto it = _atlases.begin(); !texture && it != _atlases.end(); ++it)
        texture = it->second->getTexture(textureName);
    if (!texture)
        return nullptr;

    // This points into skeleton data that the _skeletons map keeps alive after the local shared
    // pointer is gone.
    const DisplayData* pivot = nullptr;
    if (const auto data = getSkeletonData(skeletonName))
        pivot = data->findDisplay(textureName);
    for (auto it = _skeletons.begin(); !pivot && it != _skeletons.end(); ++it)
        pivot = it->second->findDisplay(textureName);

    auto image = std::make_shared<display::Image>(std::move(texture));
    if (pivot) {
        image->setPivotX(pivot->pivotX);
        image->setPivotY(pivot->pivotY);
    }
    return image;
}

void ArmatureFactory::dispose(bool disposeTextures)
{
    // Has to come before the maps are cleared, while the atlases can still be reached.
    if (disposeTextures)
        for (const auto& [name, atlas] : _atlases)
            atlas->dispose();
    _atlases.clear();
    _skeletons.clear();
}

} // namespace platform::skeleton
