/*
 * Times the AMF3 writer and reader on two object graphs built from constant seeds, so that figures
 * from different runs can be compared. Each graph is a function-local static, built on first use
 * and handed out by const reference. One benchmark encodes the large graph inside its timed loop;
 * the other two encode once before the loop and decode the same bytes in each iteration.
 * Throughput is counted in encoded bytes in all three, and the encoded size is reported as the
 * "bytes" counter.
 */
#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Amf3Writer.hpp"
#include "XorShift.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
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
        // The draws come in the same order in each run. Adding, removing or moving one shifts the
        // values after it, so figures taken before and after such a change are for different data.
        XorShift next{2463534242u};
        Value animals = Value::array();
        for (int i = 0; i < 16000; ++i) {
            // Braced lists are evaluated left to right, which fixes the order of the three draws.
            // Dividing by 1000.0 makes "best" a double: a draw of 12345 gives 12.345.
            Value stats = Value::object({{"wins", static_cast<int>(next() % 500)},
                                         {"losses", static_cast<int>(next() % 500)},
                                         {"best", (next() % 100000) / 1000.0}});
            Value tagList = Value::array();
            // n is drawn once, before the first test, so a list holds 0 to 3 tags; the same tag
            // can come up twice.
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
            // Eight is the number of members listed above, so the two must change together. AMF3
            // writes sealed names once, in the traits, while dynamic members carry their names in
            // each object.
            animal.setSealedCount(8);
            animal.setDynamic(false);
            // The record is not used again in this pass, so it can be moved into the list.
            animals.push(std::move(animal));
        }
        return Value::object({{"version", 3},
                              {"player", Value::object({{"uid", "1234567890"}, {"coins", 123456}})},
                              {"animals", animals},
                              {"saved", Value::date(1700000000000.0)}});
    }();
    return graph;
}

// About 100 KB once encoded, shaped as the cloud save the game sends: one object of record lists,
// every record an anonymous dynamic object of a few members, as the records' plain form gives.
const Value& cloudSaveLike()
{
    static const Value save = [] {
        // This generator is separate from the other graph's, so the data does not depend on which
        // graph is built first.
        XorShift next{88172645u};
        // The sum runs from 1600000000 to 1689999999, so the text is ten digits long whatever is
        // drawn. The capture is by reference: each call advances the generator that the rest of
        // the graph draws from.
        auto stamp = [&next] { return std::to_string(1'600'000'000 + next() % 90'000'000); };
        // Numbers fall in 0 to range - 1 and may repeat, and a count of 0 gives an empty list. The
        // range must not be 0, as it is the divisor.
        auto ids = [&next](std::uint32_t count, std::uint32_t range) {
            Value list = Value::array();
            for (std::uint32_t i = 0; i < count; ++i)
                list.push(static_cast<int>(next() % range));
            return list;
        };
        const char* names[] = {"Dot", "Pepper", "Clover", "Biscuit", "Maple", "Juniper", "Pip", "Hazel"};
        // A list of one record, so that "users" has the same form as the other lists. Its two
        // stamps are the first draws from the generator.
        Value users = Value::array({Value::object({{"id", 1},
                                                   {"did", "device-8f2c41d9"},
                                                   {"aid", "a-33120987"},
                                                   {"nid", "100004211873"},
                                                   {"fbToken", ""},
                                                   {"fName", "Robin"},
                                                   {"lName", "Meadows"},
                                                   {"email", "robin@example.org"},
                                                   {"locale", "en"},
                                                   {"ftu", false},
                                                   {"xp", 48213},
                                                   {"ticketsCount", 4},
                                                   {"maxTickets", 5},
                                                   {"softMoney", 912345},
                                                   {"hardMoney", 312},
                                                   {"paiements", 2},
                                                   {"viralityActions", 7},
                                                   {"tsTicket", stamp()},
                                                   {"tsRegister", stamp()}})});
        Value items = Value::array();
        // Ids run from 1000 to 2999. The two flags are drawn apart, about two in three true for
        // "purchased" and one in five for "equipped".
        for (int i = 0; i < 2000; ++i)
            items.push(Value::object({{"id", 1000 + i},
                                      {"purchased", next() % 3 != 0},
                                      {"equipped", next() % 5 == 0},
                                      {"dateOfPurchase", stamp()}}));
        Value animals = Value::array();
        // The index in the name keeps the 60 names distinct though only eight words are used, as
        // in "Dot 12". Colours are cast to double, unlike the integer ids, and only record 0 is
        // equipped.
        for (int i = 0; i < 60; ++i)
            animals.push(Value::object({{"id", i},
                                        {"name", std::string(names[next() % 8]) + " " + std::to_string(i)},
                                        {"coatColor", static_cast<double>(next() % 0xFFFFFF)},
                                        {"eyesColor", static_cast<double>(next() % 0xFFFFFF)},
                                        {"skinColor", static_cast<double>(next() % 0xFFFFFF)},
                                        {"bodySize", (next() % 100) / 100.0},
                                        {"headSize", (next() % 100) / 100.0},
                                        {"noseSize", (next() % 100) / 100.0},
                                        {"animalsItemsIds", ids(next() % 8, 2000)},
                                        {"adopted", true},
                                        {"purchased", next() % 2 == 0},
                                        {"equipped", i == 0},
                                        {"dateOfPurchase", stamp()}}));
        Value friends = Value::array();
        // The ull base is already beyond 32 bits, so the sum is made in 64 bits and does not wrap.
        for (int i = 0; i < 200; ++i)
            friends.push(Value::object({{"aid", "a-" + std::to_string(next())},
                                        {"fbuid", std::to_string(100000000000ull + next())},
                                        {"fName", names[next() % 8]},
                                        {"lName", "Friend"},
                                        {"worlds", ids(next() % 4, 12)}}));
        Value sponsors = Value::array();
        // Each sponsor refers to 0 to 2 friends by numbers below 200, the length of the friends
        // list.
        for (int i = 0; i < 150; ++i)
            sponsors.push(Value::object({{"id", i},
                                         {"friends", ids(next() % 3, 200)},
                                         {"available", next() % 2 == 0},
                                         {"unlocked", next() % 3 == 0}}));
        Value races = Value::array();
        for (int i = 0; i < 1000; ++i)
            races.push(Value::object({{"id", i},
                                      {"win", static_cast<int>(next() % 300)},
                                      {"lose", static_cast<int>(next() % 300)},
                                      {"draw", static_cast<int>(next() % 40)}}));
        Value transactions = Value::array();
        for (int i = 0; i < 20; ++i)
            transactions.push(
                Value::object({{"id", "t-" + std::to_string(next())},
                               {"productId", "pack_" + std::to_string(next() % 6)},
                               {"purchaseToken", "tok-" + std::to_string(next())},
                               {"receipt", "receipt-" + std::to_string(next()) + std::to_string(next())},
                               {"signature", "sig-" + std::to_string(next())},
                               {"verified", next() % 2 == 0}}));
        Value ftu = Value::array();
        // Records 0 to 8 are done and 9 to 11 are not, with no draw involved.
        for (int i = 0; i < 12; ++i)
            ftu.push(Value::object({{"id", i}, {"done", i < 9}}));
        return Value::object({{"users", users},
                              {"animalsItems", items},
                              {"animals", animals},
                              {"friends", friends},
                              {"sponsors", sponsors},
                              {"races", races},
                              {"transactions", transactions},
                              {"ftu", ftu}});
    }();
    return save;
}

void Amf3Encode(benchmark::State& state)
{
    const Value& graph = saveLikeGraph();
    std::size_t size = 0;
    // The result is created and destroyed within the iteration, so its allocation and release are
    // part of the measured time.
    for (auto _ : state) {
        platform::Bytes bytes = platform::writeAmf3(graph);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    // The graph does not change between iterations, so the last size stands for them all.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(Amf3Encode)->Unit(benchmark::kMillisecond);

void Amf3Decode(benchmark::State& state)
{
    // Encoding happens before the loop and is not timed. The first call also builds the graph.
    const platform::Bytes bytes = platform::writeAmf3(saveLikeGraph());
    for (auto _ : state) {
        auto value = platform::readAmf3(bytes);
        if (!value)
            state.SkipWithError(value.error().c_str());
        benchmark::DoNotOptimize(value);
        // Freeing the tree is its owner's cost, not the decoder's.
        state.PauseTiming();
        // Assigning an empty value destroys the decoded tree while the clock is stopped. Left to
        // the end of the loop body, that would happen after timing had resumed.
        value = platform::Value();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(Amf3Decode)->Unit(benchmark::kMillisecond);

// The cloud save's bytes, decoded and then freed as their owner does. AMF3_BENCH_OUT names a file
// that receives the bytes, to time another decoder on the same input.
void Amf3DecodeCloudSave(benchmark::State& state)
{
    const platform::Bytes bytes = platform::writeAmf3(cloudSaveLike());
    // This comes before the loop, so the write is not timed. The stream is a temporary, closed at
    // the end of the statement. The library may call the function several times while it settles
    // the iteration count, and each call writes the file anew.
    if (const char* out = std::getenv("AMF3_BENCH_OUT"))
        std::ofstream(out, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        auto value = platform::readAmf3(bytes);
        if (!value)
            state.SkipWithError(value.error().c_str());
        // Nothing stops the clock here: the tree is destroyed at the end of each pass and its
        // release is timed.
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(Amf3DecodeCloudSave)->Unit(benchmark::kMicrosecond);

} // namespace
