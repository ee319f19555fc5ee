/*
 * Counts how often a lazily filled holder runs its fill function while the environment changes
 * under it. The fill function writes the count into the held value itself, so a refill of the same
 * object shows as a rising count, while a reset shows as a count that starts again at one.
 */
#include "config/ConfigValues.hpp"

#include "game/config/ConfigFixture.hpp"

namespace {

using bramble::ConfigApplication;
using bramble::EnvironmentTypes;

struct Counted {
    int fills = 0;
    std::string filledIn;
};

void fillCounted(Counted& v)
{
    ++v.fills;
    v.filledIn = ConfigApplication::ENVIRONMENT;
}

using Held = bramble::ConfigValues<Counted, fillCounted>;

class ConfigValuesTest : public testing_support::ConfigFixture {
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        Held::reset();
    }
};

TEST_F(ConfigValuesTest, FilledOnceAnEnvironmentAndAgainAfterAReset)
{
    struct Step {
        const char* environment; // null: reset instead
        int fills;
        const char* filledIn;
    };
    // Rows build on each other: the switch to DEV refills (1 to 2), and the null row leaves PROD
    // in place.
    const std::vector<Step> steps = {
        {EnvironmentTypes::PROD, 1, EnvironmentTypes::PROD},
        {EnvironmentTypes::PROD, 1, EnvironmentTypes::PROD},
        {EnvironmentTypes::DEV, 2, EnvironmentTypes::DEV},
        {EnvironmentTypes::DEV, 2, EnvironmentTypes::DEV},
        {EnvironmentTypes::PROD, 3, EnvironmentTypes::PROD},
        {nullptr, 1, EnvironmentTypes::PROD},
        {EnvironmentTypes::PROD, 1, EnvironmentTypes::PROD},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].environment)
            ConfigApplication::ENVIRONMENT = steps[i].environment;
        else
            Held::reset();
        // The second get() must not fill again, or the next row's count would be off.
        EXPECT_EQ(Held::get().fills, steps[i].fills);
        EXPECT_EQ(Held::get().filledIn, steps[i].filledIn);
    }
}

} // namespace
