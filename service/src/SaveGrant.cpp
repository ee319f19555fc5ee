#include "SaveGrant.hpp"

#include "Crypto.hpp"

#include <sstream>

namespace cloudsvc {

SaveGrant SaveGrant::parse(const std::string& text)
{
    SaveGrant grant;
    std::istringstream in(text);
    in >> grant.word;
    if (in >> grant.ui >> grant.v)
        grant.hasLine = true;
    else
        grant.ui = grant.v = 0;
    return grant;
}

SaveGrant SaveGrant::forStatus(const SaveRow* stored, std::int32_t ui, std::int32_t v)
{
    if (!stored)
        return {PUSH};
    // A client that never synced and never counted a save has nothing to lose: a new install, or
    // a web start, which keeps no save of its own. It takes the stored save.
    if (ui == 0 && v == 0)
        return {PULL, true, stored->ui, stored->v};
    const char* word = ui != stored->ui ? CONFLICT : v == stored->v ? SYNC : v > stored->v ? PUSH : PULL;
    return {word, true, stored->ui, stored->v};
}

std::int32_t SaveGrant::newLine(const SaveRow* stored)
{
    std::int32_t ui = randomPositiveInt32();
    while (stored && ui == stored->ui)
        ui = randomPositiveInt32();
    return ui;
}

std::string SaveGrant::text() const
{
    return hasLine ? word + " " + std::to_string(ui) + " " + std::to_string(v) : word;
}

bool SaveGrant::allowsPush() const
{
    return word == PUSH || word == SYNC || word == RESOLVED;
}

} // namespace cloudsvc
