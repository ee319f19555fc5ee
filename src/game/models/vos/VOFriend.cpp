/*
 * Converts a friend between three forms: the record's fields, the plain object used for storing,
 * and the social network's id with a single full name. Both outgoing forms read the first name
 * through fName(), which may replace the farmer's text key in the field by its translation.
 */
#include "models/vos/VOFriend.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/text/Translations.hpp"
#include "utils/convert/arrayToVectorInt.hpp"
#include "utils/convert/vectorToArray.hpp"
#include "utils/test/hasObject.hpp"

#include <algorithm>
#include <sstream>

namespace bramble {

platform::Value VOFriend::getObject() const
{
    return platform::Value::object({{"aid", _aid},
                                    {"fbuid", _fbuid},
                                    {"fName", fName()},
                                    {"lName", _lName},
                                    {"worlds", vectorToArray(_worlds)}});
}

void VOFriend::setObject(const platform::Value& value)
{
    fill(value, "aid", _aid);
    fill(value, "fbuid", _fbuid);
    fill(value, "fName", _fName);
    fill(value, "lName", _lName);
    const platform::Value& worlds = value.get("worlds");
    // A list replaces the old worlds as a whole and is not merged with them. A missing key passes
    // both tests and changes nothing, without a warning.
    if (worlds.isArray())
        _worlds = arrayToVectorInt(worlds);
    else if (hasObject(worlds))
        Log::w("VOFriend :: setObject -> \"worlds\" is not a list, kept as it was", this);
}

void VOFriend::setFBData(const platform::Value& value)
{
    // A missing or null "id" or "name" clears the fields here, whereas setObject leaves a field
    // alone when its key is missing.
    _fbuid = value.get("id").isNullish() ? std::string() : value.get("id").toText();
    std::vector<std::string> words;
    std::istringstream name(value.get("name").isNullish() ? std::string() : value.get("name").toText());
    for (std::string word; name >> word;)
        words.push_back(std::move(word));
    _fName = words.empty() ? std::string() : words.front();
    _lName.clear();
    // "Ann Mary Lee" gives the first name "Ann" and the last name "Mary Lee": no blank goes before
    // word 1, one goes before word 2. A single word leaves the last name empty.
    for (std::size_t i = 1; i < words.size(); ++i)
        _lName += (i > 1 ? " " : "") + words[i];
}

platform::Value VOFriend::getFBData() const
{
    return platform::Value::object({{"fbuid", _fbuid}, {"name", fName() + " " + _lName}});
}

bool VOFriend::isUsedIntoWorld(std::int32_t world) const
{
    return std::find(_worlds.begin(), _worlds.end(), world) != _worlds.end();
}

const std::string& VOFriend::fName() const
{
    // The farmer may be made before the catalogue is loaded, under its key.
    if (_fName == TextKeys::SPONSOR_WORLD0_ID0)
        _fName = platform::text::Translations::translate(TextKeys::SPONSOR_WORLD0_ID0);
    // This refers to the field itself, so a later setter call changes the text a caller still
    // holds by reference.
    return _fName;
}

} // namespace bramble
