#pragma once

#include "platform/core/Scheduler.hpp"
#include "platform/web/HostPage.hpp"

#include <string>
#include <vector>

namespace platform::web {

// The page of the desktop's --web run: it answers the game's three page functions as the real
// page would, later, on the loop (never inside the call), by calling the callback that the
// call's descriptor {"id", "function"} names:
//   "openFBPayment"(product id, "", descriptor): the callback gets {"status": paymentStatus};
//   "showOfferWall"(descriptor, social id, ticket flag): the callback gets one offer record;
//   "invite"(to, title, message, object type, base address, descriptor, object id, action type):
//       the callback gets {"request": an id, "to": the recipients of "to" as a list}.
// Any other function is one the page does not have. Each call logs one line that names the
// function and nothing the player typed or owns.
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

    // The payment status of the settings.
    DesktopHostPage();
    explicit DesktopHostPage(std::string paymentStatus);
    // Answers not given yet are dropped with the page.
    ~DesktopHostPage() override;

    Result<Value> call(const std::string& name, const std::vector<Value>& arguments) override;

    const std::string& paymentStatus() const { return _paymentStatus; }

private:
    // The game's callback named by the descriptor at that place of the arguments.
    static Result<std::string> callbackOf(const std::vector<Value>& arguments, std::size_t place);
    Result<Value> answerLater(const std::string& name, const std::vector<Value>& arguments,
                              std::size_t descriptorPlace, Value answer);

    std::string _paymentStatus;
    unsigned _invitations = 0;
    std::vector<ScheduledCall> _answers;
};

} // namespace platform::web
