#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/Font.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace platform::display {

// The fonts that text fields name: a font name maps to a regular file and, optionally, a
// bold one. A name nobody registered, or whose file cannot be read, is drawn with the default
// font (a warning is logged once per name); a name registered without a bold file is
// thickened for bold. With no readable default either, text draws nothing.
//
// One instance for the run (instance()); reset() puts back the start state for tests.
class FontRegistry {
public:
    // Font files are read whole; anything larger is refused.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    // Open faces kept for reuse (a face per name, size and weight).
    static constexpr std::size_t kMaxOpenFonts = 64;

    static FontRegistry& instance();

    FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    // The system's DejaVu Sans (fonts-dejavu-core) until set otherwise.
    static std::filesystem::path systemDefaultRegular();
    static std::filesystem::path systemDefaultBold();

    // Fails, with a warning, when the regular file cannot be read; the name then falls back to
    // the default font. A bold file that cannot be read is dropped with a warning.
    Status registerFont(const std::string& name, const std::filesystem::path& regular,
                        const std::filesystem::path& bold = {});
    // The game's three embedded font names, each on the files of the settings
    // "font.<name>.regular" and "font.<name>.bold"; without them, or when they cannot be read,
    // on the casual Comic Neue (fonts-comic-neue).
    void registerEmbeddedFonts();
    bool isRegistered(std::string_view name) const;

    // Used for names without a usable file of their own.
    Status setDefaultFont(const std::filesystem::path& regular, const std::filesystem::path& bold = {});

    // The face to draw the name with at the size (clamped to the font's limits); null when
    // neither the name's files nor the default's can be used.
    std::shared_ptr<Font> font(std::string_view name, int pixelSize, bool bold);

    // Forgets every registration, puts back the system default, closes the open faces.
    void reset();

private:
    struct Face {
        std::filesystem::path regular;
        std::filesystem::path bold;
        std::shared_ptr<const Bytes> regularBytes;
        std::shared_ptr<const Bytes> boldBytes;
    };
    struct Cached {
        std::shared_ptr<Font> font;
        std::uint64_t lastUse = 0;
    };
    using CacheKey = std::tuple<const Bytes*, int, bool>;

    // Each file is read once: names (and weights) on the same file share its bytes, and so
    // the faces opened from them.
    Result<std::shared_ptr<const Bytes>> readFile(const std::filesystem::path& path);
    Result<Face> loadFace(const std::filesystem::path& regular, const std::filesystem::path& bold);
    std::shared_ptr<Font> open(const Face& face, int pixelSize, bool bold, const std::string& label);
    void warnOnce(const std::string& key, const std::string& text);

    std::map<std::filesystem::path, std::shared_ptr<const Bytes>> _files;
    std::map<std::string, Face, std::less<>> _faces;
    std::optional<Face> _default;
    bool _defaultTried = false;
    std::map<CacheKey, Cached> _cache;
    std::uint64_t _uses = 0;
    std::set<std::string, std::less<>> _warned;
};

} // namespace platform::display
