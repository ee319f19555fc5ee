#pragma once

#include "platform/core/Value.hpp"

#include <functional>
#include <string>
#include <vector>

namespace bramble {

class VOFacebookInvite;

// The hosting web page's functions that the game calls: the payment of a currency pack, the
// offer wall and the invitation of friends. Each call hands the page the descriptor {"id": the
// page-given id, "function": the game's callback}; the callback is offered to the page before the
// call and taken back when the page calls it, so each call is answered at most once (a newer call
// of the same function takes the answer over). Without a page nothing is called and false is
// answered; true means the page was called and will answer when it chooses.
class PageFunctions {
public:
    // Whether the payment went through: only a result whose "status" is the text "completed".
    using OnPayment = std::function<void(bool completed)>;
    // One reward of the offer that was opened.
    using OnOffer = std::function<void()>;
    // Whether the invitation was sent: any result but none.
    using OnInvite = std::function<void(bool sent)>;

    PageFunctions() = delete;

    // Whether this run has a hosting page to call.
    static bool isAvailable();

    static bool openFBPayment(const std::string& productId, OnPayment onComplete);
    // ticketOffer: true for the ticket offer, false for the hard-currency one.
    static bool showOfferWall(const std::string& nid, bool ticketOffer, OnOffer onOffer);
    // The record's fields as they stand; an unset one goes to the page as none.
    static bool invite(const VOFacebookInvite& invite, OnInvite onComplete);

    // {"id": ID of Consts, "function": callback}.
    static platform::Value descriptor(const std::string& callback);
    static bool isCompletedPayment(const platform::Value& result);

private:
    using Answer = std::function<void(const platform::Value& result)>;
    // Offers the callback, then calls the page; a call the page refuses takes the callback back.
    static bool callPage(const std::string& function, const std::string& callback,
                         const std::vector<platform::Value>& arguments, Answer answer);
};

} // namespace bramble
