/*
 * Declares a thin layer over EndDeliveryPopup that supplies the layout, texture and signal names,
 * keeps the typed record and overrides the update, press and teardown steps.
 */
#pragma once

#include "views/components/EndDeliveryPopup.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class DataBuilderEndDeliveryAnimal;
class IDataBuilder;

// Announces an animal delivered while the player was away from the buy panel.
class ViewEndDeliveryAnimal : public EndDeliveryPopup {
public:
    static constexpr const char* NAME = "ViewEndDeliveryAnimal";
    static constexpr const char* LAYOUT = "popupEndDeliveryAnimal";
    static inline const std::vector<std::string> TEXTURES{"popupEndDeliveryAnimal"};
    static constexpr const char* CLICK = "ViewEndDeliveryAnimal.CLICK";

    ViewEndDeliveryAnimal();

    static ViewClass viewClass() { return ViewClass::of<ViewEndDeliveryAnimal>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;

    // Null before the first update, after remove(), and whenever the last record was not a
    // DataBuilderEndDeliveryAnimal.
    const std::shared_ptr<DataBuilderEndDeliveryAnimal>& record() const { return _record; }

protected:
    void onButton() override;

private:
    std::shared_ptr<DataBuilderEndDeliveryAnimal> _record;
};

} // namespace bramble
