#pragma once

#include "models/ModelLevels.hpp"
#include "models/vos/SaveModel.hpp"
#include "utils/cloud/encodeCloudData.hpp"
#include "platform/core/Value.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/utils/cloud/CloudDataFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cloud_test {

// Known salts and clock (the cloud-data fixture), three levels ending at 75, 250 and 536
// experience, the summary labels in English and a fixed time zone, put back afterwards.
class ConflictFixture : public CloudDataFixture {
protected:
    void SetUp() override
    {
        CloudDataFixture::SetUp();
        if (const char* tz = std::getenv("TZ"))
            _savedTz = tz;
        useZone("UTC");
        auto doc = platform::xml::XmlDocument::parse(
            R"(<root><levels><level id="1" xp="75"/><level id="2" xp="250"/><level id="3" xp="536"/></levels></root>)");
        ASSERT_TRUE(doc) << doc.error();
        levels->createByXML(doc.value());
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({{"CONFLICT_POPUP_DATE", "Date:"},
                                                                        {"CONFLICT_POPUP_TIME", "Time:"},
                                                                        {"CONFLICT_POPUP_LEVEL", "Level:"},
                                                                        {"CONFLICT_POPUP_RACENUMBER", "Won:"}}))
                .value());
    }
    void TearDown() override
    {
        platform::text::Translations::clear();
        if (_savedTz)
            setenv("TZ", _savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        CloudDataFixture::TearDown();
    }

    static void useZone(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }

    // A whole-save object with the player's experience and the races' win counts.
    static platform::Value saveWith(int xp, const std::vector<int>& wins)
    {
        using platform::Value;
        Value races = Value::array();
        int id = 0;
        for (int win : wins)
            races.push(Value::object({{"id", ++id}, {"win", win}, {"lose", 0}, {"draw", 0}}));
        return Value::object({{"timestamp", kNow},
                              {"users", Value::array({Value::object({{"xp", xp}, {"ftu", 1}})})},
                              {"races", races}});
    }

    // The record of a save as a notice carries it, its envelope stamped at `timestamp`.
    static std::shared_ptr<bramble::SaveModel> record(const platform::Value& save, std::int64_t timestamp)
    {
        platform::Value envelope = bramble::encodeCloudData(save);
        envelope["timestamp"] = timestamp;
        return std::make_shared<bramble::SaveModel>(envelope, 3, 12);
    }

    // The same record with one character of its payload changed: it no longer verifies.
    static std::shared_ptr<bramble::SaveModel> tampered(std::shared_ptr<bramble::SaveModel> good)
    {
        platform::Value envelope = good->save();
        std::string payload = envelope.get("save").asString();
        payload[payload.size() / 2] = payload[payload.size() / 2] == 'A' ? 'B' : 'A';
        envelope["save"] = payload;
        return std::make_shared<bramble::SaveModel>(envelope, good->UI(), good->V());
    }

    std::shared_ptr<bramble::ModelLevels> levels = std::make_shared<bramble::ModelLevels>();

private:
    std::optional<std::string> _savedTz;
};

} // namespace cloud_test
