#include "platform/loading/LoaderTypes.hpp"

#include <cctype>
#include <map>

namespace platform::loading {

namespace {

struct Kind {
    std::string typeName;
    LoaderTypes::Factory factory;
};

std::map<std::string, Kind, std::less<>>& kinds()
{
    static std::map<std::string, Kind, std::less<>> table;
    return table;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

void LoaderTypes::registerFileType(const std::string& extension, const std::string& typeName, Factory factory)
{
    kinds()[lower(extension)] = {typeName, std::move(factory)};
}

std::string LoaderTypes::typeName(std::string_view extension)
{
    auto it = kinds().find(lower(extension));
    return it == kinds().end() ? std::string() : it->second.typeName;
}

std::string LoaderTypes::extensionOf(std::string_view url)
{
    url = url.substr(0, url.find_first_of("?#"));
    const auto slash = url.find_last_of('/');
    const auto dot = url.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return lower(url.substr(dot + 1));
}

std::shared_ptr<LoaderItem> LoaderTypes::create(const std::string& url, const LoaderVars& vars)
{
    auto it = kinds().find(extensionOf(url));
    if (it == kinds().end() || !it->second.factory)
        return nullptr;
    return it->second.factory(url, vars);
}

void LoaderTypes::reset()
{
    kinds().clear();
}

} // namespace platform::loading
