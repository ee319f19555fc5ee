// The cloud service under load: its store alone (a save round trip: the read that checkSaveStatus
// makes, then the conditional write of a 2 KB envelope), and the running bramble-cloud over HTTP
// (authenticate, then checkSaveStatus and pushData per round trip), on one thread and on all
// cores, each thread with its own account and connection.

#include "PgStore.hpp"
#include "SqliteStore.hpp"

#include "config/applicationIdentity.hpp"
#include "fw/tools/crypt/SHA1.hpp"
#include "platform/core/Json.hpp"
#include "platform/net/AmfEnvelope.hpp"
#include "platform/storage/Settings.hpp"
#include "support/CArgs.hpp"
#include "support/PgCluster.hpp"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::Value;

// Every run of every thread works on an account of its own.
std::atomic<int> nextAccount = 1;

// A cloud-data envelope of 2 KB: a JSON object, as the game pushes it.
const std::string& envelope()
{
    static const std::string text = [] {
        std::string data;
        for (int i = 0; data.size() < 1990; ++i)
            data += static_cast<char>('a' + i % 26);
        return "{\"v\":1,\"data\":\"" + data + "\",\"h\":\"bench\"}";
    }();
    return text;
}

// A folder of the benchmark program's own, removed at exit.
const fs::path& benchFolder()
{
    static const struct Folder {
        fs::path path;
        Folder()
        {
            std::string pattern = (fs::temp_directory_path() / "bramble-cloudbench-XXXXXX").string();
            if (mkdtemp(pattern.data()))
                path = pattern;
        }
        ~Folder()
        {
            std::error_code ignored;
            if (!path.empty())
                fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

// The throwaway PostgreSQL server and one database of each name on it: the URL, or why not.
struct Database {
    std::string url;
    std::string problem;
};

Database pgDatabase(const std::string& name)
{
    static std::mutex mutex;
    static std::map<std::string, Database> made;
    std::lock_guard lock(mutex);
    auto found = made.find(name);
    if (found != made.end())
        return found->second;
    testing_support::PgCluster& cluster = testing_support::PgCluster::shared();
    Database database;
    database.problem = cluster.start();
    if (database.problem.empty())
        database.problem = cluster.createDatabase(name);
    if (database.problem.empty())
        database.url = cluster.url(name);
    return made[name] = database;
}

// Every thread of a run enters the timed loop, skipped or not, or the others would wait for it.
void skip(benchmark::State& state, const std::string& why)
{
    state.SkipWithError(why.c_str());
    for (auto _ : state) {
    }
}

enum Engine : int { SQLite = 0, PostgreSQL = 1 };

// ---- The store alone ----

using StoreFactory = platform::Result<std::unique_ptr<cloudsvc::Store>> (*)();

void storeRoundTrips(benchmark::State& state, StoreFactory factory)
{
    auto made = factory();
    if (!made) {
        skip(state, made.error());
        return;
    }
    std::unique_ptr<cloudsvc::Store> store = std::move(made).value();
    if (auto opened = store->open(); !opened) {
        skip(state, opened.error());
        return;
    }
    const std::int64_t auid = nextAccount++;
    std::int64_t failures = 0;
    for (auto _ : state) {
        auto stored = store->save(auid);
        if (!stored) {
            ++failures;
            continue;
        }
        const std::optional<std::int32_t> expected =
            stored.value() ? std::optional(stored.value()->v) : std::nullopt;
        auto written =
            store->putSave(auid, {envelope(), 1, expected.value_or(0) + 1, 1'700'000'000}, expected);
        if (!written || !written.value())
            ++failures;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = benchmark::Counter(static_cast<double>(failures));
}

void BM_StoreSaveRoundTrip_PostgreSQL(benchmark::State& state)
{
    storeRoundTrips(state, [] {
        const Database database = pgDatabase("cloud_store");
        if (!database.problem.empty())
            return platform::Result<std::unique_ptr<cloudsvc::Store>>::failure(database.problem);
        return cloudsvc::makePgStore(database.url);
    });
}

void BM_StoreSaveRoundTrip_SQLite(benchmark::State& state)
{
    storeRoundTrips(state, [] { return cloudsvc::SqliteStore::make(benchFolder() / "store.sqlite"); });
}

// ---- The running service over HTTP ----

// One bramble-cloud on a loopback port, stopped at exit.
class RunningService {
public:
    RunningService(Engine engine, bool oneCore)
    {
        const fs::path program = fs::path(BRAMBLE_BIN_DIR) / "bramble-cloud";
        if (access(program.c_str(), X_OK) != 0) {
            _problem = "no bramble-cloud beside the benchmarks (" + program.string() + ")";
            return;
        }
        const fs::path data =
            benchFolder() / ("service-" + std::to_string(engine) + (oneCore ? "-1" : "-all"));
        std::vector<std::string> args = {program.string(), "--port", "0", "--data", data.string()};
        if (engine == PostgreSQL) {
            const Database database = pgDatabase(oneCore ? "cloud_service_1" : "cloud_service_all");
            if (!database.problem.empty()) {
                _problem = database.problem;
                return;
            }
            args.insert(args.end(), {"--database", database.url});
        }
        spawn(args, oneCore);
    }
    ~RunningService()
    {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        if (_drain.joinable())
            _drain.join();
    }
    RunningService(const RunningService&) = delete;
    RunningService& operator=(const RunningService&) = delete;

    const std::string& problem() const { return _problem; }
    int port() const { return _port; }

private:
    void spawn(const std::vector<std::string>& args, bool oneCore)
    {
        testing_support::CArgs argv(args);
        // The service signs with the same string as the game; it gets it from the settings here.
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back("BRAMBLE_CLOUD_SIGNING=" + platform::storage::Settings::getString("cloud.signing"));
        testing_support::CArgs envp(std::move(env));
        int err[2];
        if (pipe2(err, O_CLOEXEC) != 0) {
            _problem = "no pipe for bramble-cloud";
            return;
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&files, err[1], 2);
        // A child keeps the processor set of the thread that made it: one core for the service
        // alone, while this program's clients keep every core.
        cpu_set_t own;
        sched_getaffinity(0, sizeof own, &own);
        if (oneCore) {
            cpu_set_t single;
            CPU_ZERO(&single);
            CPU_SET(0, &single);
            sched_setaffinity(0, sizeof single, &single);
        }
        const int spawned = posix_spawn(&_pid, argv.first(), &files, nullptr, argv.data(), envp.data());
        sched_setaffinity(0, sizeof own, &own);
        posix_spawn_file_actions_destroy(&files);
        close(err[1]);
        if (spawned != 0) {
            close(err[0]);
            _pid = 0;
            _problem = "cannot start bramble-cloud";
            return;
        }
        // It says "listening on HOST:PORT" once it takes calls.
        std::string said;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        pollfd wait{err[0], POLLIN, 0};
        while (_port == 0 && std::chrono::steady_clock::now() < deadline && poll(&wait, 1, 1000) >= 0) {
            char buffer[512];
            const ssize_t got = read(err[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            said.append(buffer, static_cast<std::size_t>(got));
            const std::size_t line = said.find("listening on ");
            const std::size_t end = line == std::string::npos ? line : said.find('\n', line);
            if (end != std::string::npos)
                _port = std::atoi(said.substr(said.rfind(':', end) + 1).c_str());
        }
        if (_port == 0) {
            close(err[0]);
            int status = 0;
            const bool ended = waitpid(_pid, &status, WNOHANG) == _pid;
            if (ended)
                _pid = 0;
            _problem = std::string(ended ? "bramble-cloud ended before it listened"
                                         : "bramble-cloud never said where it listens") +
                       "; it said: " + said.substr(0, 500);
            return;
        }
        // Its one line per call must not fill the pipe.
        _drain = std::thread([fd = err[0]] {
            char buffer[4096];
            while (read(fd, buffer, sizeof buffer) > 0) {
            }
            close(fd);
        });
    }

    pid_t _pid = 0;
    int _port = 0;
    std::string _problem;
    std::thread _drain;
};

RunningService& service(Engine engine, bool oneCore)
{
    static std::mutex mutex;
    static std::map<std::pair<int, bool>, std::unique_ptr<RunningService>> running;
    std::lock_guard lock(mutex);
    auto& slot = running[{engine, oneCore}];
    if (!slot)
        slot = std::make_unique<RunningService>(engine, oneCore);
    return *slot;
}

// One client of the service, signing each call as the game does: a strictly increasing
// millisecond "t" and the SHA-1 of its digits and the signing string. The session follows the
// cookie the service sets.
class CloudClient {
public:
    CloudClient(int port, std::string signing)
        : _http("127.0.0.1", port), _signing(std::move(signing)),
          _path(platform::storage::Settings::getString("cloud.gateway.sharedPath", "/shared/amf/amf/appid/") +
                "bench/")
    {
        _http.set_keep_alive(true);
        // As the game's libcurl does: a request's head and body go out at once.
        _http.set_tcp_nodelay(true);
        _http.set_read_timeout(30, 0);
    }

    platform::Result<Value> call(const std::string& method, Value::Array args)
    {
        using Failure = platform::Result<Value>;
        const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
        _lastT = std::max(now, _lastT + 1);
        const std::string t = std::to_string(_lastT);
        const std::string target = _path + "?sid=0&t=" + t + "&h=" + bramble::SHA1::hex_sha1(t + _signing);
        platform::net::AmfPacket packet;
        packet.bodies.push_back(
            platform::net::amfCall("CloudService." + method, std::move(args), ++_sequence));
        const platform::Bytes bytes = platform::net::writeAmfPacket(packet);
        httplib::Headers headers;
        if (!_cookie.empty())
            headers.emplace("Cookie", _cookie);
        auto answer = _http.Post(target, headers, reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                 "application/x-amf");
        if (!answer)
            return Failure::failure("no answer: " + httplib::to_string(answer.error()));
        if (answer->status != 200)
            return Failure::failure("HTTP " + std::to_string(answer->status));
        if (answer->has_header("Set-Cookie")) {
            const std::string cookie = answer->get_header_value("Set-Cookie");
            _cookie = cookie.substr(0, cookie.find(';'));
        }
        auto reply = platform::net::readAmfPacket(reinterpret_cast<const std::uint8_t*>(answer->body.data()),
                                                  answer->body.size());
        if (!reply)
            return Failure::failure("unreadable answer: " + reply.error());
        for (const platform::net::AmfBody& body : reply.value().bodies) {
            if (platform::net::amfReplySequence(body) != _sequence)
                continue;
            if (platform::net::isAmfStatus(body))
                return Failure::failure("refused: " + body.value.get("description").toText());
            return body.value;
        }
        return Failure::failure("no answer to the call");
    }

private:
    httplib::Client _http;
    std::string _signing;
    std::string _path;
    std::string _cookie;
    std::int64_t _lastT = 0;
    std::uint32_t _sequence = 0;
};

double percentile(std::vector<double>& values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Arguments: the engine, and 1 for a service held to one core (0: all cores).
void BM_ServiceSaveRoundTrip(benchmark::State& state)
{
    const Engine engine = static_cast<Engine>(state.range(0));
    RunningService& running = service(engine, state.range(1) == 1);
    if (!running.problem().empty()) {
        skip(state, running.problem());
        return;
    }
    CloudClient client(running.port(), platform::storage::Settings::getString("cloud.signing"));
    auto session =
        client.call("authenticate", {Value("desktop"), Value("bench-" + std::to_string(nextAccount++))});
    if (!session) {
        skip(state, "authenticate: " + session.error());
        return;
    }
    std::int32_t ui = 0;
    std::int32_t v = 0;
    std::int64_t failures = 0;
    std::vector<double> latencies;
    auto timed = [&](const std::string& method, Value::Array args) {
        const auto started = std::chrono::steady_clock::now();
        auto answer = client.call(method, std::move(args));
        latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        return answer;
    };
    // The first failure's reason, told beside the figures, so a failing run says why.
    std::string firstFailure;
    auto failed = [&](const std::string& why) {
        if (failures++ == 0)
            firstFailure = why;
    };
    for (auto _ : state) {
        // The local save is one version ahead: the service answers PUSH and takes it.
        auto status = timed("checkSaveStatus", {Value(ui), Value(v + 1)});
        if (!status || status.value().asString() != "PUSH") {
            failed("checkSaveStatus: " + (status ? platform::toJson(status.value()) : status.error()));
            continue;
        }
        auto pushed = timed("pushData", {Value(envelope()), Value(v + 1)});
        if (!pushed) {
            failed("pushData: " + pushed.error());
            continue;
        }
        ui = pushed.value().get("UI").toInt();
        v = pushed.value().get("V").toInt();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(latencies.size()), benchmark::Counter::kIsRate);
    state.counters["failures"] = benchmark::Counter(static_cast<double>(failures));
    if (failures > 0)
        std::cerr << "first failure: " << firstFailure << '\n';
    // Each thread's own median and 99th percentile, averaged over the threads.
    state.counters["p50_ms"] =
        benchmark::Counter(percentile(latencies, 0.5), benchmark::Counter::kAvgThreads);
    state.counters["p99_ms"] =
        benchmark::Counter(percentile(latencies, 0.99), benchmark::Counter::kAvgThreads);
}

void registerAll()
{
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int threads : {1, cores}) {
        benchmark::RegisterBenchmark("BM_StoreSaveRoundTrip_PostgreSQL", BM_StoreSaveRoundTrip_PostgreSQL)
            ->Threads(threads)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_StoreSaveRoundTrip_SQLite", BM_StoreSaveRoundTrip_SQLite)
            ->Threads(threads)
            ->UseRealTime();
    }
    for (int engine : {SQLite, PostgreSQL}) {
        const std::string name =
            std::string("BM_ServiceSaveRoundTrip_") + (engine == SQLite ? "SQLite" : "PostgreSQL");
        for (int oneCore : {1, 0}) {
            for (int threads : {1, cores}) {
                benchmark::RegisterBenchmark(name.c_str(), BM_ServiceSaveRoundTrip)
                    ->ArgNames({"engine", "serviceOnOneCore"})
                    ->Args({engine, oneCore})
                    ->Threads(threads)
                    ->UseRealTime();
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The settings (the signing string) as the game reads them, from its application folder.
    platform::AppIdentity::install(bramble::applicationIdentity());
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
