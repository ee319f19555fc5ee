/*
 * Tests the rules an injector can hold for a type: a singleton built on first request, a contract
 * bound to an implementation, a factory, or a ready value. A request finds the rule, builds the
 * object if there is none yet, runs its inject() hook, which may request further types in turn,
 * and gives the same object to later callers. The last tests cover replaced and removed rules and
 * the mistakes that end in std::logic_error.
 */
#include "platform/mvc/Injector.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

using platform::mvc::Injector;

namespace {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual std::string kind() const = 0;
};

class RealStorage : public IStorage {
public:
    RealStorage() { ++made; }
    std::string kind() const override { return "real"; }
    // Counts constructions for the whole program run, so a test that reads it sets it to 0 first.
    static inline int made = 0;
};

class FakeStorage : public IStorage {
public:
    std::string kind() const override { return "fake"; }
};

// A model that declares its dependencies in an inject() hook, as the table models do.
class Levels {};

class User {
public:
    // Runs in the middle of a request for User, and its own requests may build the storage and the
    // levels on the way. Both need a rule by then, but the order in which the three are mapped
    // does not matter.
    void inject(Injector& injector)
    {
        ++injections;
        storage = injector.getInstance<IStorage>();
        levels = injector.getInstance<Levels>();
    }
    int injections = 0;
    std::shared_ptr<IStorage> storage;
    std::shared_ptr<Levels> levels;
};

// Two singletons that ask for each other.
class Hen;
class Egg {
public:
    // Defined after Hen, which is still an incomplete type here.
    void inject(Injector& injector);
};
class Hen {
public:
    void inject(Injector& injector) { injector.getInstance<Egg>(); }
};
void Egg::inject(Injector& injector)
{
    injector.getInstance<Hen>();
}

TEST(MvcInjector, SingletonIsMadeOnFirstRequestAndSharedAfterwards)
{
    Injector injector;
    RealStorage::made = 0;
    injector.mapSingleton<RealStorage>();
    EXPECT_TRUE(injector.hasMapping<RealStorage>());
    // A mapping is only a rule; an instance exists once something has asked for it. The
    // constructor count of 0 confirms that mapping built nothing.
    EXPECT_FALSE(injector.hasInstance<RealStorage>());
    EXPECT_EQ(RealStorage::made, 0);

    auto first = injector.getInstance<RealStorage>();
    auto second = injector.getInstance<RealStorage>();
    EXPECT_EQ(RealStorage::made, 1);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(injector.hasInstance<RealStorage>());
}

TEST(MvcInjector, ContractGetsTheOneImplementationChosenWhenMapping)
{
    struct Row {
        bool web;
        std::string kind;
    };
    // User is the same in both rows and only the mapping differs: with web true its storage
    // reports "fake", with web false "real".
    for (const Row& row : std::vector<Row>{{true, "fake"}, {false, "real"}}) {
        SCOPED_TRACE(row.kind);
        Injector injector;
        if (row.web)
            injector.mapSingletonOf<IStorage, FakeStorage>();
        else
            injector.mapSingletonOf<IStorage, RealStorage>();
        injector.mapSingleton<Levels>();
        injector.mapSingleton<User>();

        auto user = injector.getInstance<User>();
        ASSERT_TRUE(user->storage);
        EXPECT_EQ(user->storage->kind(), row.kind);
        // Every injection of the contract yields the same object.
        EXPECT_EQ(user->storage, injector.getInstance<IStorage>());
        // The rule is filed under the contract alone, so the implementation class cannot be
        // requested by its own name.
        EXPECT_FALSE(injector.hasMapping<FakeStorage>());
    }
}

TEST(MvcInjector, InjectHookRunsOnceBeforeTheInstanceIsHandedOut)
{
    Injector injector;
    injector.mapSingletonOf<IStorage, FakeStorage>();
    injector.mapSingleton<Levels>();
    injector.mapSingleton<User>();

    auto user = injector.getInstance<User>();
    EXPECT_EQ(user->injections, 1);
    EXPECT_EQ(user->levels, injector.getInstance<Levels>());
    injector.getInstance<User>();
    EXPECT_EQ(user->injections, 1);
}

TEST(MvcInjector, FactoryPassesConstructorArgumentsAndStillInjects)
{
    struct Named {
        explicit Named(std::string name) : name(std::move(name)) {}
        void inject(Injector& injector) { storage = injector.getInstance<IStorage>(); }
        std::string name;
        std::shared_ptr<IStorage> storage;
    };
    Injector injector;
    injector.mapSingletonOf<IStorage, FakeStorage>();
    int calls = 0;
    // Named has no default constructor, so the factory supplies the argument. It leaves storage
    // empty; the hook, run on what the factory returns, fills it in.
    injector.mapSingleton<Named>([&calls](Injector&) {
        ++calls;
        return std::make_shared<Named>("cloud");
    });

    auto named = injector.getInstance<Named>();
    injector.getInstance<Named>();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(named->name, "cloud");
    EXPECT_EQ(named->storage->kind(), "fake");
}

TEST(MvcInjector, ValueIsGivenAsItIs)
{
    Injector injector;
    auto levels = std::make_shared<Levels>();
    injector.mapValue(levels);
    // A value counts as an instance from the moment it is mapped, before any request.
    EXPECT_TRUE(injector.hasInstance<Levels>());
    EXPECT_EQ(injector.getInstance<Levels>(), levels);
}

TEST(MvcInjector, MappingAgainReplacesTheRuleAndUnmapForgetsIt)
{
    Injector injector;
    injector.mapSingletonOf<IStorage, RealStorage>();
    auto real = injector.getInstance<IStorage>();
    // An instance was already built under the old rule. It must go with that rule, or the next
    // request would still answer "real".
    injector.mapSingletonOf<IStorage, FakeStorage>();
    EXPECT_EQ(injector.getInstance<IStorage>()->kind(), "fake");

    injector.unmap<IStorage>();
    EXPECT_FALSE(injector.hasMapping<IStorage>());
    EXPECT_THROW(injector.getInstance<IStorage>(), std::logic_error);
    // What was handed out stays valid.
    EXPECT_EQ(real->kind(), "real");
}

TEST(MvcInjector, ProgrammingErrorsAreReported)
{
    Injector injector;
    EXPECT_THROW(injector.getInstance<Levels>(), std::logic_error);

    // A factory that returns null is treated as an error, so a caller gets an exception and never
    // an empty pointer.
    injector.mapSingleton<Levels>([](Injector&) { return std::shared_ptr<Levels>(); });
    EXPECT_THROW(injector.getInstance<Levels>(), std::logic_error);

    injector.mapSingleton<Hen>();
    injector.mapSingleton<Egg>();
    // Hen's hook asks for Egg, whose hook asks for Hen while Hen is still being built. The
    // injector has to notice this, as the two hooks would otherwise call each other without end.
    EXPECT_THROW(injector.getInstance<Hen>(), std::logic_error);
    // The failed attempt leaves nothing half made behind.
    EXPECT_FALSE(injector.hasInstance<Hen>());
    // Enters the same loop from the other side. Had the failed attempt kept an Egg, this request
    // would return it and not throw.
    EXPECT_THROW(injector.getInstance<Egg>(), std::logic_error);
}

TEST(MvcInjector, ListsTheTypesItHasRulesFor)
{
    Injector injector;
    EXPECT_TRUE(injector.mappedTypes().empty());
    injector.mapSingletonOf<IStorage, RealStorage>();
    injector.mapValue(std::make_shared<Levels>());
    auto types = injector.mappedTypes();
    // The order of std::type_index values is up to the implementation, so both lists are sorted
    // before they are compared. IStorage is expected and RealStorage is not, since rules go by the
    // requested type.
    std::sort(types.begin(), types.end());
    std::vector<std::type_index> expected = {typeid(IStorage), typeid(Levels)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(types, expected);
}

} // namespace
