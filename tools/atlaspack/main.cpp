// Packs rasterised pictures into one texture atlas: a PNG sheet and its TextureAtlas layout.
#include "AtlasPacker.hpp"
#include "SkeletonScaler.hpp"
#include "platform/display/PngEncoder.hpp"
#include "platform/storage/Files.hpp"

#include <stb_image.h>

#include <charconv>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using atlaspack::AtlasPacker;
using atlaspack::Picture;
using platform::Bytes;
using platform::storage::Files;

constexpr int kFailure = 1;
constexpr int kUsage = 2;
// This limit also keeps a file's size within an int, which the stb_image calls take.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;

const char* const kUsageText =
    "usage: atlaspack --layout OUT.xml --texture OUT.png --image-path NAME\n"
    "                 [--padding N] [--max-size N] NAME=PICTURE.png ...\n"
    "       atlaspack skeleton IN.xml OUT.xml FACTOR\n"
    "       atlaspack picture IN.png OUT.png\n"
    "\n"
    "Places the pictures on the smallest power-of-two sheet that holds them (at most --max-size\n"
    "pixels a side, 2048 by default), --padding pixels apart (2 by default), and writes the\n"
    "sheet as PNG and the layout as a TextureAtlas whose SubTextures are named NAME.\n"
    "The skeleton form writes a figure's skeleton with its lengths and positions scaled by\n"
    "FACTOR, for a texture set drawn at that fraction of the XHD size.\n"
    "The picture form writes a picture again as the sheets are written, the form the game\n"
    "decodes fastest.\n"
    "Exit status: 0 done, 1 failed, 2 bad usage.\n";

// Thrown for a wrong command line from wherever it is noticed, and caught in main, which prints
// the usage and returns kUsage. Errors in the work itself go through fail instead and return
// kFailure.
struct UsageError {
    std::string message;
};

// The command line of the packing form. An empty string means the option was not given, which
// parse refuses for all three strings.
struct Options {
    std::string layout;
    std::string texture;
    std::string imagePath;
    int padding = AtlasPacker::kDefaultPadding;
    int maxSize = AtlasPacker::kDefaultMaxSize;
    // Pairs of entry name and picture file, in the order given.
    std::vector<std::pair<std::string, std::string>> pictures;
};

// Reads a whole number between least and most, both allowed. The text must be used up, so "12x"
// and "1.5" are refused, and a number too large for an int is reported by from_chars and ends in
// the same message.
int number(const std::string& option, const std::string& text, int least, int most)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        throw UsageError{option + " needs a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most)};
    return value;
}

Options parse(const std::vector<std::string>& args)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.starts_with("--")) {
            // Every option takes a value, so one at the very end of the line is an error before
            // its name is looked at.
            if (i + 1 >= args.size())
                throw UsageError{arg + " needs a value"};
            // The increment steps over the value, so the loop does not see it as an argument of
            // its own. An option given twice keeps its last value.
            const std::string& value = args[++i];
            if (arg == "--layout")
                options.layout = value;
            else if (arg == "--texture")
                options.texture = value;
            else if (arg == "--image-path")
                options.imagePath = value;
            else if (arg == "--padding")
                options.padding = number(arg, value, 0, 64);
            else if (arg == "--max-size")
                options.maxSize = number(arg, value, 16, 8192);
            else
                throw UsageError{"unknown option " + arg};
            continue;
        }
        // The first equals sign splits the pair, so "a=b=c.png" names the file "b=c.png" as "a". A
        // name therefore cannot hold an equals sign, while a path can.
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == arg.size())
            throw UsageError{"not NAME=PICTURE.png: " + arg};
        options.pictures.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
    }
    if (options.layout.empty() || options.texture.empty() || options.imagePath.empty())
        throw UsageError{"--layout, --texture and --image-path are needed"};
    if (options.pictures.empty())
        throw UsageError{"no pictures given"};
    return options;
}

// Loads one file into a Picture. The caller passes the largest side it can use, and a larger
// picture is refused from its header alone, before memory for its pixels is taken.
platform::Result<Picture> readPicture(const std::string& name, const std::string& file, int maxSize)
{
    using R = platform::Result<Picture>;
    auto bytes = Files::readFile(file, kMaxPictureFileBytes);
    if (!bytes)
        return bytes.as<Picture>();
    const auto* data = bytes.value().data();
    const int size = static_cast<int>(bytes.value().size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The size first, so that nothing larger than a sheet is decoded.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels))
        return R::failure(file + ": not a picture (" + stbi_failure_reason() + ")");
    if (width > maxSize || height > maxSize)
        return R::failure(file + ": " + std::to_string(width) + "x" + std::to_string(height) +
                          " pixels, larger than a sheet of " + std::to_string(maxSize));
    // The final 4 asks for RGBA whatever the file holds, so a grey or RGB picture also gets four
    // bytes per pixel, as pack and the encoder expect. channels still reports what the file had
    // and is not used.
    unsigned char* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (!pixels)
        return R::failure(file + ": cannot decode (" + stbi_failure_reason() + ")");
    // The pixels are copied into the picture's own bytes, since stb_image's buffer has to be given
    // back with stbi_image_free.
    Picture picture{name, width, height,
                    Bytes(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return picture;
}

// Prints the message and gives the exit status, so that callers can report and leave in one
// return.
int fail(const std::string& message)
{
    std::cerr << "atlaspack: " << message << "\n";
    return kFailure;
}

// Runs the skeleton form. args still holds the word "skeleton" at index 0, which is why three
// operands make four arguments.
int scaleSkeleton(const std::vector<std::string>& args)
{
    if (args.size() != 4)
        throw UsageError{"skeleton needs IN.xml, OUT.xml and FACTOR"};
    double factor = 0;
    auto [end, error] = std::from_chars(args[3].data(), args[3].data() + args[3].size(), factor);
    // Written as !(factor > 0) so that "nan" is refused too: a comparison with it is false, and
    // factor <= 0 would let it through.
    if (error != std::errc() || end != args[3].data() + args[3].size() || !(factor > 0) || factor > 16)
        throw UsageError{"FACTOR must be a number above 0"};
    auto text = Files::readText(args[1], kMaxPictureFileBytes);
    if (!text)
        return fail(text.error());
    auto scaled = atlaspack::SkeletonScaler::scale(text.value(), factor);
    if (!scaled)
        return fail(args[1] + ": " + scaled.error());
    // Nothing is written until the whole skeleton has been scaled, so a bad value leaves an
    // existing output as it was.
    if (auto written = Files::writeFileAtomic(args[2], scaled.value()); !written)
        return fail(written.error());
    return 0;
}

// No row filters and the strongest deflate: of the forms measured, the smallest file and the
// quickest to decode, so a sheet's pack and every copy the game makes of it shrink with it.
Bytes gameForm(int width, int height, const Bytes& rgba)
{
    return platform::display::PngEncoder::encode(width, height, rgba, 9);
}

// Runs the picture form: decodes one picture and encodes it again through gameForm, with no
// packing and no layout.
int rewritePicture(const std::vector<std::string>& args)
{
    if (args.size() != 3)
        throw UsageError{"picture needs IN.png and OUT.png"};
    // The same bound as the largest --max-size.
    constexpr int kMaxSide = 8192;
    // The path doubles as the picture's name, which this form does not use.
    auto picture = readPicture(args[1], args[1], kMaxSide);
    if (!picture)
        return fail(picture.error());
    const Picture& read = picture.value();
    if (auto written = Files::writeFileAtomic(args[2], gameForm(read.width, read.height, read.rgba));
        !written)
        return fail(written.error());
    return 0;
}

// Picks the form by the first argument. Only the exact words "skeleton" and "picture" select those
// forms; a pair such as "skeleton=a.png" still goes to parse as a picture to pack.
int run(const std::vector<std::string>& args)
{
    // Help is given only when it is the sole argument; beside others, parse treats "--help" as an
    // unknown option.
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << kUsageText;
        return 0;
    }
    if (!args.empty() && args[0] == "skeleton")
        return scaleSkeleton(args);
    if (!args.empty() && args[0] == "picture")
        return rewritePicture(args);
    const Options options = parse(args);
    std::vector<Picture> pictures;
    for (const auto& [name, file] : options.pictures) {
        // Pictures are read one by one, and the first that fails ends the run before anything is
        // written. Repeated names are left for pack to find.
        auto picture = readPicture(name, file, options.maxSize);
        if (!picture)
            return fail(picture.error());
        pictures.push_back(std::move(picture).value());
    }

    // The pixels are moved into pack, so pictures must not be used after this.
    auto sheet = AtlasPacker(options.padding, options.maxSize).pack(std::move(pictures));
    if (!sheet)
        return fail(options.layout + ": " + sheet.error());

    const Bytes png = gameForm(sheet.value().width, sheet.value().height, sheet.value().rgba);
    // The texture goes out before the layout, so when it cannot be written the old layout is left
    // alone. When only the layout fails, the new texture stays.
    if (auto written = Files::writeFileAtomic(options.texture, png); !written)
        return fail(written.error());
    if (auto written =
            Files::writeFileAtomic(options.layout, AtlasPacker::layoutXml(sheet.value(), options.imagePath));
        !written)
        return fail(written.error());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Skips the program's own name, so that args[0] is the first real argument.
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "atlaspack: " << error.message << "\n" << kUsageText;
        return kUsage;
    } catch (const std::exception& error) {
        std::cerr << "atlaspack: " << error.what() << "\n";
        return kFailure;
    }
}
