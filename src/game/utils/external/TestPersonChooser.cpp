/*
 * Lets a phone-style run without a social network log in through a local one. install registers a
 * LocalSocialNetwork whose chooser opens a dialog of test people. The chosen button's place is
 * turned back into that person's id, and an empty answer stands for a cancelled login.
 */
#include "utils/external/TestPersonChooser.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"

#include "platform/device/NativeExtensions.hpp"
#include "platform/text/Translations.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bramble {

using platform::social::LocalSocialNetwork;
using platform::social::SocialNetworkExtension;
using platform::text::Translations;

void TestPersonChooser::install()
{
    if (ConfigApplication::PLATFORM_WEB || !SystemProperties::isMobileDevice())
        return;
    // A network already registered wins, which also makes a second call of install harmless.
    if (platform::device::NativeExtensions::find<SocialNetworkExtension>())
        return;
    auto network = std::make_shared<LocalSocialNetwork>();
    // The chooser is set before the network is registered, so whoever finds the extension finds it
    // ready to ask for a person.
    network->setPersonChooser(chooser());
    platform::device::NativeExtensions::install(SocialNetworkExtension::name(), std::move(network));
    Log::i("TestPersonChooser :: the phone's social network is the local service's");
}

LocalSocialNetwork::PersonChooser TestPersonChooser::chooser()
{
    return [](const std::vector<LocalSocialNetwork::Person>& people, LocalSocialNetwork::ChooserAnswer answer) {
        if (!Dialog::canShow()) {
            Log::w("Warning : TestPersonChooser :: no dialog to choose a test person in; the login is cancelled");
            answer(std::nullopt);
            return;
        }
        if (people.size() > MAX_PEOPLE)
            Log::w("Warning : TestPersonChooser :: " + std::to_string(people.size()) + " test people; the first " +
                   std::to_string(MAX_PEOPLE) + " are offered");
        // Two lists filled in step: a button's place in names is the place of its person in ids.
        std::vector<std::string> ids;
        std::vector<std::string> names;
        for (const LocalSocialNetwork::Person& person : people) {
            // Tested before adding, so with seven people the first five are kept and the loop
            // stops at the sixth.
            if (ids.size() == MAX_PEOPLE)
                break;
            ids.push_back(person.id);
            // A person without a first name is shown by id, so the button is not blank.
            names.push_back(person.firstName.empty() ? person.id : person.firstName);
        }
        // The answer comes after this call may have returned, so the lambdas copy ids and answer
        // instead of referring to them.
        Dialog::getInstance().showChoice(
            Translations::translate(TextKeys::TEST_LOGIN_TITLE), Translations::translate(TextKeys::TEST_LOGIN_MESSAGE),
            names, [answer, ids](std::size_t place) { answer(ids.at(place)); },
            Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL), [answer] { answer(std::nullopt); });
    };
}

} // namespace bramble
