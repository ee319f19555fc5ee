#include "fw/tools/log/Stringifier.hpp"

#include "fw/tools/log/BasicStringifierStrategy.hpp"

namespace bramble {

std::shared_ptr<StringifierStrategy> Stringifier::strategy = std::make_shared<BasicStringifierStrategy>();

std::string Stringifier::process(const ObjectRef& value)
{
    if (!strategy) {
        // An emptied strategy is a slip; the text form must still work.
        static const BasicStringifierStrategy fallback;
        return fallback.stringify(value);
    }
    return strategy->stringify(value);
}

} // namespace bramble
