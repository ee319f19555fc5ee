/*
 * Work started early must give the same bytes, or the same error, as calling the codec directly.
 * `packedFiles` reads local packs and hands over their unpacking, which in turn makes the picture
 * inside known; `png` hands over one picture. `lzmaUncompress` and `decodePng` then take a waiting
 * answer for the same input, or do the work on the spot if none is there. The answers live in
 * static state shared by all callers, and `waiting()` counts them, so the fixture forgets them
 * after each test.
 */
#include "platform/loading/DecodeAhead.hpp"

#include "LoadingFixture.hpp"
#include "platform/core/Amf3Writer.hpp"
#include "platform/core/Compression.hpp"
#include "platform/display/PngEncoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loading_test {
namespace {

using platform::Bytes;
using platform::Value;
using platform::display::PngDecoder;
using platform::loading::DecodeAhead;

// This is 1,048,576 bytes. The limit belongs to the question asked, so a caller passes the same
// one when reading ahead and when taking the answer.
constexpr std::size_t kMaxUnpacked = 1u << 20;
constexpr int kMaxSide = 64;

Bytes picture(std::uint8_t shade)
{
    // Three by two pixels of four bytes make the 24 bytes. A different shade gives a different
    // picture, which keeps the inputs of one test apart.
    return platform::display::PngEncoder::encode(3, 2, Bytes(24, shade), 0);
}

// A packed file as the game's packs are: an LZMA stream of one object with a layout and a picture.
Bytes pack(const Bytes& png)
{
    Value object = Value::object({{"sheet.xml", Value::xml("<TextureAtlas/>")}, {"sheet.atf", Value(png)}});
    return platform::lzmaCompress(platform::writeAmf3(object));
}

class DecodeAheadTest : public LoadingFixture {
protected:
    void TearDown() override
    {
        // The waiting answers are static and would otherwise be counted by the next test, where
        // exact counts are expected.
        DecodeAhead::forget();
        LoadingFixture::TearDown();
    }
};

TEST_F(DecodeAheadTest, AnswersMadeAheadAreTheCodecsOwnAndAreTakenOnce)
{
    const Bytes png = picture(90);
    const Bytes file = pack(png);
    writeFile("textures/a.bin", file);
    // The query is not part of the file name, so this address and the plain one below lead to the
    // same file and to one piece of work.
    DecodeAhead::packedFiles({"textures/a.bin?v=3"}, kMaxUnpacked, kMaxSide);
    DecodeAhead::packedFiles({"textures/a.bin"}, kMaxUnpacked, kMaxSide); // already waiting
    // The count may be 1 or 2 here: the picture joins the pack's own answer only once the
    // unpacking has reached it.
    EXPECT_GE(DecodeAhead::waiting(), 1u);

    auto unpacked = DecodeAhead::lzmaUncompress(file, kMaxUnpacked);
    ASSERT_TRUE(unpacked) << unpacked.error();
    EXPECT_EQ(unpacked.value(), platform::lzmaUncompress(file, kMaxUnpacked).value());
    // The picture inside was made known before the unpacking was handed over.
    EXPECT_EQ(DecodeAhead::waiting(), 1u);
    // Taking the picture's answer uses it up, which brings the count from 1 to 0.
    auto decoded = DecodeAhead::decodePng(png, kMaxSide);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value().rgba, PngDecoder::decode(png, kMaxSide).value().rgba);
    EXPECT_EQ(DecodeAhead::waiting(), 0u);

    // Asked again, it is simply done again.
    EXPECT_EQ(DecodeAhead::lzmaUncompress(file, kMaxUnpacked).value(), unpacked.value());
}

TEST_F(DecodeAheadTest, AnythingElseIsWorkedOutOnTheSpotWithTheCodecsOwnResult)
{
    const Bytes file = pack(picture(10));
    Bytes damaged = file;
    // Half of the stream can still be read from disk, so it is the unpacking that fails and not
    // the reading.
    damaged.resize(damaged.size() / 2);
    writeFile("textures/a.bin", file);
    writeFile("textures/damaged.bin", damaged);
    writeFile("textures/empty.bin", Bytes{});
    DecodeAhead::packedFiles({"textures/damaged.bin", "textures/empty.bin", "textures/missing.bin",
                              "../outside.bin", "https://example.invalid/a.bin"},
                             kMaxUnpacked, kMaxSide);
    // The damaged and the empty file both exist, so each has an answer waiting, even though that
    // answer is an error.
    EXPECT_EQ(DecodeAhead::waiting(), 2u) << "missing, outside and remote files are left to their loads";
    EXPECT_EQ(DecodeAhead::lzmaUncompress(Bytes{}, kMaxUnpacked).error(),
              platform::lzmaUncompress(Bytes{}, kMaxUnpacked).error());

    // Another limit is another question.
    auto small = DecodeAhead::lzmaUncompress(file, 16);
    // The object holds a layout and a picture and is far longer than 16 bytes, so the limit is
    // what stops it.
    EXPECT_FALSE(small);
    EXPECT_EQ(small.error(), platform::lzmaUncompress(file, 16).error());
    // A damaged file fails as it would have.
    auto broken = DecodeAhead::lzmaUncompress(damaged, kMaxUnpacked);
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error(), platform::lzmaUncompress(damaged, kMaxUnpacked).error());
    // A picture nobody decoded ahead.
    const Bytes other = picture(200);
    EXPECT_EQ(DecodeAhead::decodePng(other, kMaxSide).value().rgba,
              PngDecoder::decode(other, 64).value().rgba);
    // Three bytes are shorter than the eight-byte PNG signature, so decoding has to fail.
    EXPECT_FALSE(DecodeAhead::decodePng(Bytes{1, 2, 3}, kMaxSide));
}

TEST_F(DecodeAheadTest, AFileChangedAfterItWasReadAheadIsReadAsItIsNow)
{
    const Bytes before = pack(picture(1));
    const Bytes after = pack(picture(2));
    writeFile("textures/a.bin", before);
    DecodeAhead::packedFiles({"textures/a.bin"}, kMaxUnpacked, kMaxSide);
    writeFile("textures/a.bin", after);
    // Answers are found by the packed bytes and not by the path, so the new content does not match
    // the old answer and is unpacked now.
    EXPECT_EQ(DecodeAhead::lzmaUncompress(after, kMaxUnpacked).value(),
              platform::lzmaUncompress(after, kMaxUnpacked).value());
    EXPECT_GE(DecodeAhead::waiting(), 1u) << "the old answer waits until forgotten";
    DecodeAhead::forget();
    EXPECT_EQ(DecodeAhead::waiting(), 0u);
}

TEST_F(DecodeAheadTest, TheSplashsPictureAlone)
{
    const Bytes png = picture(77);
    // The bytes are passed with shared ownership, so the work can hold on to them without
    // depending on the caller's copy.
    DecodeAhead::png(std::make_shared<const Bytes>(png), kMaxSide);
    EXPECT_EQ(DecodeAhead::waiting(), 1u);
    EXPECT_EQ(DecodeAhead::decodePng(png, kMaxSide).value().rgba,
              PngDecoder::decode(png, kMaxSide).value().rgba);
    EXPECT_EQ(DecodeAhead::waiting(), 0u);
}

TEST_F(DecodeAheadTest, LargePicturesThatDifferInOnePixelGetTheirOwnAnswers)
{
    Bytes pixels(static_cast<std::size_t>(100) * 100 * 4, 40);
    const Bytes first = platform::display::PngEncoder::encode(100, 100, pixels, 0);
    // The buffer has 40,000 bytes. Byte 20,202 is the third byte of pixel 5,050, at row 50 and
    // column 50, so the difference lies in the middle, where comparing only sizes or ends would
    // miss it.
    pixels[20'202] = 41;
    const Bytes second = platform::display::PngEncoder::encode(100, 100, pixels, 0);
    // The limit is 128 because a side of 100 would exceed `kMaxSide`.
    DecodeAhead::png(std::make_shared<const Bytes>(first), 128);
    EXPECT_EQ(DecodeAhead::decodePng(second, 128).value().rgba, pixels);
    EXPECT_EQ(DecodeAhead::waiting(), 1u) << "the first one's answer is still there";
    EXPECT_EQ(DecodeAhead::decodePng(first, 128).value().rgba[20'202], 40);
    EXPECT_EQ(DecodeAhead::waiting(), 0u);
}

// A plain `TEST` is used because the fixture would bring a runtime with it. With none, nothing is
// queued and `decodePng` still answers by itself.
TEST(DecodeAheadWithoutRuntime, NothingRunsAhead)
{
    ASSERT_EQ(platform::Runtime::current(), nullptr);
    const Bytes png = picture(5);
    DecodeAhead::png(std::make_shared<const Bytes>(png), kMaxSide);
    EXPECT_EQ(DecodeAhead::waiting(), 0u);
    EXPECT_TRUE(DecodeAhead::decodePng(png, kMaxSide));
}

} // namespace
} // namespace loading_test
