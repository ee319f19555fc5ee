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
#include "platform/storage/Folders.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/controllers/commands/startUp/StartUpBus.hpp"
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
class LoadingFixture : public StartUpBus<vantel_test::VantelFixture> {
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
        newBus();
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
            if (!isOwn(event))
                heard.push_back(event.type());
        });
    }

    void expectMarks(const std::string& own, const std::vector<std::string>& next)
    {
        expectMarksIn(*log, own, next);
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

private:
    testing_support::TempDir _storageDir;
    std::filesystem::path _savedStorage;
};

} // namespace bramble::test
