#pragma once

#include "models/vos/VOBase.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOFacebookRequest.hpp"
#include "models/vos/VOFacebookShare.hpp"

#include <memory>

namespace bramble {

// What a share or invite request asks for: a story to post, an invitation to send, or both at
// once. It is never stored, so its plain form is the empty object and filling it does nothing.
class VOSocial : public VOBase {
public:
    VOSocial() = default;
    // A copy holds copies of the members, each made by the member's own copy.
    VOSocial(const VOSocial& other);
    VOSocial& operator=(const VOSocial& other);
    VOSocial(VOSocial&&) noexcept = default;
    VOSocial& operator=(VOSocial&&) noexcept = default;

    std::shared_ptr<IVOBase> clone() const override { return cloneSocial(); }
    std::shared_ptr<VOSocial> cloneSocial() const { return std::make_shared<VOSocial>(*this); }

    const std::shared_ptr<VOFacebookShare>& facebookShare() const { return _facebookShare; }
    void setFacebookShare(std::shared_ptr<VOFacebookShare> share) { _facebookShare = std::move(share); }
    const std::shared_ptr<VOFacebookInvite>& facebookInvite() const { return _facebookInvite; }
    void setFacebookInvite(std::shared_ptr<VOFacebookInvite> invite) { _facebookInvite = std::move(invite); }
    // No part of the game sets it.
    const std::shared_ptr<VOFacebookRequest>& facebookRequest() const { return _facebookRequest; }
    void setFacebookRequest(std::shared_ptr<VOFacebookRequest> request)
    {
        _facebookRequest = std::move(request);
    }

private:
    std::shared_ptr<VOFacebookShare> _facebookShare;
    std::shared_ptr<VOFacebookInvite> _facebookInvite;
    std::shared_ptr<VOFacebookRequest> _facebookRequest;
};

} // namespace bramble
