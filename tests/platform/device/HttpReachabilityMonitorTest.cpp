/*
 * Checks a monitor that asks an HTTP address once and reports whether it answered. A loopback
 * server runs on its own thread and offers a quick, a failing and a slow path, while a closed port
 * stands for a host that refuses. Reports arrive as the test steps the runtime, so each test
 * alternates between waiting for network activity and running a frame. TearDown frees the slow
 * handler before it stops the server and joins the thread.
 */
#include "platform/device/HttpReachabilityMonitor.hpp"

#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::device::HttpReachabilityMonitor;

// A loopback server on a free port, and the runtime that moves the monitors on.
class HttpReachabilityMonitorTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        // Idle connections are dropped after a second, so they do not hold up the server's
        // shutdown for long.
        _server.set_keep_alive_timeout(1);
        _server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok", "text/plain");
        });
        _server.Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // Holds the request until TearDown sets _released, or for five seconds at most. That is
        // far longer than the 0.3 second timeout of the test that uses it.
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            _cv.wait_for(lock, 5s, [this] { return _released; });
            res.set_content("late", "text/plain");
        });
        // Binding is separate from listening so that the port is known before the server thread
        // starts.
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        auto deadline = std::chrono::steady_clock::now() + 15s;
        // The server becomes ready on the other thread. The deadline turns a failed start into a
        // failed test instead of an endless loop.
        while (!_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_TRUE(_server.is_running());
    }
    void TearDown() override
    {
        {
            // The flag changes under the mutex so that a handler about to wait cannot miss the
            // wake-up. This must come before the join, which would otherwise last until the slow
            // handler's own limit.
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _cv.notify_all();
        _server.stop();
        // SetUp may have stopped at an assertion before the thread was started, and joining such a
        // thread would throw.
        if (_thread.joinable())
            _thread.join();
        if (_closedSocket >= 0)
            ::close(_closedSocket);
    }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // A port that is bound but never listens: connections to it are refused.
    std::string closedUrl()
    {
        // The port is left at 0, so the system picks a free one and getsockname reads it back. The
        // socket stays open until TearDown, which keeps other programs from taking the port
        // meanwhile.
        _closedSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(_closedSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(_closedSocket, reinterpret_cast<sockaddr*>(&address), &length);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    // Runs frames until the monitor reported, for at most a few seconds of real time.
    std::optional<bool> await(HttpReachabilityMonitor& monitor, std::vector<bool>& reports)
    {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (reports.empty() && std::chrono::steady_clock::now() < deadline) {
            // Waits up to 20 milliseconds for the network, then runs a frame in which the report
            // can be delivered.
            monitor.waitForActivity(20);
            runtime.step();
        }
        // An empty result means that nothing was reported in time, which differs from a report of
        // false.
        if (reports.empty())
            return std::nullopt;
        return reports.front();
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    int _closedSocket = -1;
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _released = false;
};

TEST_F(HttpReachabilityMonitorTest, ReportsOnceWhetherTheAddressAnswers)
{
    struct Row {
        const char* what;
        std::string address;
        // Any HTTP answer counts as available, even a 404. Only a refused connection or a missed
        // timeout gives false.
        bool available;
        double timeout = 5;
    };
    const std::vector<Row> rows = {
        {"answers", url("/ping"), true},
        {"answers with an error status", url("/gone"), true},
        {"refuses the connection", closedUrl(), false},
        {"answers too late", url("/slow"), false, 0.3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HttpReachabilityMonitor monitor(row.address, row.timeout);
        std::vector<bool> reports;
        ASSERT_TRUE(monitor.start([&](bool available) { reports.push_back(available); }));
        // Never from inside start().
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(await(monitor, reports), row.available);
        // More frames after the first report give a second one the chance to show itself.
        for (int n = 0; n < 5; ++n)
            runtime.step();
        EXPECT_EQ(reports.size(), 1u);
    }
}

TEST_F(HttpReachabilityMonitorTest, StartFailsForAddressesItCannotWatch)
{
    // Two schemes other than HTTP and an empty address are each refused by start() with an error
    // text, so no report is needed to learn of it.
    for (const std::string& address :
         {std::string("ftp://127.0.0.1/"), std::string("file:///etc/hosts"), std::string()}) {
        HttpReachabilityMonitor monitor(address);
        auto started = monitor.start([](bool) {});
        EXPECT_FALSE(started) << address;
        EXPECT_FALSE(started.error().empty());
    }
    HttpReachabilityMonitor twice(url("/ping"));
    ASSERT_TRUE(twice.start([](bool) {}));
    // A monitor that has been started refuses a second start.
    EXPECT_FALSE(twice.start([](bool) {}));
}

TEST_F(HttpReachabilityMonitorTest, StoppedMonitorStaysSilent)
{
    HttpReachabilityMonitor monitor(url("/ping"));
    int reports = 0;
    ASSERT_TRUE(monitor.start([&](bool) { ++reports; }));
    // The second call checks that stopping a stopped monitor does no harm.
    monitor.stop();
    monitor.stop();
    // Gives the request time to finish, so that a report left over from before stop() would be
    // counted.
    for (int n = 0; n < 20; ++n) {
        monitor.waitForActivity(10);
        runtime.step();
    }
    EXPECT_EQ(reports, 0);
}

TEST_F(HttpReachabilityMonitorTest, ReportMayDestroyTheMonitor)
{
    auto monitor = std::make_unique<HttpReachabilityMonitor>(url("/ping"));
    std::vector<bool> reports;
    HttpReachabilityMonitor* watched = monitor.get();
    // The callback destroys the monitor that is calling it, so the monitor must not touch its own
    // members once the report returns.
    ASSERT_TRUE(monitor->start([&](bool available) {
        reports.push_back(available);
        monitor.reset();
    }));
    auto deadline = std::chrono::steady_clock::now() + 10s;
    // The raw pointer is used only after this check has found the monitor still alive.
    while (monitor && std::chrono::steady_clock::now() < deadline) {
        watched->waitForActivity(20);
        runtime.step();
    }
    EXPECT_EQ(monitor, nullptr);
    EXPECT_EQ(reports, std::vector<bool>{true});
    // One more frame makes sure that nothing left in the runtime still refers to the destroyed
    // monitor.
    runtime.step();
}

TEST(HttpReachabilityMonitorWithoutRuntimeTest, StartFails)
{
    // This test does not use the fixture, so no runtime exists to deliver a report and start()
    // must fail.
    ASSERT_EQ(platform::Runtime::current(), nullptr);
    HttpReachabilityMonitor monitor("http://127.0.0.1:9/");
    EXPECT_FALSE(monitor.start([](bool) {}));
}

} // namespace
