#include "platform/core/Runtime.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/WorkerPool.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace platform {

namespace {

// Read by signal handlers, hence atomic.
std::atomic<Runtime*> gCurrent{nullptr};
static_assert(std::atomic<Runtime*>::is_always_lock_free);

constexpr double kMinFrameRate = 0.01;
constexpr double kMaxFrameRate = 1000;
// Frame times and targets are sums of fractions of a second: forgive the last bits of rounding.
constexpr double kFrameSlackMs = 1e-6;
// Bounds the calls run between two frames when time does not move (a manual clock), so a call
// that re-arms itself with no delay cannot hold the loop.
constexpr int kMaxReadyPasses = 1000;

// Moves a manual clock on to the time, or sleeps until it with a real one.
void waitUntil(double dueMs)
{
    const double now = clock().sinceStartMs();
    if (dueMs <= now)
        return;
    if (auto* manual = dynamic_cast<ManualClock*>(&clock())) {
        manual->advanceMs(dueMs - now);
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(dueMs - now));
}

} // namespace

Runtime::Runtime()
{
    Runtime* none = nullptr;
    if (!gCurrent.compare_exchange_strong(none, this))
        throw std::logic_error("Runtime: another runtime already exists");
}

Runtime::~Runtime()
{
    _workers.reset();
    Runtime* self = this;
    gCurrent.compare_exchange_strong(self, nullptr);
}

Runtime* Runtime::current()
{
    return gCurrent.load();
}

void Runtime::setFrameRate(double fps)
{
    if (std::isnan(fps)) {
        logWarning("Runtime: frame rate NaN ignored");
        return;
    }
    _frameRate = std::clamp(fps, kMinFrameRate, kMaxFrameRate);
    if (_anchored) {
        _anchorMs = _lastFrameMs;
        _framesSinceAnchor = 0;
    }
}

ScheduledCall Runtime::callLater(double seconds, std::function<void()> fn)
{
    const double delayMs = seconds > 0 ? seconds * 1000.0 : 0.0;
    return _scheduler.callAt(clock().sinceStartMs() + delayMs, std::move(fn));
}

WorkerPool& Runtime::workers()
{
    if (!_workers)
        _workers = std::make_unique<WorkerPool>();
    return *_workers;
}

void Runtime::anchorIfNeeded()
{
    if (_anchored)
        return;
    _anchored = true;
    _anchorMs = clock().sinceStartMs();
    _lastFrameMs = _anchorMs;
    _framesSinceAnchor = 0;
}

double Runtime::nextFrameMs() const
{
    // From the anchor each time, so that frame times do not drift by adding periods.
    return _anchorMs + static_cast<double>(_framesSinceAnchor + 1) * 1000.0 / _frameRate;
}

void Runtime::step()
{
    anchorIfNeeded();
    _anchorMs = clock().sinceStartMs();
    _framesSinceAnchor = 0;
    runFrame();
}

void Runtime::advance(double seconds)
{
    auto* manual = dynamic_cast<ManualClock*>(&clock());
    if (!manual)
        throw std::logic_error("Runtime::advance needs a ManualClock installed");
    anchorIfNeeded();
    double now = manual->sinceStartMs();
    // The test moved the clock by itself: frames it skipped are dropped, as a late loop does.
    if (nextFrameMs() < now - kFrameSlackMs) {
        _anchorMs = now;
        _framesSinceAnchor = 0;
    }
    const double target = now + (seconds > 0 ? seconds * 1000.0 : 0.0);
    for (double due = nextFrameMs(); due <= target + kFrameSlackMs; due = nextFrameMs()) {
        if (due > manual->sinceStartMs())
            manual->advanceMs(due - manual->sinceStartMs());
        ++_framesSinceAnchor;
        runFrame();
    }
    now = manual->sinceStartMs();
    if (target > now)
        manual->advanceMs(target - now);
}

void Runtime::pacedFrame()
{
    anchorIfNeeded();
    const double due = nextFrameMs();
    const double now = clock().sinceStartMs();
    if (now - due > 1000.0 / _frameRate) {
        _anchorMs = now;
        _framesSinceAnchor = 0;
    } else {
        runReadyUntil(due);
        waitUntil(due);
        ++_framesSinceAnchor;
    }
    runFrame();
}

void Runtime::runReadyUntil(double frameDueMs)
{
    for (int pass = 0; pass < kMaxReadyPasses; ++pass) {
        const double now = clock().sinceStartMs();
        if (now >= frameDueMs || !_scheduler.hasDue(now))
            return;
        _scheduler.runDue(now);
    }
}

int Runtime::runFrames(int n)
{
    int ran = 0;
    for (; ran < n; ++ran) {
        if (_stopRequested.exchange(false, std::memory_order_relaxed))
            break;
        pacedFrame();
    }
    return ran;
}

void Runtime::runUntilStopped()
{
    while (!_stopRequested.exchange(false, std::memory_order_relaxed))
        pacedFrame();
}

void Runtime::runFrame()
{
    const double now = clock().sinceStartMs();
    const double elapsedSeconds = std::max(0.0, (now - _lastFrameMs) / 1000.0);
    _lastFrameMs = now;

    if (_inputHook)
        _inputHook();
    _pollers.dispatch();
    _scheduler.runDue(clock().sinceStartMs());
    _frameHooks.dispatch(elapsedSeconds);
    Event enterFrame(Event::ENTER_FRAME);
    dispatchEvent(enterFrame);
    if (_renderHook)
        _renderHook();
}

} // namespace platform
