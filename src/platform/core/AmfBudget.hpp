#pragma once

#include <cstddef>
#include <string>

namespace platform {

// How much one read may build from untrusted bytes. A reference lets a few bytes stand for a
// whole earlier value, and every reference yields a copy, so values and text are counted with
// their copies: without that, a small input could expand exponentially.
struct AmfLimits {
    std::size_t maxDepth = 256;
    std::size_t maxNodes = 4'000'000;
    std::size_t maxTextBytes = std::size_t{256} << 20; // strings, names, bytes and XML, copies included
};

// What the reads sharing it have used of their limits (one packet's headers and bodies share one).
class AmfBudget {
public:
    explicit AmfBudget(AmfLimits limits = {}) : _limits(limits) {}

    const AmfLimits& limits() const { return _limits; }
    std::size_t nodes() const { return _nodes; }
    std::size_t textBytes() const { return _text; }
    std::size_t nodesLeft() const { return _limits.maxNodes - _nodes; }

    bool takeNodes(std::size_t n)
    {
        if (n > _limits.maxNodes - _nodes)
            return false;
        _nodes += n;
        return true;
    }

    bool takeText(std::size_t n)
    {
        if (n > _limits.maxTextBytes - _text)
            return false;
        _text += n;
        return true;
    }

    // What a read says when a Level is refused.
    std::string tooDeep() const { return "nesting deeper than " + std::to_string(_limits.maxDepth); }

    // One nesting level for as long as it lives; ok() is false when the cap is reached.
    class Level {
    public:
        explicit Level(AmfBudget& budget) : _budget(budget), _ok(budget._depth < budget._limits.maxDepth)
        {
            if (_ok)
                ++_budget._depth;
        }
        ~Level()
        {
            if (_ok)
                --_budget._depth;
        }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        bool ok() const { return _ok; }

    private:
        AmfBudget& _budget;
        bool _ok;
    };

private:
    AmfLimits _limits;
    std::size_t _nodes = 0;
    std::size_t _text = 0;
    std::size_t _depth = 0;
};

} // namespace platform
