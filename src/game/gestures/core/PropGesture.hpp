#pragma once

#include <memory>
#include <string>

namespace bramble {

class GestureRecognizerPlugin;

// One node of a manager's recogniser list, with the flags that carry the arbitration from one
// touch event to the next. The node owns its recogniser; the links are plain pointers into
// nodes the manager owns.
struct PropGesture {
    // The priority is carried by the recognisers' signature only; nothing orders by it. A given
    // next node is linked behind the new one.
    PropGesture(std::unique_ptr<GestureRecognizerPlugin> recognizer, std::string p0, std::string p1,
                std::string p2, PropGesture* next = nullptr, bool continuous = false, int priority = 0,
                int touchesRequired = 1);
    ~PropGesture();
    PropGesture(const PropGesture&) = delete;
    PropGesture& operator=(const PropGesture&) = delete;

    std::unique_ptr<GestureRecognizerPlugin> t;
    // The names of the three operations the manager calls, kept for the record.
    std::string p0;
    std::string p1;
    std::string p2;
    bool c = false;
    int n = 1;
    PropGesture* _next = nullptr;
    PropGesture* _prev = nullptr;
    // Recognised: a continuous gesture in progress, or a discrete one a timer just recognised.
    bool r = false;
    // Failed: whoever waits for this one may now be recognised.
    bool f = false;
    // Held: succeeded, waiting for the gesture it depends on to fail.
    bool h = false;
    // The node whose failure this one waits for, and the one waiting for this one's.
    PropGesture* _f = nullptr;
    PropGesture* _o = nullptr;
};

} // namespace bramble
