#pragma once

#include "platform/web/DesktopHostPage.hpp"

#include <memory>

namespace platform::mvc {
class Injector;
}

namespace bramble {

class ModelCloud;
class ModelPacks;

// The payment of the desktop's --web run, taken in the page's place: the game's own dialog,
// marked as a test payment, names the product and its price. Pay has the cloud service confirm
// it on the open session and answers "completed" (the credits come with the next pull), or
// "failed" when the service refuses or cannot be reached; Cancel answers "canceled". No money
// moves anywhere.
class TestPayment {
public:
    static constexpr const char* COMPLETED = "completed";
    static constexpr const char* FAILED = "failed";
    static constexpr const char* CANCELED = "canceled";

    TestPayment() = delete;

    // Hands this run's page a handler over the context's cloud and packs when the page is the
    // desktop's own; any other page, or none, is left alone.
    static void install(platform::mvc::Injector& injector);
    // The models may go before the page: a payment then fails.
    static platform::web::DesktopHostPage::PaymentHandler handler(std::weak_ptr<ModelCloud> cloud,
                                                                  std::weak_ptr<ModelPacks> packs);
};

} // namespace bramble
