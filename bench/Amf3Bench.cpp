#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Amf3Writer.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

using platform::Value;

namespace {

// About 1 MiB once encoded: records of one class (the traits table), names and tags drawn from
// small sets (the string table), nested objects, numbers of both kinds and some unique text.
const Value& saveLikeGraph()
{
    static const Value graph = [] {
        const char* names[] = {"lamb", "sheep", "goat", "pony", "piglet", "calf", "duckling", "bunny"};
        const char* tags[] = {"fast", "strong", "lucky", "sleepy", "golden", "muddy"};
        std::uint32_t x = 2463534242u;
        auto next = [&x] {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            return x;
        };
        Value animals = Value::array();
        for (int i = 0; i < 16000; ++i) {
            Value stats = Value::object({{"wins", static_cast<int>(next() % 500)},
                                         {"losses", static_cast<int>(next() % 500)},
                                         {"best", (next() % 100000) / 1000.0}});
            Value tagList = Value::array();
            for (std::uint32_t t = 0, n = next() % 4; t < n; ++t)
                tagList.push(tags[next() % 6]);
            Value animal = Value::object({{"id", i},
                                          {"name", names[next() % 8]},
                                          {"nickname", "runner-" + std::to_string(next())},
                                          {"level", static_cast<int>(next() % 50)},
                                          {"speed", (next() % 10000) / 100.0},
                                          {"owned", next() % 2 == 0},
                                          {"stats", stats},
                                          {"tags", tagList}},
                                         "vo.VOAnimal");
            animal.setSealedCount(8);
            animal.setDynamic(false);
            animals.push(std::move(animal));
        }
        return Value::object({{"version", 3},
                              {"player", Value::object({{"uid", "1234567890"}, {"coins", 123456}})},
                              {"animals", animals},
                              {"saved", Value::date(1700000000000.0)}});
    }();
    return graph;
}

void Amf3Encode(benchmark::State& state)
{
    const Value& graph = saveLikeGraph();
    std::size_t size = 0;
    for (auto _ : state) {
        platform::Bytes bytes = platform::writeAmf3(graph);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(Amf3Encode)->Unit(benchmark::kMillisecond);

void Amf3Decode(benchmark::State& state)
{
    const platform::Bytes bytes = platform::writeAmf3(saveLikeGraph());
    for (auto _ : state) {
        auto value = platform::readAmf3(bytes);
        if (!value)
            state.SkipWithError(value.error().c_str());
        benchmark::DoNotOptimize(value);
        // Freeing the tree is its owner's cost, not the decoder's.
        state.PauseTiming();
        value = platform::Value();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(Amf3Decode)->Unit(benchmark::kMillisecond);

} // namespace
