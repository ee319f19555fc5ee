#pragma once

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/StartUpIntro.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loaders/managers/SWFManager.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/audio/AudioSession.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/vantel/VantelFixture.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// The loading steps on a runtime over a temporary application folder (where the texture packs
// and sound libraries are read), with a bus, a command map and an injector; every start-up type
// and intro request is heard, and the world is set back around each test.
class LoadingFixture : public vantel_test::VantelFixture {
protected:
    void SetUp() override
    {
        VantelFixture::SetUp();
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_storageDir.path());
        resetLoading();
        GetVantelAssets::setTextureType("HD");
        GetVantelAssets::setScaleFactor(0.8);
        wire();
    }

    // A new bus, command map and injector, as a new run would have them.
    virtual void wire()
    {
        bus = std::make_shared<platform::EventDispatcher>();
        injector = std::make_shared<platform::mvc::Injector>();
        commands = std::make_unique<platform::mvc::CommandMap>(bus, injector);
        injector->mapValue<platform::EventDispatcher>(bus);
        for (const auto& type : EventStartUp::types())
            hear(std::string(type.value));
        hear(EventUI::CMD_BUILD_INTRO);
    }

    // Between the rows of a table: the wiring, what was heard, the log and the marks start anew.
    void restart()
    {
        heard.clear();
        log->lines.clear();
        ProcessTime::reset();
        StartUpIntro::reset();
        wire();
    }

    void TearDown() override
    {
        commands.reset();
        resetLoading();
        platform::storage::Folders::setStorageDir(_savedStorage);
        VantelFixture::TearDown();
    }

    static void resetLoading()
    {
        ConfigApplication::reset();
        XMLManager::reset();
        SWFManager::reset();
        ProcessTime::reset();
        StartUpIntro::reset();
        LocalStorage::resetForTest();
        platform::audio::AudioSession::reset();
    }

    void hear(const std::string& type)
    {
        bus->addEventListener(type, [this](platform::Event& event) {
            if (&event != _sent)
                heard.push_back(event.type());
        });
    }

    // Maps the step one-shot, as the context does.
    template <class Cmd> void map(const char* type) { commands->mapEvent<Cmd, EventStartUp>(type, true); }
    template <class Cmd> void run(const char* type)
    {
        map<Cmd>(type);
        send(type);
    }
    void send(const char* type)
    {
        EventStartUp event(type, nullptr);
        _sent = &event;
        bus->dispatchEvent(event);
        _sent = nullptr;
    }

    std::size_t count(const std::string& type) const
    {
        std::size_t n = 0;
        for (const auto& line : heard)
            n += line == type;
        return n;
    }

    // The step's own mark was stopped once and the next one's started.
    void expectMarks(const std::string& own, const std::vector<std::string>& next)
    {
        EXPECT_EQ(log->count("i:ProcessTime : " + own + " -> time"), 1u) << own << " was not stopped once";
        for (const std::string& mark : next) {
            const std::size_t warningsBefore = log->count("w:");
            ProcessTime::stop(mark);
            EXPECT_EQ(log->count("w:"), warningsBefore) << mark << " was not started";
        }
    }

    // The warnings that start with the text, in order, less that text.
    std::vector<std::string> warnings(const std::string& start) const
    {
        std::vector<std::string> found;
        for (const std::string& line : log->lines)
            if (line.rfind("w:" + start, 0) == 0)
                found.push_back(line.substr(2 + start.size()));
        return found;
    }

    // A screen's texture pack: name + ".xml" and name + ".atf".
    void writeViewPack(const std::string& name)
    {
        PackedFile pack;
        pack.add(name + ".xml", layout());
        pack.add(name + ".atf", png());
        writeFile("textures/HD/views/" + name + ".bin", pack.pack(false));
    }

    // A figure's texture pack; its armature carries a name of the drawing tool's.
    void writeSkeletonPack(const std::string& folder, const std::string& name, bool withSkeleton = true)
    {
        PackedFile pack;
        if (withSkeleton)
            pack.add("skeleton.xml", parse(R"(<skeleton><armature name="exported"><bone name="root"/>)"
                                           R"(</armature></skeleton>)"));
        pack.add("texture.xml", layout());
        pack.add("texture.atf", png());
        writeFile("textures/HD/" + folder + "/" + name + ".bin", pack.pack(false));
    }

    void writeCorrupt(const std::string& relative) { writeFile(relative, std::string("not a packed file")); }

    static platform::xml::XmlDocument parse(const std::string& text)
    {
        auto document = platform::xml::XmlDocument::parse(text);
        EXPECT_TRUE(document.ok()) << text;
        return document.ok() ? document.value() : platform::xml::XmlDocument{};
    }
    static platform::xml::XmlDocument layout()
    {
        return parse(R"(<TextureAtlas imagePath="t.png"><SubTexture name="part" x="0" y="0" width="4" )"
                     R"(height="2"/></TextureAtlas>)");
    }
    static platform::Bytes png() { return display_test::makePng(4, 2, platform::Bytes(4 * 2 * 4, 0x80)); }

    // Runs the loop long enough for every queued load of a test.
    void settle() { runtime.advance(2.0); }

    std::shared_ptr<platform::EventDispatcher> bus;
    std::shared_ptr<platform::mvc::Injector> injector;
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::vector<std::string> heard;

private:
    testing_support::TempDir _storageDir;
    std::filesystem::path _savedStorage;
    const platform::Event* _sent = nullptr;
};

} // namespace bramble::test
