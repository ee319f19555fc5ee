#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/core/Compression.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "XorShift.hpp"

#include <benchmark/benchmark.h>
#include <lzma.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// A data file of about 1 MiB of XML once unpacked: level and race records with varied numbers,
// as the game's largest documents hold, packed secure as they ship.
const platform::Bytes& secureDataFile()
{
    static const platform::Bytes file = [] {
        XorShift next{2463534242u};
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<races>\n";
        for (int i = 0; xml.size() < kMiB; ++i) {
            xml += "  <race id=\"" + std::to_string(i) + "\" world=\"" + std::to_string(next() % 12) +
                   "\" tickets=\"" + std::to_string(next() % 5) + "\" soft=\"" +
                   std::to_string(next() % 5000) + "\" xp=\"" + std::to_string(next() % 900) +
                   "\">\n    <opponent animal=\"sheep_" + std::to_string(next() % 40) + "\" speed=\"" +
                   std::to_string(next() % 1000 / 10.0) + "\"/>\n    <name>Meadow run " +
                   std::to_string(next()) + "</name>\n  </race>\n";
        }
        xml += "</races>\n";
        auto document = platform::xml::XmlDocument::parse(xml);
        bramble::PackedFile pack;
        pack.add("races.xml", document.value());
        return pack.pack(true);
    }();
    return file;
}

// The least a decode can cost: one liblzma call into a buffer of the declared size, no checks.
std::size_t bareLzmaDecode(const platform::Bytes& file, std::unique_ptr<std::uint8_t[]>& out)
{
    std::uint64_t size = 0;
    for (int i = 12; i >= 5; --i)
        size = size << 8 | file[static_cast<std::size_t>(i)];
    out.reset(new std::uint8_t[size]);
    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&strm, UINT64_MAX) != LZMA_OK)
        return 0;
    strm.next_in = file.data();
    strm.avail_in = file.size();
    strm.next_out = out.get();
    strm.avail_out = size;
    lzma_ret ret = lzma_code(&strm, LZMA_FINISH);
    std::size_t produced = size - strm.avail_out;
    lzma_end(&strm);
    return ret == LZMA_STREAM_END ? produced : 0;
}

void BM_Bin_BareLiblzma_1MiB(benchmark::State& state)
{
    const platform::Bytes& file = secureDataFile();
    std::unique_ptr<std::uint8_t[]> out;
    for (auto _ : state) {
        if (bareLzmaDecode(file, out) == 0)
            state.SkipWithError("bare decode failed");
        benchmark::DoNotOptimize(out.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_Bin_BareLiblzma_1MiB);

// Times body, and a bare decode of the same bytes after each run of it (outside the measured
// time): x_bare is their ratio, taken side by side so that a busy machine slows both alike.
template <class F> void besideBare(benchmark::State& state, F&& body)
{
    const platform::Bytes& file = secureDataFile();
    std::unique_ptr<std::uint8_t[]> out;
    std::chrono::duration<double> measured{0}, bare{0};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body(file);
        auto middle = std::chrono::steady_clock::now();
        state.PauseTiming();
        auto bareStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bareLzmaDecode(file, out));
        bare += std::chrono::steady_clock::now() - bareStart;
        measured += middle - start;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kMiB));
    state.counters["packed_KiB"] = static_cast<double>(file.size()) / 1024.0;
    if (bare.count() > 0)
        state.counters["x_bare"] = measured.count() / bare.count();
}

void BM_Bin_LzmaOnly_1MiB(benchmark::State& state)
{
    besideBare(state,
               [](const platform::Bytes& file) { benchmark::DoNotOptimize(platform::lzmaUncompress(file)); });
}
BENCHMARK(BM_Bin_LzmaOnly_1MiB);

// Unpack, unscramble, read the AMF3 object and parse its XML: what the game does per data file.
void BM_Bin_OpenSecure_1MiB(benchmark::State& state)
{
    besideBare(state, [](const platform::Bytes& file) {
        benchmark::DoNotOptimize(bramble::PackedFile::open(file, true));
    });
}
BENCHMARK(BM_Bin_OpenSecure_1MiB);

} // namespace
