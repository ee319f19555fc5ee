#pragma once

#include <memory>

namespace bramble {

// A status update for the SDK's own share dialog; only the manager's direct share keeps one.
class VOFacebookShareStatus {
public:
    explicit VOFacebookShareStatus(bool webDialog = false) : _webDialog(webDialog) {}

    std::shared_ptr<VOFacebookShareStatus> clone() const { return std::make_shared<VOFacebookShareStatus>(*this); }

    bool webDialog() const { return _webDialog; }
    void setWebDialog(bool webDialog) { _webDialog = webDialog; }

private:
    bool _webDialog;
};

} // namespace bramble
