#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace bramble {

class UIBigButton;

// The footer's rows. An entry reads "action|layout|picture"; the picture is never drawn.
class FooterButtonsList {
public:
    using List = std::span<const std::string_view>;

    static const List HOME_SCREEN;
    static const List GARAGE_SCREEN;
    static const List CUSTO_SCREEN;
    static const List RACE_RESULT_SCREEN;

    // A new button in the entry's layout, labelled with "FOOTER_" + action, carrying the action;
    // null when the index is outside the list.
    static std::shared_ptr<UIBigButton> getButtonById(List list, std::size_t index);
    // The parts of an entry; empty when the index is outside the list.
    static std::string getActionById(List list, std::size_t index);
    static std::string getLabelById(List list, std::size_t index);
    static std::string getTextureById(List list, std::size_t index);
    static std::string getPictoById(List list, std::size_t index);
};

} // namespace bramble
