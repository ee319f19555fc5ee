#pragma once

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelStorage.hpp"
#include "models/vos/VOShopRecord.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace bramble {

// The table models of what the shop sells, animals and items alike: the end of a timed
// delivery with its pop-up, the save filter, and the notices, each carrying a copy of the
// record. ShopVO is the record class, Event the event class of its notices (with a DELIVERED
// type) and EndDelivery the data builder of its end-of-delivery pop-up, whose vo is the record.
template <class ShopVO, class Event, class EndDelivery> class ModelShopStorage : public ModelStorage {
    static_assert(std::is_base_of_v<VOShopRecord, ShopVO>);

public:
    using RecordPtr = std::shared_ptr<ShopVO>;
    using RecordList = std::vector<RecordPtr>;

    // Completes an elapsed delivery: the record, now bought but not equipped (selecting or
    // equipping it is the player's choice), takes the place of its live entry. The notice goes
    // out in every case.
    void delivery(const RecordPtr& record)
    {
        if (!record) {
            Log::w(_logName + " :: delivery without a record", this);
            return;
        }
        if (record->isDeliveryDue()) {
            record->setPurchased(true);
            _replace(record);
        }
        notify(Event::DELIVERED, record);
    }

    // Delivers at most one record whose delivery has elapsed, the last of the list first, then
    // asks for a counted save and for the pop-up that shows it. Another elapsed delivery waits
    // for the next call, so two pop-ups never open at once.
    void checkForDelivery()
    {
        const RecordList& records = _shopRecords();
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            // A copy: the delivery replaces the entry.
            RecordPtr record = *it;
            if (!record || !record->isDeliveryDue())
                continue;
            delivery(record);
            EventApplication save(EventApplication::CMD_SAVE, this, true);
            dispatch(save);
            auto data = std::make_shared<EndDelivery>();
            data->vo = copyOf(record);
            EventUI popup(_popupType, this, ViewClass(_popupView), data, LayersList::POPUP,
                          TransitionsList::RIGHT_TO_LEFT);
            dispatch(popup);
            return;
        }
    }

protected:
    // logName opens the model's warnings; popupType and popupView request its end-of-delivery
    // pop-up.
    ModelShopStorage(std::string table, std::string rows, std::string logName, std::string popupType,
                     std::string popupView)
        : ModelStorage(std::move(table), std::move(rows)), _logName(std::move(logName)),
          _popupType(std::move(popupType)), _popupView(std::move(popupView))
    {
    }

    // The live records in catalogue order.
    virtual const RecordList& _shopRecords() const = 0;
    // Puts the record in the place of the live entry with its id, by the model's own rules.
    virtual void _replace(const RecordPtr& record) = 0;

    const std::string& logName() const { return _logName; }

    void notify(const std::string& type, const RecordPtr& record)
    {
        Event event(type, this, copyOf(record));
        dispatch(event);
    }

    // Bought, or a delivery started: the purchase time survives a restart and the delivery
    // goes on counting.
    bool _canSave(const IVOBase& record) const override
    {
        return static_cast<const ShopVO&>(record).isWorthStoring();
    }

    // The purchase columns every shop table holds after its own: "purchased", "equipped" and
    // "dateOfPurchase" in whole seconds.
    static void addPurchaseColumns(platform::Value& map, const ShopVO& record)
    {
        map.set("purchased", record.purchased());
        map.set("equipped", record.equipped());
        map.set("dateOfPurchase", wholeSeconds(record.dateOfPurchase()));
    }

private:
    static RecordPtr copyOf(const RecordPtr& record)
    {
        return std::static_pointer_cast<ShopVO>(record->clone());
    }

    std::string _logName;
    std::string _popupType;
    std::string _popupView;
};

} // namespace bramble
