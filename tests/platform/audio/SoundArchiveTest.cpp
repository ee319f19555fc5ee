/*
 * Exercises an archive that keeps sounds by name and turns into bytes and back. Tests fill it with
 * add, serialize it with write, parse it with read and look sounds up with find. Bytes given to
 * read may be borrowed as a span or handed over, in which case the archive keeps them as its own
 * storage. Damaged input is built by hand or cut from a good archive, and must give an error
 * instead of a partial result.
 */
#include "platform/audio/SoundArchive.hpp"

#include "platform/audio/SilentMixer.hpp"

#include "TestSounds.hpp"

#include <gtest/gtest.h>

#include <optional>

using platform::Bytes;
using platform::audio::SoundArchive;

namespace {

// Adds raw bytes to a hand-built archive, for entries that add itself would refuse.
void append(Bytes& b, std::initializer_list<std::uint8_t> more)
{
    b.insert(b.end(), more);
}

// Holds a real WAV, three arbitrary bytes and an empty sound, since the archive does not check
// that its content is audio. The checks are EXPECT because GoogleTest's ASSERT macros cannot be
// used in a function that returns a value.
SoundArchive smallArchive()
{
    SoundArchive a;
    EXPECT_TRUE(a.add("sndPress", audio_test::monoWavMs(20)));
    EXPECT_TRUE(a.add("musicMenu", Bytes{1, 2, 3}));
    EXPECT_TRUE(a.add("e", Bytes{}));
    return a;
}

} // namespace

TEST(SoundArchive, RoundTripsAndFindsSoundsByName)
{
    SoundArchive a = smallArchive();
    Bytes bytes = a.write();
    auto back = SoundArchive::read(bytes);
    ASSERT_TRUE(back) << back.error();
    // Names keep the order they were added in; sorted, "e" would come first.
    EXPECT_EQ(back.value().names(), (std::vector<std::string>{"sndPress", "musicMenu", "e"}));
    ASSERT_TRUE(back.value().find("musicMenu"));
    // The bytes are copied out because spans have no equality operator.
    EXPECT_EQ(Bytes(back.value().find("musicMenu")->begin(), back.value().find("musicMenu")->end()),
              (Bytes{1, 2, 3}));
    // An empty sound is found and has no bytes, which differs from a name that is absent, as in
    // the next check.
    EXPECT_TRUE(back.value().find("e")->empty());
    EXPECT_FALSE(back.value().find("sndpress"));
    // Writing what was read gives the same bytes again, so order and layout survive the round
    // trip.
    EXPECT_EQ(back.value().write(), bytes);

    // What the audio engine does with it: a sound by name, straight into the mixer.
    platform::audio::SilentMixer mixer;
    auto sound = mixer.loadSound(*back.value().find("sndPress"), "sndPress");
    ASSERT_TRUE(sound) << sound.error();
    EXPECT_DOUBLE_EQ(sound.value()->lengthMs(), 20);

    // The exact layout of an archive with one entry.
    SoundArchive one;
    ASSERT_TRUE(one.add("ab", Bytes{9}));
    // The four tag bytes, a 4-byte count, then for the entry a 2-byte name length, the name, a
    // 4-byte size and the sound. Numbers are little-endian, which makes 17 bytes here.
    EXPECT_EQ(one.write(), (Bytes{'B', 'R', 'S', 'A', 1, 0, 0, 0, 2, 0, 'a', 'b', 1, 0, 0, 0, 9}));
    // A count of zero is a valid archive, not a damaged one.
    EXPECT_TRUE(SoundArchive::read(Bytes{'B', 'R', 'S', 'A', 0, 0, 0, 0}));
}

// A file handed over whole is read in place: its sounds are the file's own bytes, and a copy of
// the archive stands on its own.
TEST(SoundArchive, AFileHandedOverIsReadInPlace)
{
    Bytes file = smallArchive().write();
    // Noted before the move: moving a vector hands over its buffer, so the address stays
    // meaningful as long as read does not copy.
    const std::uint8_t* from = file.data();
    const std::size_t size = file.size();
    auto kept = SoundArchive::read(std::move(file));
    ASSERT_TRUE(kept) << kept.error();
    const auto music = kept.value().find("musicMenu");
    ASSERT_TRUE(music);
    // Both ends of the sound have to lie inside the original buffer; a copied sound would be
    // somewhere else.
    EXPECT_GE(music->data(), from);
    EXPECT_LE(music->data() + music->size(), from + size);
    EXPECT_EQ(kept.value().write(), smallArchive().write());

    std::optional<SoundArchive> copy(kept.value());
    // Replacing the original releases its hold on the file bytes. A copy whose sounds still
    // pointed into them would now read freed memory.
    kept = SoundArchive::read(Bytes{'B', 'R', 'S', 'A', 0, 0, 0, 0});
    ASSERT_TRUE(copy->find("musicMenu"));
    EXPECT_EQ(Bytes(copy->find("musicMenu")->begin(), copy->find("musicMenu")->end()), (Bytes{1, 2, 3}));
    EXPECT_EQ(copy->names(), (std::vector<std::string>{"sndPress", "musicMenu", "e"}));

    // A damaged file is refused the same way, whichever way it comes.
    Bytes cut = smallArchive().write();
    cut.pop_back();
    // The span form and the form that takes the bytes over must give the same message.
    EXPECT_EQ(SoundArchive::read(std::span<const std::uint8_t>(cut)).error(),
              SoundArchive::read(Bytes(cut)).error());
}

TEST(SoundArchive, RejectsBadNames)
{
    SoundArchive a;
    EXPECT_FALSE(a.add("", Bytes{1}));
    // The limit is inclusive: one byte more is refused here, exactly the limit is accepted on the
    // next line.
    EXPECT_FALSE(a.add(std::string(SoundArchive::kMaxNameBytes + 1, 'x'), Bytes{1}));
    EXPECT_TRUE(a.add(std::string(SoundArchive::kMaxNameBytes, 'x'), Bytes{1}));
    ASSERT_TRUE(a.add("x", Bytes{1}));
    auto twice = a.add("x", Bytes{2});
    ASSERT_FALSE(twice);
    EXPECT_NE(twice.error().find("twice"), std::string::npos);
    ASSERT_TRUE(a.find("x"));
    // The refused second add has left the first sound in place.
    EXPECT_EQ(Bytes(a.find("x")->begin(), a.find("x")->end()), Bytes{1});
}

TEST(SoundArchive, RejectsDamagedArchives)
{
    const Bytes good = smallArchive().write();
    // Covers every shorter length, from no bytes at all to all but the last one.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(SoundArchive::read(std::span(good).first(n))) << "prefix " << n;

    auto header = [](std::uint32_t count) {
        Bytes b{'B', 'R', 'S', 'A'};
        audio_test::putLe(b, count, 4);
        return b;
    };
    // Claims 4294967295 entries with 60 bytes behind the header. An entry with a one-letter name
    // needs at least 7 bytes, so the count can be refused from the size alone, before any memory
    // is set aside for it.
    Bytes hugeCount = header(0xFFFFFFFFu);
    hugeCount.resize(hugeCount.size() + 60, 0);
    Bytes hugeSound = header(1);
    // The size field reads 0x7FFFFFFF, but three bytes follow it.
    append(hugeSound, {1, 0, 'a', 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
    Bytes dupes = header(2);
    // Each entry is valid by itself; the repeated name is the only thing wrong.
    for (int i = 0; i < 2; ++i)
        append(dupes, {1, 0, 'a', 1, 0, 0, 0, 7});
    Bytes emptyName = header(1);
    // A name length of 0 followed by a complete one-byte sound.
    append(emptyName, {0, 0, 1, 0, 0, 0, 7});
    Bytes trailing = good;
    trailing.push_back(0);
    Bytes wrongMagic = good;
    wrongMagic[3] = 'X';
    struct Row {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    // The expected message makes sure that a row is refused for its own reason and not for some
    // other damage.
    const Row rows[] = {
        {"huge count", hugeCount, "more than its size can hold"},
        {"huge sound", hugeSound, "runs past the end"},
        {"duplicate names", dupes, "used twice"},
        {"empty name", emptyName, "needs a name"},
        {"trailing bytes", trailing, "stray bytes"},
        {"wrong magic", wrongMagic, "not a sound archive"},
    };
    for (const auto& r : rows) {
        auto read = SoundArchive::read(r.bytes);
        ASSERT_FALSE(read) << r.what;
        EXPECT_NE(read.error().find(r.message), std::string::npos) << r.what << ": " << read.error();
    }
}
