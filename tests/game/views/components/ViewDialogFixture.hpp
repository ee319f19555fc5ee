#pragma once

#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "views/components/ViewDialog.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <any>
#include <memory>
#include <string>

namespace widget_test {

// The in-game dialog's pop-up on the widget stage, shown and pressed as a player would.
class ViewDialogFixture : public WidgetFixture {
protected:
    // Registered, updated and shown as the stack does, removed on its close signal as its
    // mediator has it removed.
    std::shared_ptr<bramble::ViewDialog> open(std::shared_ptr<bramble::DataBuilderDialog> dialog)
    {
        auto popup = std::make_shared<bramble::ViewDialog>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(std::move(dialog));
        popup->show();
        std::weak_ptr<bramble::ViewDialog> weak = popup;
        popup->addSignal([weak](const std::string&, const std::any&) {
            if (auto self = weak.lock())
                self->remove();
        });
        runtime.advance(0.35);
        return popup;
    }

    void pressButton(bramble::ViewDialog& popup, const std::string& id)
    {
        auto* button = dynamic_cast<bramble::BasicUI*>(popup.getFocusButton(id).get());
        ASSERT_NE(button, nullptr) << id;
        const auto bounds = button->content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
};

} // namespace widget_test
