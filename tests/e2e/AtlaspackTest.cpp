/*
 * Runs the atlaspack program as a child process on pictures drawn for the test, then judges it by
 * exit code, error text and the files it leaves. The fixture draws each picture as SVG, has
 * rsvg-convert turn it into PNG and hands back the name=path argument the packer takes. Results
 * are read back with the platform's own PNG decoder and XML parser, so sheet and layout are
 * checked against each other and against the pictures asked for. Besides packing, the skeleton and
 * picture commands are covered. Throughout, bad input must exit with 1, and a wrong command line
 * that has its code checked with 2.
 */
#include "platform/display/PngDecoder.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "e2e/BrambleRun.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using e2e::Outcome;

// Binary mode keeps the PNG bytes as they are. A file that cannot be opened reads as an empty
// string, so a missing output shows up as a failed decode or parse in the caller.
std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name serves twice: as the stem of the drawn files and as the region name looked up in the
// layout. The colour is 0xRRGGBB without alpha.
struct Picture {
    std::string name;
    int width;
    int height;
    std::uint32_t rgb;
};

class AtlaspackTest : public ::testing::Test {
protected:
    fs::path at(const std::string& name) const { return _temp.path() / name; }

    // A solid rectangle, drawn by the same rasteriser the build uses.
    std::string draw(const Picture& picture)
    {
        // Exactly enough for '#', six hex digits and the closing NUL; a colour above 0xFFFFFF
        // would be cut short by snprintf.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%06X", picture.rgb);
        const fs::path svg = at(picture.name + ".svg");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before rsvg-convert opens the file.
        std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width
                           << "\" height=\"" << picture.height << "\"><rect width=\"" << picture.width
                           << "\" height=\"" << picture.height << "\" fill=\"" << colour << "\"/></svg>";
        const fs::path png = at(picture.name + ".png");
        e2e::Launch tool;
        // The converter is given as a bare name, which is found on the PATH only with this set.
        tool.searchPath = true;
        Outcome drawn =
            e2e::run("rsvg-convert", {"--format", "png", "--output", png.string(), svg.string()}, {}, tool);
        // EXPECT rather than ASSERT, because a fatal assertion can only return from a void
        // function. A failed conversion still returns its argument and the test carries on.
        EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
        return picture.name + "=" + png.string();
    }

    static Outcome atlaspack(std::vector<std::string> args)
    {
        return e2e::run(testing_support::binDir() / "atlaspack", std::move(args));
    }

    // The option order matters to the usage check below, which takes the first two entries as one
    // complete option and its value.
    std::vector<std::string> outputs() const
    {
        return {"--layout",  at("out.xml").string(), "--texture", at("out.png").string(), "--image-path",
                "sample.atf"};
    }

private:
    testing_support::TempDir _temp;
};

TEST_F(AtlaspackTest, PlacesEveryPictureApartOnOnePowerOfTwoSheet)
{
    // Each picture has a colour of its own, so a pixel read from the sheet tells which picture
    // lies there. The long thin shapes keep the packer from getting by with equal cells.
    const std::vector<Picture> pictures = {{"wide", 200, 12, 0xFF0000},  {"tall", 12, 90, 0x00FF00},
                                           {"square", 64, 64, 0x0000FF}, {"small", 30, 30, 0xFFFF00},
                                           {"bar", 100, 40, 0xFF00FF},   {"mid", 50, 50, 0x00FFFF}};
    std::vector<std::string> args = outputs();
    args.insert(args.end(), {"--padding", "2"});
    for (const Picture& picture : pictures)
        args.push_back(draw(picture));
    Outcome run = atlaspack(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string png = slurp(at("out.png"));
    auto sheet = platform::display::PngDecoder::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), 2048);
    ASSERT_TRUE(sheet.ok()) << sheet.error();
    const auto& image = sheet.value();
    // Clearing the lowest set bit leaves zero for a power of two: 256 & 255 is 0, while 300 & 299
    // is 296. A zero size would pass here too, but fails the bounds checks below.
    EXPECT_EQ(image.width & (image.width - 1), 0) << image.width;
    EXPECT_EQ(image.height & (image.height - 1), 0) << image.height;

    auto layout = platform::xml::XmlDocument::parse(slurp(at("out.xml")));
    ASSERT_TRUE(layout.ok()) << layout.error();
    EXPECT_EQ(layout.value().root().name(), "TextureAtlas");
    EXPECT_EQ(layout.value().root().attribute("imagePath"), "sample.atf");
    const auto regions = layout.value().root().children("SubTexture");
    // Together with finding each distinct name below, the equal count rules out extra or repeated
    // regions.
    ASSERT_EQ(regions.size(), pictures.size());

    struct Placed {
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        auto it = std::find_if(regions.begin(), regions.end(),
                               [&](const auto& r) { return r.attribute("name") == picture.name; });
        ASSERT_NE(it, regions.end());
        const Placed p{it->attributeInt("x"), it->attributeInt("y"), it->attributeInt("width"),
                       it->attributeInt("height")};
        EXPECT_EQ(p.w, picture.width);
        EXPECT_EQ(p.h, picture.height);
        // These bounds are fatal because the corner coordinates index straight into the pixel data
        // below.
        ASSERT_GE(p.x, 0);
        ASSERT_GE(p.y, 0);
        ASSERT_LE(p.x + p.w, image.width);
        ASSERT_LE(p.y + p.h, image.height);
        // Its own colour at both corners of the region.
        for (auto [x, y] : {std::pair{p.x, p.y}, std::pair{p.x + p.w - 1, p.y + p.h - 1}}) {
            // Rows are stored one after another with four bytes to a pixel, so on a sheet 256 wide
            // the pixel at (3, 1) starts at (256 + 3) * 4 = 1036.
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
            const std::uint32_t rgb = image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2];
            EXPECT_EQ(rgb, picture.rgb) << "at " << x << "," << y;
            EXPECT_EQ(image.rgba[i + 3], 255);
        }
        // Kept in the order of the pictures, so one index serves both lists when a clash is named.
        placed.push_back(p);
    }
    // At least the padding between any two, so filtering never mixes neighbours.
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            const Placed& p = placed[a];
            const Placed& q = placed[b];
            // A gap along one axis is enough. The 2 must match the --padding given above: a region
            // at x 0 with width 64 lets its right neighbour start at 66 or later.
            const bool apart =
                p.x + p.w + 2 <= q.x || q.x + q.w + 2 <= p.x || p.y + p.h + 2 <= q.y || q.y + q.h + 2 <= p.y;
            EXPECT_TRUE(apart) << pictures[a].name << " and " << pictures[b].name;
        }
}

TEST_F(AtlaspackTest, RefusesWhatCannotMakeOneSheet)
{
    const std::string big1 = draw({"big1", 1200, 1200, 0x808080});
    const std::string big2 = draw({"big2", 1200, 1200, 0x808080});
    const std::string small = draw({"small", 100, 40, 0x808080});
    std::ofstream(at("junk.png")) << "not a picture";

    // The first string only labels the trace and is not looked for in the error text. The first
    // row reuses the two big files under new names, making four pictures of 1200 by 1200 from two
    // drawings.
    const std::vector<std::pair<std::string, std::vector<std::string>>> failures = {
        {"do not fit", {big1, big2, "big3=" + at("big1.png").string(), "big4=" + at("big2.png").string()}},
        {"larger than a sheet", {"--max-size", "64", small}},
        {"not a picture", {"junk=" + at("junk.png").string()}},
        {"given twice", {small, small}},
        {"missing", {"gone=" + at("missing.png").string()}},
    };
    for (const auto& [why, extra] : failures) {
        SCOPED_TRACE(why);
        std::vector<std::string> args = outputs();
        args.insert(args.end(), extra.begin(), extra.end());
        Outcome run = atlaspack(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(run.err.empty());
        // All rows share one folder, so an output left by one refusal would also fail the rows
        // after it.
        EXPECT_FALSE(fs::exists(at("out.xml")));
        EXPECT_FALSE(fs::exists(at("out.png")));
    }
    // Only the layout option is passed on here, with no texture or image path, which must bring up
    // the usage text.
    EXPECT_NE(atlaspack({outputs()[0], outputs()[1], small}).err.find("usage:"), std::string::npos);
    // All outputs are named but no picture is given.
    EXPECT_EQ(atlaspack(outputs()).exitCode, 2);
    std::vector<std::string> badPadding = outputs();
    badPadding.insert(badPadding.end(), {"--padding", "-1", small});
    EXPECT_EQ(atlaspack(badPadding).exitCode, 2);
}

TEST_F(AtlaspackTest, ScalesASkeletonsLengthsAndPositionsOnly)
{
    // The root bone has no lengths, and bone b mixes values that must scale with a rotation and a
    // scale that must not.
    std::ofstream(at("skeleton.xml"))
        << "<skeleton><armature name=\"a\">"
           "<bone name=\"root\"/><bone name=\"b\" parent=\"root\" x=\"10\" y=\"-4\" length=\"8\" "
           "rotation=\"30\" scaleX=\"2\"/>"
           "<slot bone=\"b\"><display image=\"i\" pivotX=\"6\" pivotY=\"3\"/></slot>"
           "<animation name=\"wait\" duration=\"1\"><bone name=\"b\">"
           "<frame time=\"0.5\" x=\"2\" y=\"1\" rotation=\"45\" scaleY=\"3\"/></bone></animation>"
           "</armature></skeleton>";
    Outcome run = atlaspack({"skeleton", at("skeleton.xml").string(), at("out.xml").string(), "0.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto scaled = platform::xml::XmlDocument::parse(slurp(at("out.xml")));
    ASSERT_TRUE(scaled.ok()) << scaled.error();
    const auto armature = scaled.value().root().child("armature");
    // Index 1 is bone b, as the root comes first in the document.
    const auto bone = armature.children("bone")[1];
    // Values are compared as text, so the number format counts as well: 10 * 0.5 must be written
    // "5", not "5.0".
    EXPECT_EQ(bone.attribute("x"), "5");
    EXPECT_EQ(bone.attribute("y"), "-2");
    EXPECT_EQ(bone.attribute("length"), "4");
    EXPECT_EQ(bone.attribute("rotation"), "30");
    EXPECT_EQ(bone.attribute("scaleX"), "2");
    const auto display = armature.child("slot").child("display");
    EXPECT_EQ(display.attribute("pivotX"), "3");
    // 3 * 0.5 keeps its fraction; pivots are not rounded to whole pixels.
    EXPECT_EQ(display.attribute("pivotY"), "1.5");
    const auto frame = armature.child("animation").child("bone").child("frame");
    // A scaled time would read 0.25 here.
    EXPECT_EQ(frame.attribute("time"), "0.5");
    EXPECT_EQ(frame.attribute("x"), "1");
    EXPECT_EQ(frame.attribute("y"), "0.5");
    EXPECT_EQ(frame.attribute("rotation"), "45");
    EXPECT_EQ(frame.attribute("scaleY"), "3");

    std::ofstream(at("bad.xml"))
        << "<skeleton><armature name=\"a\"><bone name=\"b\" x=\"ten\"/></armature></skeleton>";
    Outcome bad = atlaspack({"skeleton", at("bad.xml").string(), at("bad-out.xml").string(), "0.5"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("not a number"), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(at("bad-out.xml")));
    // A factor of zero counts as bad usage and exits with 2, unlike the unreadable number above,
    // which is a fault in the input file.
    EXPECT_EQ(atlaspack({"skeleton", at("skeleton.xml").string(), at("o.xml").string(), "0"}).exitCode, 2);
}

TEST_F(AtlaspackTest, RewritesAPictureWithTheSamePixelsInTheSheetsForm)
{
    const std::string drawn = draw({"splash", 30, 20, 0x3366CC});
    // Takes the path back out of the name=path argument; the name holds no '=', so the first one
    // is the divider.
    const fs::path in = drawn.substr(drawn.find('=') + 1);
    Outcome run = atlaspack({"picture", in.string(), at("out.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string before = slurp(in);
    const std::string after = slurp(at("out.png"));
    auto original = platform::display::PngDecoder::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(before.data()), before.size()), 64);
    auto rewritten = platform::display::PngDecoder::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(after.data()), after.size()), 64);
    // Stops before value() is called on a failed decode, and before the header byte below is read
    // from a file that may be too short.
    ASSERT_TRUE(original && rewritten);
    EXPECT_EQ(rewritten.value().rgba, original.value().rgba);
    // In a PNG the signature takes 8 bytes, the IHDR length and type 8 more, width and height
    // another 8 and the bit depth one, which puts the colour type at offset 25. Equal decoded
    // pixels alone would not show which form was written.
    EXPECT_EQ(static_cast<int>(after[25]), 6) << "RGBA";

    std::ofstream(at("bad.png")) << "not a picture";
    Outcome bad = atlaspack({"picture", at("bad.png").string(), at("bad-out.png").string()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(fs::exists(at("bad-out.png")));
    // The output path is left out.
    EXPECT_EQ(atlaspack({"picture", in.string()}).exitCode, 2);
}

} // namespace
