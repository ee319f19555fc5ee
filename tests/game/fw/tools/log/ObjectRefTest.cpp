/*
 * Checks how ObjectRef turns a pointer into a readable class name. The first test feeds demangled
 * names straight to the static conversion. The second builds references from real objects and
 * compares their qualified names, which come from the dynamic type and, for packaged classes, from
 * packageName(). The last covers the stored address and the empty reference.
 */
#include "fw/tools/log/ObjectRef.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::things {

struct Plain {
    int x = 0;
};

class Base {
public:
    // The virtual destructor makes Base polymorphic. Without it a Base pointer to a Derived could
    // not reveal the Derived type at run time.
    virtual ~Base() = default;
};

class Derived : public Base {};

// A packaged class, a subclass in the same package, one in another package, and a template.
class Packaged : public bramble::IPackaged {
public:
    std::string_view packageName() const override { return "orvix.events"; }
};

class SamePackage : public Packaged {};

class OtherPackage : public Packaged {
public:
    std::string_view packageName() const override { return "controllers.events"; }
};

class RootPackage : public Packaged {
public:
    std::string_view packageName() const override { return ""; }
};

template <class T> class Box : public Packaged {
};

} // namespace game::things

using bramble::ObjectRef;
namespace things = game::things;

TEST(ObjectRefTest, RuntimeFormPutsPointsBetweenPackagesAndColonsBeforeTheClass)
{
    struct Row {
        const char* demangled;
        const char* runtime;
    };
    // Only the separators before the last one outside the template arguments become points. In
    // a::b::Box<c::d::E, int> the first becomes a point, the one before Box stays, and the text
    // inside the angle brackets is unchanged.
    for (const Row& r : {
             Row{"int", "int"},
             Row{"bramble::EventBasic", "bramble::EventBasic"},
             Row{"platform::storage::Files", "platform.storage::Files"},
             Row{"a::b::Box<c::d::E, int>", "a.b::Box<c::d::E, int>"},
             Row{"(anonymous namespace)::Local", "(anonymous namespace)::Local"},
         })
        EXPECT_EQ(ObjectRef::runtimeForm(r.demangled), r.runtime) << r.demangled;
}

TEST(ObjectRefTest, ClassNameOfTheObjectsDynamicType)
{
    things::Plain plain;
    things::Derived derived;
    const things::Base* asBase = &derived;
    things::SamePackage same;
    things::OtherPackage other;
    things::RootPackage root;
    things::Box<std::string> box;
    const things::Packaged* otherAsBase = &other;
    struct Row {
        ObjectRef ref;
        const char* name;
    };
    // SamePackage inherits its packageName(), so it shares the prefix of Packaged, while its own
    // class name is still found. Box<std::string> is expected without its template argument.
    const Row rows[] = {
        {nullptr, "null"},
        {&plain, "game.things::Plain"},
        {asBase, "game.things::Derived"},
        {&same, "orvix.events::SamePackage"},
        {otherAsBase, "controllers.events::OtherPackage"},
        {&root, "RootPackage"},
        {&box, "orvix.events::Box"},
        {std::make_shared<things::Plain>(), "game.things::Plain"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.ref.qualifiedClassName(), r.name);
}

TEST(ObjectRefTest, KeepsTheAddress)
{
    things::Plain plain;
    ObjectRef ref(&plain);
    EXPECT_EQ(ref.address(), &plain);
    EXPECT_FALSE(ref.isNull());
    // A default-built reference counts as null and has no type to report.
    EXPECT_TRUE(ObjectRef().isNull());
    EXPECT_EQ(ObjectRef().type(), nullptr);
}
