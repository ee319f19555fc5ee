/*
 * Holds the start-up globals' reset, the two ticket values and the page addresses. The address
 * getters and FTU_FOCUS_WAIT keep no copy: each call reads the setting again, and a missing key
 * warns each time. The ticket values live in SecureVariable holders, and their getters turn 0 or
 * less into a default.
 */
#include "config/ConfigApplication.hpp"

#include "config/ConfigSettings.hpp"
#include "fw/tools/security/SecureVariable.hpp"

namespace bramble {

namespace {

constexpr int kDefaultTicketPrice = 10;
constexpr int kDefaultTicketTime = 600;

// Function-local, so the masks are drawn on first use rather than during static start-up.
SecureVariable& ticketPrice()
{
    static SecureVariable holder;
    return holder;
}

SecureVariable& ticketTime()
{
    static SecureVariable holder;
    return holder;
}

} // namespace

double ConfigApplication::FTU_FOCUS_WAIT()
{
    return ConfigSettings::readSeconds("tutorial.focusWaitSeconds", 3);
}

std::string ConfigApplication::URL_PAGE_MICROBLOG()
{
    return ConfigSettings::read("page.microblog.url");
}

std::string ConfigApplication::URL_STORE_WEB()
{
    return ConfigSettings::read("store.web.url");
}

std::string ConfigApplication::URL_STORE_IOS()
{
    return ConfigSettings::read("store.ios.reviewUrl");
}

std::string ConfigApplication::URL_STORE_IOS_NEW()
{
    return ConfigSettings::read("store.ios.url");
}

std::string ConfigApplication::URL_STORE_ANDROID()
{
    return ConfigSettings::read("store.android.url");
}

int ConfigApplication::TICKET_PRICE()
{
    const int held = ticketPrice().get();
    // A held 25 is returned as 25, while 0 or -5 gives 10, so callers never see a free or negative
    // price.
    return held <= 0 ? kDefaultTicketPrice : held;
}

void ConfigApplication::setTICKET_PRICE(int value)
{
    ticketPrice().set(value);
}

int ConfigApplication::TICKET_TIME()
{
    const int held = ticketTime().get();
    return held <= 0 ? kDefaultTicketTime : held;
}

void ConfigApplication::setTICKET_TIME(int value)
{
    ticketTime().set(value);
}

void ConfigApplication::reset()
{
    // Configuration blocks filled for another environment refill at their next read; those already
    // filled for this one keep their values until their own reset.
    ENVIRONMENT = EnvironmentTypes::PROD;
    PLATFORM_WEB = false;
    LOADING_FINISH = false;
    STAGE_WIDTH = -1;
    STAGE_HEIGHT = -1;
    STAGE_WIDTH_HALF = -1;
    STAGE_HEIGHT_HALF = -1;
    // Zero is the "not set" value here: the getters answer 10 and 600 again.
    ticketPrice().set(0);
    ticketTime().set(0);
}

} // namespace bramble
