#pragma once

#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "controllers/events/EventUI.hpp"
#include "platform/core/EventDispatcher.hpp"

#include <memory>
#include <vector>

namespace dialog_test {

// Keeps each in-game dialog record that the bus is asked to show.
inline void keepShownDialogs(platform::EventDispatcher& bus,
                             std::vector<std::shared_ptr<bramble::DataBuilderDialog>>& dialogs)
{
    bus.addEventListener(bramble::EventUI::SHOW, [&dialogs](platform::Event& event) {
        auto* ui = dynamic_cast<bramble::EventUI*>(&event);
        if (auto record = ui ? std::dynamic_pointer_cast<bramble::DataBuilderDialog>(ui->dataBuilder()) : nullptr)
            dialogs.push_back(record);
    });
}

} // namespace dialog_test
