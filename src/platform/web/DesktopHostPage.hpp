#pragma once

#include "platform/core/Scheduler.hpp"
#include "platform/social/SocialStandInClient.hpp"
#include "platform/web/HostPage.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::web {

// The page of the desktop's --web run: it answers the game's three page functions as the real
// page would, later, on the loop (never inside the call), by calling the callback that the
// call's descriptor {"id", "function"} names:
//   "openFBPayment"(product id, "", descriptor): the callback gets {"status": paymentStatus};
//   "showOfferWall"(descriptor, social id, ticket flag): the callback gets one offer record;
//   "invite"(to, title, message, object type, base address, descriptor, object id, action type):
//       the page sends the request dialog "apprequests" to the local social network (the
//       setting social.standIn.url) as the player of the launch parameter "accessToken"; the
//       callback gets its answer {"request": an id, "to": the recipients as a list} when it
//       arrives, or null when the request fails.
// Any other function is one the page does not have. Each call logs one line that names the
// function and nothing the player typed or owns.
//
// With a payment handler, "openFBPayment" goes to it instead (on the loop, after the call): it
// takes the payment and answers its status once, which the page hands to the game's callback.
class DesktopHostPage : public HostPage {
public:
    static constexpr const char* OPEN_FB_PAYMENT = "openFBPayment";
    static constexpr const char* SHOW_OFFER_WALL = "showOfferWall";
    static constexpr const char* INVITE = "invite";
    // The setting that chooses the payment's answer, "completed" when unset; another text
    // (such as "failed") lets a run try the payment that does not go through.
    static constexpr const char* PAYMENT_STATUS_SETTING = "webPage.desktop.paymentStatus";
    static constexpr const char* COMPLETED = "completed";
    // How long the page "shows" its dialog before it answers.
    static constexpr double ANSWER_SECONDS = 1.0;

    // The status of a payment taken by a handler: "completed", "failed", "canceled".
    using PaymentAnswer = std::function<void(const std::string& status)>;
    // Takes the payment of that payment product id and calls answer once, when it is done.
    using PaymentHandler = std::function<void(const std::string& productId, PaymentAnswer answer)>;

    // The payment status of the settings.
    DesktopHostPage();
    explicit DesktopHostPage(std::string paymentStatus);
    // Answers not given yet are dropped with the page.
    ~DesktopHostPage() override;

    Result<Value> call(const std::string& name, const std::vector<Value>& arguments) override;

    const std::string& paymentStatus() const { return _paymentStatus; }
    // Null: the payment answers the status of the settings again.
    void setPaymentHandler(PaymentHandler handler) { _paymentHandler = std::move(handler); }

private:
    // The game's callback named by the descriptor at that place of the arguments.
    static Result<std::string> callbackOf(const std::vector<Value>& arguments, std::size_t place);
    Result<Value> answerLater(const std::string& name, const std::vector<Value>& arguments,
                              std::size_t descriptorPlace, Value answer);
    Result<Value> payWithHandler(const std::vector<Value>& arguments);
    Result<Value> inviteThroughStandIn(const std::vector<Value>& arguments);
    void schedule(ScheduledCall call);

    std::string _paymentStatus;
    // Made at the first invitation.
    std::unique_ptr<social::SocialStandInClient> _social;
    std::vector<ScheduledCall> _answers;
    PaymentHandler _paymentHandler;
    // Lets a handler's late answer see that the page is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform::web
