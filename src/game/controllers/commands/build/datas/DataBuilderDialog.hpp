#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bramble {

// What the in-game dialog shows: texts already translated, the buttons in the order shown, and
// the answer (the index of the pressed place as text, and the field's text for an input).
class DataBuilderDialog : public IDataBuilder {
public:
    std::string title;
    std::string message;
    // The empty field's hint; only an input has a field.
    std::string prompt;
    bool input = false;
    std::vector<std::string> buttons;
    // The shown place of the caller's own first button, drawn green; the others blue (all of
    // them when it is past the last).
    std::size_t primary = 0;
    // Whether its close button shows; closing answers the second place.
    bool cancelable = false;
    std::function<void(const std::string& index, const std::string& text)> answer;
};

} // namespace bramble
