#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Signal.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class WorkerPool;

// The one loop of the application. Each frame runs, in this order: the input hook, the
// pollers (network transfers, sound events), the due timers and delayed calls, the frame
// hooks (tweens, the skeleton clock) with the seconds since the previous frame, an
// "enterFrame" event dispatched on the runtime, then the render hook. While the real-time
// loop (runFrames, runUntilStopped) waits for the next frame, it also runs the delayed calls
// and timer expiries that are already due, so a chain of loads handing on to each other does
// not wait a frame at each link.
//
// Time comes from the installed clock (install a test clock before creating the runtime or
// starting timers). Only one runtime exists at a time; Runtime::current() finds it. A runtime
// must not be destroyed from inside one of its own frames.
//
// Its worker threads do pure work ahead of the loop (decoding); they start at the first ask
// and are joined first when the runtime goes, so no job outlives it.
class Runtime : public EventDispatcher {
public:
    using HookId = std::uint64_t;

    // A second runtime while one exists is a programming error (std::logic_error).
    Runtime();
    ~Runtime() override;

    // Null when there is none.
    static Runtime* current();

    double frameRate() const { return _frameRate; }
    // Frames per second, kept within 0.01 to 1000; the next frame comes one new period after
    // the last one.
    void setFrameRate(double fps);

    void setInputHook(std::function<void()> hook) { _inputHook = std::move(hook); }
    void setRenderHook(std::function<void()> hook) { _renderHook = std::move(hook); }
    HookId addPoller(std::function<void()> poll) { return _pollers.add(std::move(poll)); }
    bool removePoller(HookId id) { return _pollers.remove(id); }
    HookId addFrameHook(std::function<void(double elapsedSeconds)> hook)
    {
        return _frameHooks.add(std::move(hook));
    }
    bool removeFrameHook(HookId id) { return _frameHooks.remove(id); }

    // Calls fn once, at least that many seconds from now (negative counts as 0): in the first
    // frame after that, or before it while the real-time loop waits. Never inside the call.
    ScheduledCall callLater(double seconds, std::function<void()> fn);
    Scheduler& scheduler() { return _scheduler; }
    WorkerPool& workers();

    // One frame now, without waiting; the next frame is paced from it.
    void step();
    // Moves the installed ManualClock on by the seconds, one frame period at a time, running
    // each frame that falls due on the way (1.0 at 30 fps runs 30 frames; a remainder carries
    // over to the next call). Without a ManualClock it is a programming error (std::logic_error).
    void advance(double seconds);
    // Runs n frames paced by the clock at the frame rate: sleeping with the system clock,
    // moving a ManualClock on instead. A late loop drops the frames it missed rather than
    // rushing to catch up. Ends early when stopped; answers the frames run.
    int runFrames(int n);
    // Runs frames until stop(); a stop asked before the call ends it at once.
    void runUntilStopped();
    // Safe from a signal handler.
    void stop() { _stopRequested.store(true, std::memory_order_relaxed); }

private:
    void anchorIfNeeded();
    double nextFrameMs() const;
    void pacedFrame();
    void runReadyUntil(double frameDueMs);
    void runFrame();

    double _frameRate = 30;
    bool _anchored = false;
    double _anchorMs = 0;
    std::int64_t _framesSinceAnchor = 0;
    double _lastFrameMs = 0;
    std::atomic<bool> _stopRequested{false};
    static_assert(std::atomic<bool>::is_always_lock_free);

    std::function<void()> _inputHook;
    std::function<void()> _renderHook;
    Signal<> _pollers;
    Signal<double> _frameHooks;
    Scheduler _scheduler;
    std::unique_ptr<WorkerPool> _workers;
};

} // namespace platform
