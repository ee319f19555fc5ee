#pragma once

namespace bramble {

// Functions of the hosting web page that the game calls, and the callbacks it registers for them.
class ExternalList {
public:
    static constexpr const char* OPEN_FB_PAYMENT = "openFBPayment";
    static constexpr const char* OPEN_FB_PAYMENT_CALLBACK = "openFBPaymentCallback";
    static constexpr const char* INVITE = "invite";
    static constexpr const char* INVITE_CALLBACK = "inviteCallback";
    static constexpr const char* SHOW_OFFER_WALL = "showOfferWall";
    static constexpr const char* SHOW_OFFER_WALL_CALLBACK = "offerCallback";
};

} // namespace bramble
