#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <string>

namespace bramble {

// One save as the cloud-save notices carry it: the cloud-data envelope with the local pair of
// counters (user id and version) and the pair the service last confirmed.
class SaveModel {
public:
    // The service's pair starts equal to the local one; no envelope gives an empty object.
    explicit SaveModel(platform::Value save = nullptr, std::int32_t ui = 0, std::int32_t v = 0);

    const platform::Value& save() const { return _save; }
    void setSave(platform::Value save) { _save = std::move(save); }
    std::int32_t UI() const { return _ui; }
    void setUI(std::int32_t ui) { _ui = ui; }
    std::int32_t V() const { return _v; }
    void setV(std::int32_t v) { _v = v; }
    std::int32_t UIServer() const { return _uiServer; }
    void setUIServer(std::int32_t ui) { _uiServer = ui; }
    std::int32_t VServer() const { return _vServer; }
    void setVServer(std::int32_t v) { _vServer = v; }

    // The envelope as JSON text.
    std::string saveToJSONString() const;

private:
    platform::Value _save;
    std::int32_t _ui;
    std::int32_t _v;
    std::int32_t _uiServer;
    std::int32_t _vServer;
};

} // namespace bramble
