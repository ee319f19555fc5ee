#pragma once

#include "orvix/events/EventBasic.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace bramble {

// What the game's events that carry one record share: the record is the event's data, held by a
// shared pointer, so a clone carries the same record. Each event stays a class of its own:
// commands are mapped to an event class.
//
// A record made of several members (the tutorial, inbox and cloud-save events) is held
// read-only: a clone shares it, and a change replaces it with a changed copy, so the clone and
// its source never see each other's changes.
template <class Derived, class Record> class RecordEvent : public EventBasic {
public:
    RecordEvent(std::string type, ObjectRef sender, std::shared_ptr<Record> record = nullptr,
                bool bubbles = false, bool cancelable = false)
        : EventBasic(std::move(type), sender, std::move(record), bubbles, cancelable)
    {
    }

    std::shared_ptr<platform::Event> clone() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view packageName() const override { return "controllers.events"; }

protected:
    using Members = std::remove_const_t<Record>;

    // Null when the data was replaced by something else.
    std::shared_ptr<Record> record() const { return dataAs<Record>(); }
    void setRecord(std::shared_ptr<Record> record) { setData(std::move(record)); }

    // The record, or an empty one when the event holds none.
    const Members& recordOrEmpty() const
    {
        static const Members empty{};
        const std::shared_ptr<Record> held = record();
        return held ? *held : empty;
    }
    // Replaces the record with a copy that the change was made to.
    template <class Change> void changeRecord(Change&& change)
    {
        auto next = std::make_shared<Members>(recordOrEmpty());
        std::forward<Change>(change)(*next);
        setRecord(std::move(next));
    }
};

} // namespace bramble
