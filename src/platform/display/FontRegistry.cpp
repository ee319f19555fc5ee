/*
 * Turns a font name, size and weight into an open Font, falling back step by step when files are
 * unusable. Registration reads file bytes into a Face, and font() later picks a face and has
 * open() fetch or create the sized font in a cache. Files that can be read but not opened as fonts
 * are therefore discovered only at first use, when font() drops them from the face table. The set
 * of warned keys is shared by registration and lookup, so that falling back on each draw does not
 * flood the log.
 */
#include "platform/display/FontRegistry.hpp"

#include "platform/core/Logger.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Settings.hpp"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace platform::display {

namespace {

const std::filesystem::path kComicNeue = "/usr/share/fonts/opentype/comic-neue";
const std::filesystem::path kDejaVu = "/usr/share/fonts/truetype/dejavu";

// Any casual fonts of these names will do; the game names them per text field.
constexpr const char* kEmbeddedNames[] = {"MrBubbleFont", "KomikaAxis", "SegoePrint"};

} // namespace

FontRegistry& FontRegistry::instance()
{
    static FontRegistry registry;
    return registry;
}

FontRegistry::FontRegistry() = default;

std::filesystem::path FontRegistry::systemDefaultRegular()
{
    return kDejaVu / "DejaVuSans.ttf";
}

std::filesystem::path FontRegistry::systemDefaultBold()
{
    return kDejaVu / "DejaVuSans-Bold.ttf";
}

Result<std::shared_ptr<const Bytes>> FontRegistry::readFile(const std::filesystem::path& path)
{
    using R = Result<std::shared_ptr<const Bytes>>;
    auto bytes = storage::Files::readFile(path, kMaxFileBytes);
    if (!bytes)
        return R::failure("no usable font file: " + bytes.error());
    if (bytes.value().empty())
        return R::failure("the font file " + path.string() + " is empty");
    // Held by shared pointer so that faces and the fonts opened from them use one buffer without
    // copying it.
    return std::shared_ptr<const Bytes>(std::make_shared<Bytes>(std::move(bytes).value()));
}

// Only the regular file is required. A bold file that fails leaves boldBytes null, which open()
// takes as the sign to thicken the regular face.
Result<FontRegistry::Face> FontRegistry::loadFace(const std::filesystem::path& regular,
                                                  const std::filesystem::path& bold)
{
    auto regularBytes = readFile(regular);
    if (!regularBytes)
        return Result<Face>::failure(regularBytes.error());
    Face face;
    face.regular = regular;
    face.regularBytes = regularBytes.value();
    if (!bold.empty()) {
        auto boldBytes = readFile(bold);
        if (boldBytes) {
            face.bold = bold;
            face.boldBytes = boldBytes.value();
        } else {
            logWarning("FontRegistry: " + boldBytes.error() + "; bold is drawn from the regular file");
        }
    }
    return face;
}

Status FontRegistry::registerFont(const std::string& name, const std::filesystem::path& regular,
                                  const std::filesystem::path& bold)
{
    auto face = loadFace(regular, bold);
    if (!face) {
        // A failed registration also removes an earlier one of the same name, so the name does not
        // keep its old files.
        _faces.erase(name);
        _warned.insert(name); // said here; not again at each use
        logWarning("FontRegistry: \"" + name + "\": " + face.error() + "; the default font stands in");
        return Status::failure(face.error());
    }
    _faces[name] = std::move(face.value());
    // Lets a later loss of this name be reported again.
    _warned.erase(name);
    return {};
}

void FontRegistry::registerEmbeddedFonts()
{
    const std::filesystem::path fallbackRegular = kComicNeue / "ComicNeue-Regular.otf";
    const std::filesystem::path fallbackBold = kComicNeue / "ComicNeue-Bold.otf";
    for (const char* name : kEmbeddedNames) {
        // The files are settings so that a font can change without a new build.
        const std::string key = std::string("font.") + name;
        const std::string regular = storage::Settings::getString(key + ".regular");
        const std::string bold = storage::Settings::getString(key + ".bold");
        // The fallback is reached both when no regular file is set and when the one set cannot be
        // read. The bold setting counts only together with a regular one.
        if (!regular.empty() && registerFont(name, regular, bold))
            continue;
        (void)registerFont(name, fallbackRegular, fallbackBold);
    }
}

bool FontRegistry::isRegistered(std::string_view name) const
{
    // The map's transparent comparison looks up the view without building a string.
    return _faces.find(name) != _faces.end();
}

Status FontRegistry::setDefaultFont(const std::filesystem::path& regular, const std::filesystem::path& bold)
{
    // Set even if loading fails, so that font() does not replace an explicit choice with the
    // system default or retry a broken file on each call.
    _defaultTried = true;
    auto face = loadFace(regular, bold);
    if (!face) {
        _default.reset();
        logWarning("FontRegistry: default font: " + face.error() +
                   "; text without a font of its own is not drawn");
        return Status::failure(face.error());
    }
    _default = std::move(face.value());
    return {};
}

void FontRegistry::warnOnce(const std::string& key, const std::string& text)
{
    // The insert reports true only the first time a key is seen.
    if (_warned.insert(key).second)
        logWarning(text);
}

std::shared_ptr<Font> FontRegistry::open(const Face& face, int pixelSize, bool bold, const std::string& label)
{
    const bool ownBold = bold && face.boldBytes;
    const std::shared_ptr<const Bytes>& bytes = ownBold ? face.boldBytes : face.regularBytes;
    const bool synthetic = bold && !ownBold;
    // Clamped before the key is built, so sizes 600 and 512 share one cache entry.
    pixelSize = std::clamp(pixelSize, Font::kMinPixelSize, Font::kMaxPixelSize);
    // The address of the bytes identifies the file. It cannot be reused while the entry exists,
    // because the cached Font keeps those bytes alive. The synthetic flag separates regular from
    // thickened text on the same bytes; a real bold file has its own address.
    const CacheKey key{bytes.get(), pixelSize, synthetic};
    ++_uses;
    if (auto found = _cache.find(key); found != _cache.end()) {
        found->second.lastUse = _uses;
        return found->second.font;
    }
    // Opened before anything is evicted, so a failure does not cost a cached face.
    auto opened = Font::open(bytes, pixelSize, synthetic, label);
    if (!opened) {
        warnOnce("open:" + label, "FontRegistry: " + opened.error());
        return nullptr;
    }
    // A full cache gives up its least recently used entry, found by the smallest use count.
    // Erasing drops only the cache's reference: a caller still holding that font can go on using
    // it.
    if (_cache.size() >= kMaxOpenFonts) {
        auto oldest = _cache.begin();
        for (auto it = _cache.begin(); it != _cache.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        _cache.erase(oldest);
    }
    _cache[key] = Cached{opened.value(), _uses};
    return opened.value();
}

std::shared_ptr<Font> FontRegistry::font(std::string_view name, int pixelSize, bool bold)
{
    if (auto found = _faces.find(name); found != _faces.end()) {
        if (auto font = open(found->second, pixelSize, bold, found->first))
            return font;
        // Said once (by open); what failed is not tried again: a broken bold file leaves the
        // regular one to be thickened, a broken regular one leaves the default.
        if (bold && found->second.boldBytes) {
            // With these bytes gone, the second open() takes the regular file and thickens it, now
            // and on later calls.
            found->second.boldBytes.reset();
            if (auto font = open(found->second, pixelSize, bold, found->first))
                return font;
        }
        // Must precede the erase, which destroys the key that found->first refers to. Marking the
        // name also keeps the "not registered" warning below from following the one open() gave.
        _warned.insert(found->first);
        _faces.erase(found);
    }
    // The system default is loaded only when a lookup first needs it, unless setDefaultFont was
    // called earlier.
    if (!_defaultTried)
        (void)setDefaultFont(systemDefaultRegular(), systemDefaultBold());
    if (!_default) {
        warnOnce("no default", "FontRegistry: no usable default font; text is not drawn");
        return nullptr;
    }
    // No name at all asks for the default.
    if (!name.empty() && !isRegistered(name))
        warnOnce(std::string(name), "FontRegistry: no font \"" + std::string(name) +
                                        "\" is registered; the default font stands in");
    return open(*_default, pixelSize, bold, "default");
}

void FontRegistry::reset()
{
    // Fonts that callers still hold stay open until they are released.
    _cache.clear();
    _faces.clear();
    _default.reset();
    // Makes the next lookup that needs a default load the system one again.
    _defaultTried = false;
    _warned.clear();
    _uses = 0;
}

} // namespace platform::display
