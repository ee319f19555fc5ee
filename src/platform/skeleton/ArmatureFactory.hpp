#pragma once

#include "platform/core/Result.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/Armature.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::skeleton {

// Holds skeletons and texture atlases under names and builds armatures from them. An armature
// is drawn from the atlas kept under the same name as its skeleton.
class ArmatureFactory {
public:
    ArmatureFactory() = default;
    ArmatureFactory(const ArmatureFactory&) = delete;
    ArmatureFactory& operator=(const ArmatureFactory&) = delete;

    // Under the name given, or the armature's own when it is "". Replaces one of that name.
    void addSkeletonData(std::shared_ptr<const SkeletonData> data, std::string name = {});
    std::shared_ptr<const SkeletonData> getSkeletonData(std::string_view name) const;
    bool hasSkeletonData(std::string_view name) const { return getSkeletonData(name) != nullptr; }
    void removeSkeletonData(std::string_view name);

    void addTextureAtlas(std::shared_ptr<display::TextureAtlas> atlas, std::string name);
    std::shared_ptr<display::TextureAtlas> getTextureAtlas(std::string_view name) const;
    // With dispose, the atlas' texture is freed.
    void removeTextureAtlas(std::string_view name, bool dispose = false);

    // The armature of that name: the skeleton kept under it, else the first whose armature bears
    // it. With `animationsFrom`, it plays the animations of that armature (found the same way)
    // instead of its own. Fails when a skeleton or the atlas is missing.
    Result<std::shared_ptr<Armature>> buildArmature(std::string_view armatureName,
                                                    std::string_view animationsFrom = {}) const;

    // A new image of the texture of that name (looked for in the atlas of `skeletonName` first,
    // then in every atlas), with the pivot that skeleton's slots give the picture (0, 0 when
    // none does). Null when no atlas has it.
    std::shared_ptr<display::Image> getTextureDisplay(std::string_view textureName,
                                                      std::string_view skeletonName = {}) const;

    // Forgets every skeleton and atlas; with disposeTextures, the atlases' textures are freed
    // (keep them when the atlases live on in an asset registry).
    void dispose(bool disposeTextures = true);

private:
    // The name the skeleton is kept under, or "" when none fits.
    std::string findSkeleton(std::string_view armatureName) const;

    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
    std::map<std::string, std::shared_ptr<display::TextureAtlas>, std::less<>> _atlases;
};

} // namespace platform::skeleton
