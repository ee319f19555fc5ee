/*
 * Holds the footer's buttons as compact text entries, one list for each of four screens, and
 * builds a button from an entry on request. The getters all cut their part out of the entry
 * through one helper, which also checks the index, so a bad index yields empty text instead of a
 * read past the list.
 */
#include "views/components/footer/FooterButtonsList.hpp"

#include "views/components/uis/UIBigButton.hpp"
#include "platform/text/Translations.hpp"

#include <array>

namespace bramble {

namespace {

constexpr std::array<std::string_view, 4> kHome{"GARAGE|btnBrown|", "BOOSTERS|btnComingSoon|",
                                                "SPONSORS|btnBrown|", "PERSO|btnBrown|"};
constexpr std::array<std::string_view, 4> kGarage{"GARAGE_BACK|btnBrown|", "GARAGE_HEAD|btnBrown|",
                                                  "GARAGE_FOOT|btnBrown|", "GARAGE_BODY|btnBrown|"};
constexpr std::array<std::string_view, 4> kCusto{"PERSO_NAME|btnBrown|", "PERSO_COLOR|btnBrown|",
                                                 "PERSO_SIZE|btnBrown|", "PERSO_VALID|btnGreen|"};
constexpr std::array<std::string_view, 2> kRaceResult{"RACE_REPLAY|btnBrown|", "RACE_SHARE|btnBlue|"};

// Part 0, 1 or 2 of the entry.
std::string part(FooterButtonsList::List list, std::size_t index, int which)
{
    if (index >= list.size())
        return {};
    // Each pass drops one part and its bar. For "GARAGE|btnBrown|", part 0 is "GARAGE", part 1
    // "btnBrown" and part 2 the empty text after the last bar.
    std::string_view entry = list[index];
    for (int i = 0; i < which; ++i) {
        const auto bar = entry.find('|');
        if (bar == std::string_view::npos)
            return {};
        entry.remove_prefix(bar + 1);
    }
    // With no bar left, find returns npos and substr takes everything to the end.
    return std::string(entry.substr(0, entry.find('|')));
}

} // namespace

// The lists are views that copy nothing; they stay valid because the arrays have static storage.
const FooterButtonsList::List FooterButtonsList::HOME_SCREEN{kHome};
const FooterButtonsList::List FooterButtonsList::GARAGE_SCREEN{kGarage};
const FooterButtonsList::List FooterButtonsList::CUSTO_SCREEN{kCusto};
const FooterButtonsList::List FooterButtonsList::RACE_RESULT_SCREEN{kRaceResult};

std::shared_ptr<UIBigButton> FooterButtonsList::getButtonById(List list, std::size_t index)
{
    if (index >= list.size())
        return nullptr;
    const std::string action = getActionById(list, index);
    // The entry "GARAGE|btnBrown|" becomes a button in the layout "btnBrown", labelled with the
    // translation of "FOOTER_GARAGE".
    return std::make_shared<UIBigButton>(getTextureById(list, index),
                                         platform::text::Translations::translate("FOOTER_" + getLabelById(list, index)),
                                         action);
}

std::string FooterButtonsList::getActionById(List list, std::size_t index) { return part(list, index, 0); }
// The label key is the action itself, so renaming an action also changes the text that is looked
// up.
std::string FooterButtonsList::getLabelById(List list, std::size_t index) { return part(list, index, 0); }
std::string FooterButtonsList::getTextureById(List list, std::size_t index) { return part(list, index, 1); }
std::string FooterButtonsList::getPictoById(List list, std::size_t index) { return part(list, index, 2); }

} // namespace bramble
