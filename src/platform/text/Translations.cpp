#include "platform/text/Translations.hpp"

#include <utility>

namespace platform::text {

namespace {

// The empty catalogue reads every key as itself, so "nothing installed" needs no flag.
MoCatalogue& current()
{
    static MoCatalogue catalogue;
    return catalogue;
}

} // namespace

void Translations::install(MoCatalogue catalogue)
{
    current() = std::move(catalogue);
}

void Translations::clear()
{
    current() = MoCatalogue();
}

std::string Translations::translate(std::string_view key)
{
    return current().translate(key);
}

} // namespace platform::text
