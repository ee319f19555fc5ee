#pragma once

#include "config/ConfigApplication.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "support/models/ModelFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Actor.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bramble::test {

// The model fixture with a bus whose events are kept, a current stage whose frame scheduler
// moves with the clock (advance), and data files registered as start-up would.
class PlayerModelsFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ConfigApplication::setTICKET_TIME(600);
        platform::display::Stage::setCurrent(nullptr);
        _stage = platform::display::Stage::create(800, 600);
        platform::display::Stage::setCurrent(_stage.get());
    }

    void TearDown() override
    {
        platform::display::Stage::setCurrent(nullptr);
        _stage.reset();
        PushPhone::undo();
        ModelFixture::TearDown();
    }

    // Puts the actor on the bus; every event of the given types is kept, in order.
    void listen(platform::mvc::Actor& actor, const std::vector<std::string>& types)
    {
        actor.setEventDispatcher(_bus);
        for (const auto& type : types)
            _bus->addEventListener(type,
                                   [this](platform::Event& event) { _events.push_back(event.clone()); });
    }

    std::vector<std::string> eventTypes() const
    {
        std::vector<std::string> types;
        for (const auto& event : _events)
            types.push_back(event->type());
        return types;
    }

    template <class E> std::shared_ptr<E> lastEvent(const std::string& type) const
    {
        for (auto it = _events.rbegin(); it != _events.rend(); ++it)
            if ((*it)->type() == type)
                return std::dynamic_pointer_cast<E>(*it);
        return nullptr;
    }

    // Time passes for the clock and the frame scheduler alike.
    void advance(double seconds)
    {
        _clock.advance(seconds);
        _stage->juggler().advanceTime(seconds);
    }

    // Parses the text and registers it under the id in the data-file registry.
    static const platform::xml::XmlDocument& registerConfig(const std::string& id, const std::string& text)
    {
        auto document = platform::xml::XmlDocument::parse(text);
        EXPECT_TRUE(document.ok()) << id;
        XMLManager::CONFIGS[id] = document.ok() ? document.value() : platform::xml::XmlDocument{};
        return XMLManager::CONFIGS[id];
    }

    std::shared_ptr<platform::EventDispatcher> _bus = std::make_shared<platform::EventDispatcher>();
    std::vector<std::shared_ptr<platform::Event>> _events;
    std::set<std::string> _listened;
    std::shared_ptr<platform::display::Stage> _stage;
};

} // namespace bramble::test
