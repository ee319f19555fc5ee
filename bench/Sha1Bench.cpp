/*
 * Compares the game's SHA-1 with OpenSSL's over the same mebibyte of bytes, then times its text
 * entry point on ASCII and on UTF-8 input. The byte benchmarks share one loop that returns seconds
 * per hash. The OpenSSL one is registered first and leaves its result in a global, from which the
 * later ones derive their ratio.
 */
#include "fw/tools/crypt/SHA1.hpp"
#include "XorShift.hpp"

#include <benchmark/benchmark.h>
#include <openssl/sha.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMiB = 1 << 20;

const std::vector<std::uint8_t>& megabyte()
{
    // Built on the first call and then shared; the fixed seed gives every run the same bytes.
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> d(kMiB);
        XorShift next{2463534242u};
        for (auto& b : d)
            b = static_cast<std::uint8_t>(next());
        return d;
    }();
    return data;
}

// Seconds per hash of OpenSSL's last run, for the ratio shown beside ours.
double gOpenSslSeconds = 0;

// Runs the hash once per iteration and returns the mean wall time, or 0 when there were no
// iterations. Its byte count assumes that each call hashes exactly 1 MiB.
template <class F> double timedLoop(benchmark::State& state, F&& hash)
{
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        hash();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kMiB));
    return state.iterations() ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
}

void BM_Sha1_OpenSSL_1MiB(benchmark::State& state)
{
    const auto& data = megabyte();
    unsigned char out[SHA_DIGEST_LENGTH];
    gOpenSslSeconds = timedLoop(state, [&] {
        SHA1(data.data(), data.size(), out);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_Sha1_OpenSSL_1MiB);

void oursVersusOpenSsl(benchmark::State& state, bool portable)
{
    const auto& data = megabyte();
    bramble::SHA1::usePortableEngine(portable);
    double seconds = timedLoop(state, [&] { benchmark::DoNotOptimize(bramble::SHA1::digest(data)); });
    // Puts the default engine back for later benchmarks, and before engine() is asked for the
    // label.
    bramble::SHA1::usePortableEngine(false);
    state.SetLabel(portable ? "portable" : bramble::SHA1::engine());
    // Still 0 if the OpenSSL benchmark was filtered out, and then no ratio is shown. A ratio of 2
    // means twice OpenSSL's time.
    if (gOpenSslSeconds > 0)
        state.counters["x_openssl"] = seconds / gOpenSslSeconds;
}

// The engine the game uses on this machine.
void BM_Sha1_Ours_1MiB(benchmark::State& state)
{
    oursVersusOpenSsl(state, false);
}
BENCHMARK(BM_Sha1_Ours_1MiB);

// The plain C++ block function, used where the processor lacks the SHA extensions.
void BM_Sha1_OursPortable_1MiB(benchmark::State& state)
{
    oursVersusOpenSsl(state, true);
}
BENCHMARK(BM_Sha1_OursPortable_1MiB);

// The text path: an ASCII text hashes in place, any other text is read into bytes first.
void textBench(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bramble::SHA1::hex_sha1(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void BM_Sha1_HexAsciiText_1MiB(benchmark::State& state)
{
    std::string text(kMiB, 'a');
    for (std::size_t n = 0; n < text.size(); ++n)
        text[n] = static_cast<char>('a' + n % 26);
    textBench(state, text);
}
BENCHMARK(BM_Sha1_HexAsciiText_1MiB);

void BM_Sha1_HexUtf8Text_1MiB(benchmark::State& state)
{
    // The phrase is 11 bytes long, so 95,326 copies make 1,048,586 bytes, 10 over the mebibyte;
    // textBench counts the real size.
    std::string text;
    while (text.size() < kMiB)
        text += "d\xC3\xA9j\xC3\xA0 \xE2\x82\xAC ";
    textBench(state, text);
}
BENCHMARK(BM_Sha1_HexUtf8Text_1MiB);

} // namespace
