#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// Loads the texture packs of one start-up step, strictly one after another, and reports once
// after the last. A pack that cannot be fetched, unpacked or made into an atlas is logged and
// skipped: the chain needs every step to end.
class TexturePackLoader : public std::enable_shared_from_this<TexturePackLoader> {
    struct Key {};

public:
    enum class Kind {
        // name + ".xml" and name + ".atf"; the atlas at the registry's scale factor.
        View,
        // "skeleton.xml", "texture.xml" and "texture.atf"; the skeleton is held under
        // name + "_skeleton" with its armature renamed to the pack, the atlas made at scale 1.
        Skeleton,
    };
    using Done = std::function<void()>;

    // `names` in loading order, from the folder of the texture set; `caller` names the step in
    // the log. onDone runs once, possibly before this returns when nothing needs a load.
    static void load(std::string caller, std::string folder, Kind kind, std::vector<std::string> names,
                     Done onDone);

    // The packs of the folder begin decoding on the runtime's workers, in the order given.
    static void decodeAhead(const std::string& folder, const std::vector<std::string>& names);

    // The list taken from its last entry to its first.
    static std::vector<std::string> lastFirst(std::span<const std::string_view> list);

    explicit TexturePackLoader(Key) {}

private:
    void next();
    void loadView(const std::string& name);
    void loadSkeleton(const std::string& name);
    // Registers the three entries of an opened skeleton pack; the reason when it cannot.
    std::string holdSkeleton(const std::string& name);
    void packDone(std::size_t index, const std::string& name, bool ok);

    std::string _caller;
    std::string _folder;
    Kind _kind = Kind::View;
    std::vector<std::string> _names;
    std::size_t _index = 0;
    Done _onDone;
};

} // namespace bramble
