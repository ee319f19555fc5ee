#pragma once

namespace bramble {

// What display objects and widgets share: a teardown that releases everything they hold.
class IDestroy {
public:
    virtual ~IDestroy() = default;
    virtual void destroy() = 0;
};

} // namespace bramble
