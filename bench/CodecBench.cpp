// Unpacking speed of the byte-array codecs on a data file like the game's: 1 MiB of XML.

#include "platform/core/Compression.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

// Catalogue-style XML: repeated elements with attributes, names and varied numbers.
const platform::Bytes& xmlDocument()
{
    static const platform::Bytes doc = [] {
        static const char* kNames[] = {"Dot",   "Pepper",  "Clover", "Biscuit",
                                       "Maple", "Juniper", "Pip",    "Hazel"};
        static const char* kKinds[] = {"hat", "scarf", "boots", "saddle", "bell", "ribbon"};
        // A constant seed gives the same sequence in each run, and both codecs are measured on the
        // one document.
        std::mt19937 rng(2024);
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<catalogue version=\"3\">\n";
        // The size is tested before each item, so the text passes 1048576 bytes by less than one
        // item, plus the closing tag.
        for (int id = 1; xml.size() < (1u << 20); ++id) {
            xml += "  <item id=\"" + std::to_string(id) + "\" kind=\"" + kKinds[rng() % 6] + "\" name=\"" +
                   kNames[rng() % 8] + " " + std::to_string(rng() % 100) + "\" price=\"" +
                   std::to_string(50 + rng() % 9950) + "\" speed=\"" +
                   std::to_string((rng() % 2000) / 100.0) + "\" world=\"" + std::to_string(rng() % 12) +
                   "\">\n";
            // The cast to int comes before the subtraction because the draw is unsigned and would
            // wrap below zero: a draw of 5 gives -15, and the range is -20 to 20.
            xml += "    <effect skill=\"" + std::to_string(rng() % 8) + "\" value=\"" +
                   std::to_string(static_cast<int>(rng() % 41) - 20) + "\" duration=\"" +
                   std::to_string(rng() % 600) + "\"/>\n  </item>\n";
        }
        xml += "</catalogue>\n";
        return platform::Bytes(xml.begin(), xml.end());
    }();
    return doc;
}

// The two functions must be inverses of each other. They arrive as function pointers, which carry
// no default arguments, so the size limit is passed explicitly.
template <class Compress, class Uncompress>
void unpack(benchmark::State& state, Compress compress, Uncompress uncompress)
{
    const platform::Bytes& plain = xmlDocument();
    const platform::Bytes packed = compress(plain);
    for (auto _ : state) {
        auto out = uncompress(packed, platform::kDefaultMaxUncompressed);
        // The success test comes first, so value() is not reached on a failed result. A wrong
        // length also ends the benchmark, before any throughput or ratio is set.
        if (!out.ok() || out.value().size() != plain.size()) {
            state.SkipWithError("unpack failed");
            return;
        }
        benchmark::DoNotOptimize(out.value().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plain.size()));
    // Plain size over packed size: 4 would mean the packed form takes a quarter of the space.
    state.counters["ratio"] = static_cast<double>(plain.size()) / static_cast<double>(packed.size());
}

void BM_LzmaUncompressXml(benchmark::State& state)
{
    unpack(state, platform::lzmaCompress, platform::lzmaUncompress);
}
BENCHMARK(BM_LzmaUncompressXml)->Unit(benchmark::kMillisecond);

void BM_ZlibUncompressXml(benchmark::State& state)
{
    unpack(state, platform::zlibCompress, platform::zlibUncompress);
}
BENCHMARK(BM_ZlibUncompressXml)->Unit(benchmark::kMillisecond);

} // namespace
