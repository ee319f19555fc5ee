#pragma once

#include "e2e/BrambleRun.hpp"
#include "support/TestPaths.hpp"

#include "platform/core/Json.hpp"
#include "platform/core/Value.hpp"

#include <atomic>
#include <fstream>
#include <iterator>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// The signing string the service started by a test shares with the test's clients.
inline const std::string kTestCloudSigning = std::string(128, 'q') + std::string(128, '7');

// The test people of the service's shipped configuration (its README lists them): social ids
// "1001" to "1004", all friends of each other, each with a documented long-lived test token.
inline std::string testSocialToken(const std::string& id)
{
    static const std::map<std::string, std::string> tokens = {
        {"1001", "test-token-1001-0b23803026bce626e08451d8782302357cfd7ec7d5ed6bdb"},
        {"1002", "test-token-1002-df174cd21c16cd89a061947c6ccc8c19d358eaf55083d99e"},
        {"1003", "test-token-1003-49b72a0fd998b28c885b508159aae78f4c6d8a73fe01b968"},
        {"1004", "test-token-1004-4c064c0ea52ddeb154e4cbf7f9c232ff7a3280529462d28d"},
    };
    const auto found = tokens.find(id);
    return found == tokens.end() ? std::string() : found->second;
}

// The shipped configuration with those two people no longer friends, in a file of that folder.
inline std::filesystem::path configWithoutFriends(const std::filesystem::path& folder, const std::string& a,
                                                  const std::string& b)
{
    std::ifstream in(testing_support::binDir() / "config.json");
    platform::Value config = platform::parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value();
    platform::Value pairs = platform::Value::array();
    for (const platform::Value& pair : config["socialFriends"].items()) {
        const std::string first = pair.at(0).asString(), second = pair.at(1).asString();
        if (!((first == a && second == b) || (first == b && second == a)))
            pairs.push(pair);
    }
    config.set("socialFriends", pairs);
    const std::filesystem::path file = folder / "config.json";
    std::ofstream(file) << platform::toJson(config);
    return file;
}

// bramble-cloud running in the background on a free loopback port, with its data in a temporary
// folder unless the arguments name one; stopped by SIGTERM at the latest when the object goes.
class CloudServiceProcess {
public:
    explicit CloudServiceProcess(std::vector<std::string> args = {}, std::vector<std::string> env = {})
    {
        if (std::find(args.begin(), args.end(), "--data") == args.end())
            args.insert(args.end(), {"--data", (_data.path() / "data").string()});
        if (std::find(args.begin(), args.end(), "--port") == args.end())
            args.insert(args.end(), {"--port", "0"});
        env.push_back("BRAMBLE_CLOUD_SIGNING=" + kTestCloudSigning);
        _thread = std::thread([this, args, env] {
            Launch launch;
            launch.env = env;
            launch.stopWhen = [this] { return _stopping.load(); };
            Outcome outcome = run(
                testing_support::binDir() / "bramble-cloud", args,
                [this](const std::string& line, bool stdErr, std::chrono::nanoseconds) {
                    std::lock_guard lock(_mutex);
                    if (stdErr)
                        _lines.push_back(line);
                    if (_port == 0 && line.starts_with("listening on ")) {
                        _port = std::atoi(line.c_str() + line.rfind(':') + 1);
                        _changed.notify_all();
                    }
                    return false;
                },
                launch);
            std::lock_guard lock(_mutex);
            _outcome = outcome;
            _ended = true;
            _changed.notify_all();
        });
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, std::chrono::seconds(15), [this] { return _port != 0 || _ended; });
    }
    ~CloudServiceProcess() { stop(); }
    CloudServiceProcess(const CloudServiceProcess&) = delete;
    CloudServiceProcess& operator=(const CloudServiceProcess&) = delete;

    int port() const
    {
        std::lock_guard lock(_mutex);
        return _port;
    }
    // The game's gateway address on this service.
    std::string gateway(const std::string& appid = "184") const
    {
        return "http://127.0.0.1:" + std::to_string(port()) + "/shared/amf/amf/appid/" + appid + "/";
    }
    std::vector<std::string> lines() const
    {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    const std::filesystem::path& folder() const { return _data.path(); }

    // SIGTERM, then what the run gave.
    Outcome stop()
    {
        _stopping = true;
        if (_thread.joinable())
            _thread.join();
        std::lock_guard lock(_mutex);
        return _outcome;
    }

private:
    testing_support::TempDir _data;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    int _port = 0;
    bool _ended = false;
    std::vector<std::string> _lines;
    Outcome _outcome;
};

} // namespace e2e
