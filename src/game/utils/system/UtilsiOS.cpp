/*
 * Splits the device's operating-system text into words and picks a version or a model from them,
 * scanning from the last word back. The comparisons hand the extracted text to isNewerVersion as
 * the current version, so "lower" means that the given version is newer.
 */
#include "utils/system/UtilsiOS.hpp"

#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/Device.hpp"
#include "utils/system/isNewerVersion.hpp"

#include <algorithm>
#include <vector>

namespace bramble {

namespace {

// Split at every blank, as the runtime's split(" ") does: two blanks give an empty word.
std::vector<std::string> osWords()
{
    const std::string& text = platform::device::Device::facts().osText;
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        std::size_t blank = text.find(' ', start);
        if (blank == std::string::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

bool isIPodWord(const std::string& word)
{
    return word.find("iPod") != std::string::npos;
}

} // namespace

std::string UtilsiOS::getOsVersion()
{
    const std::vector<std::string> words = osWords();
    // The test comes before the decrement, so the unsigned index stops at 0. In "iPhone OS 7.0.4
    // iPhone5,2" word 1 matches and word 2, "7.0.4", is returned.
    for (std::size_t i = words.size(); i-- > 0;)
        if (words[i] == "OS" && i + 1 < words.size())
            return words[i + 1];
    return "";
}

bool UtilsiOS::isLowerOsVersion(const std::string& version)
{
    const std::string device = getOsVersion();
    if (device.empty() || version.empty())
        return true;
    if (device == version)
        return false;
    return isNewerVersion(device, version);
}

bool UtilsiOS::isIPod()
{
    if (!SystemProperties::isDeviceIOS())
        return false;
    const std::vector<std::string> words = osWords();
    return std::any_of(words.begin(), words.end(), isIPodWord);
}

bool UtilsiOS::isIPodLowerVersion(const std::string& version)
{
    // Unlike isIPod, this makes no platform check and relies on the words alone.
    const std::vector<std::string> words = osWords();
    for (std::size_t i = words.size(); i-- > 0;) {
        if (!isIPodWord(words[i]))
            continue;
        std::string model = words[i];
        for (std::size_t at; (at = model.find("iPod")) != std::string::npos;)
            model.erase(at, 4);
        // isNewerVersion splits at dots and would keep a comma as text. "iPod5,1" ends up as
        // "5.1", which is not lower than "5.0".
        std::replace(model.begin(), model.end(), ',', '.');
        if (model == version)
            return false;
        return isNewerVersion(model, version);
    }
    return false;
}

} // namespace bramble
