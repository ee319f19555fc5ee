/*
 * Checks a requested look against the model's current animal before anything is changed. takeLook
 * collects a refusal text, and an empty text means the look is accepted.
 */
#include "controllers/commands/animal/CmdCustoBase.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/CustoLook.hpp"
#include "models/ModelAnimals.hpp"
#include "models/vos/VOAnimal.hpp"

#include <string>

namespace bramble {

CmdCustoBase::Look CmdCustoBase::takeLook(const char* command)
{
    auto request = event<EventAnimal>();
    std::shared_ptr<VOAnimal> asked = request ? request->animal() : nullptr;
    const auto& current = injector().getInstance<ModelAnimals>()->animal();
    std::string refused;
    // The order matters: each test relies on the pointers checked before it, and refusal
    // dereferences both animals.
    if (!asked)
        refused = "no animal in the request";
    else if (!current || asked->id() != current->id())
        refused = "the animal " + std::to_string(asked->id()) + " is not the current one";
    else if (!current->purchased())
        refused = "the animal " + std::to_string(asked->id()) + " is not owned";
    else
        refused = CustoLook::refusal(*current, *asked);
    if (!refused.empty()) {
        Log::w(std::string("Warning : ") + command + " -> refused " + refused + "; nothing changes", this);
        // Both members stay null here, so callers must test them before use.
        return {};
    }
    return {current, CustoLook::applied(*current, *asked)};
}

} // namespace bramble
