#include "platform/skeleton/SkeletonData.hpp"

#include "SkeletonTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

using platform::skeleton::SkeletonData;
using skeleton_test::Warnings;

namespace {

std::string armature(const std::string& body)
{
    return "<skeleton><armature name=\"a\">" + body + "</armature></skeleton>";
}

std::string repeat(const std::string& item, std::size_t n)
{
    std::string out;
    out.reserve(item.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        out += item;
    return out;
}

std::string numberedBones(std::size_t n)
{
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += "<bone name=\"b" + std::to_string(i) + "\"/>";
    return out;
}

} // namespace

TEST(SkeletonData, ReadsTheFixtureFigure)
{
    Warnings warnings;
    auto data = skeleton_test::loadSkeleton("skeleton.xml");
    ASSERT_TRUE(data);
    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_EQ(data->name(), "lamb_test");

    // Parents first, whatever the file's order.
    ASSERT_EQ(data->bones().size(), 4u);
    const char* names[] = {"root", "body", "head", "tail"};
    const int parents[] = {-1, 0, 1, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(data->bones()[i].name, names[i]);
        EXPECT_EQ(data->bones()[i].parent, parents[i]);
    }
    const auto& head = data->bones()[2];
    EXPECT_DOUBLE_EQ(head.length, 20);
    EXPECT_DOUBLE_EQ(head.rest.x, 60);
    EXPECT_NEAR(head.rest.rotation, std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(data->bones()[3].rest.scaleX, 2);
    EXPECT_DOUBLE_EQ(data->bones()[3].rest.scaleY, 1);

    // Draw order by z.
    ASSERT_EQ(data->slots().size(), 2u);
    EXPECT_EQ(data->slots()[0].name, "sBody");
    EXPECT_EQ(data->slots()[0].bone, 1);
    EXPECT_EQ(data->slots()[1].name, "sHead");
    ASSERT_EQ(data->slots()[1].displays.size(), 2u);
    EXPECT_EQ(data->slots()[1].displays[1].image, "head_blink");
    EXPECT_DOUBLE_EQ(data->slots()[1].displays[1].pivotX, 10);
    EXPECT_EQ(data->slotIndex("sHead"), 1);
    EXPECT_EQ(data->boneIndex("tail"), 3);
    EXPECT_EQ(data->boneIndex("ghost"), -1);
    ASSERT_NE(data->findDisplay("body"), nullptr);
    EXPECT_DOUBLE_EQ(data->findDisplay("body")->pivotY, 20);

    ASSERT_EQ(data->animations().size(), 2u);
    const auto* walk = data->getAnimation("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_DOUBLE_EQ(walk->duration, 1);
    EXPECT_EQ(walk->loopCount, 2);
    EXPECT_DOUBLE_EQ(walk->fadeIn, 0.5);
    ASSERT_EQ(walk->bones.size(), 2u);
    EXPECT_EQ(walk->bones[0].frames.size(), 3u);
    EXPECT_EQ(walk->bones[0].frames[1].ease, &platform::display::Transitions::easeIn);
    EXPECT_EQ(walk->bones[0].frames[0].ease, nullptr);
    EXPECT_DOUBLE_EQ(walk->bones[1].frames[1].offset.rotation, std::numbers::pi / 2);
    ASSERT_EQ(walk->slots.size(), 1u);
    EXPECT_EQ(walk->slots[0].frames[1].display, 1);
    const auto* idle = data->getAnimation("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->loopCount, 0);
    EXPECT_DOUBLE_EQ(idle->fadeIn, 0);
    EXPECT_EQ(idle->slots[0].frames[1].display, -1);
}

TEST(SkeletonData, FaultyItemsAreWarnedAboutAndSkipped)
{
    struct Case {
        const char* what;
        std::string xml;
        std::vector<const char*> warnings;
        std::function<void(const SkeletonData&)> check;
    };
    const std::vector<Case> cases = {
        {"a bone without a name",
         armature(R"(<bone x="1"/><bone name="b"/>)"),
         {"without a name"},
         [](const SkeletonData& d) { EXPECT_EQ(d.bones().size(), 1u); }},
        {"a bone listed twice",
         armature(R"(<bone name="b" x="1"/><bone name="b" x="2"/>)"),
         {"listed twice"},
         [](const SkeletonData& d) {
             ASSERT_EQ(d.bones().size(), 1u);
             EXPECT_DOUBLE_EQ(d.bones()[0].rest.x, 1);
         }},
        {"numbers that are not",
         armature(R"(<bone name="b" x="abc" y="1e999" rotation="" scaleX="0x2" scaleY="-"/>)"),
         {"x is not a number", "y is not a number", "scaleY is not a number"},
         [](const SkeletonData& d) {
             const auto& rest = d.bones()[0].rest;
             EXPECT_EQ(rest.x, 0);
             EXPECT_EQ(rest.y, 0);
             EXPECT_EQ(rest.rotation, 0);
             EXPECT_EQ(rest.scaleX, 2);
             EXPECT_EQ(rest.scaleY, 1);
         }},
        {"a missing parent takes its children along",
         armature(R"(<bone name="a" parent="ghost"/><bone name="b" parent="a"/><bone name="c"/>)"),
         {"its parent 'ghost' does not exist", "bone 'b' is skipped with its parent"},
         [](const SkeletonData& d) {
             ASSERT_EQ(d.bones().size(), 1u);
             EXPECT_EQ(d.bones()[0].name, "c");
         }},
        {"a parent cycle",
         armature(R"(<bone name="a" parent="b"/><bone name="b" parent="a"/><bone name="c" parent="a"/>)"
                  R"(<bone name="d"/><bone name="e" parent="d"/>)"),
         {"own ancestor", "bone 'c' is skipped with its parent"},
         [](const SkeletonData& d) {
             ASSERT_EQ(d.bones().size(), 2u);
             EXPECT_EQ(d.bones()[0].name, "d");
             EXPECT_EQ(d.bones()[1].parent, 0);
         }},
        {"a bone that is its own parent",
         armature(R"(<bone name="a" parent="a"/>)"),
         {"own ancestor"},
         [](const SkeletonData& d) { EXPECT_TRUE(d.bones().empty()); }},
        {"a slot on a missing bone",
         armature(R"(<bone name="b"/><slot name="s" bone="ghost"/>)"),
         {"its bone 'ghost' does not exist"},
         [](const SkeletonData& d) { EXPECT_TRUE(d.slots().empty()); }},
        {"a second slot on one bone",
         armature(R"(<bone name="b"/><slot name="s1" bone="b"/><slot name="s2" bone="b"/>)"),
         {"already has a slot"},
         [](const SkeletonData& d) {
             ASSERT_EQ(d.slots().size(), 1u);
             EXPECT_EQ(d.slots()[0].name, "s1");
         }},
        {"a slot listed twice",
         armature(R"(<bone name="b"/><bone name="c"/><slot name="s" bone="b"/><slot name="s" bone="c"/>)"),
         {"slot 's' is listed twice"},
         [](const SkeletonData& d) { EXPECT_EQ(d.slots().size(), 1u); }},
        {"a picture index out of range, a picture without an image",
         armature(R"(<bone name="b"/><slot bone="b" displayIndex="3" z="1.5"><display/></slot>)"),
         {"displayIndex is not a whole number", "z is not a whole number", "without an image"},
         [](const SkeletonData& d) {
             ASSERT_EQ(d.slots().size(), 1u);
             EXPECT_EQ(d.slots()[0].name, "b");
             EXPECT_EQ(d.slots()[0].displayIndex, 0);
             EXPECT_EQ(d.slots()[0].z, 0);
         }},
        {"a slot without pictures shows none",
         armature(R"(<bone name="b"/><slot bone="b"/>)"),
         {},
         [](const SkeletonData& d) { EXPECT_EQ(d.slots()[0].displayIndex, -1); }},
        {"faulty animations",
         armature(R"(<bone name="b"/><animation loop="2"/>)"
                  R"(<animation name="a" loop="1.5" fadeIn="-1" duration="x">)"
                  R"(<bone name="b"><frame x="1"/><frame time="-1"/><frame time="2" x="3"/>)"
                  R"(<frame time="1" ease="wobble"/></bone>)"
                  R"(<bone name="b"><frame time="0"/></bone>)"
                  R"(<slot name="s"><frame time="0" display="many"/><frame time="0.5"/></slot>)"
                  R"(</animation><animation name="a"/>)"),
         {"animation without a name", "loop is not a whole number", "fadeIn is negative",
          "duration is not a number", "without a valid time", "easing 'wobble' does not exist",
          "already animated", "display is not a whole number", "without a display",
          "animation 'a' is listed twice"},
         [](const SkeletonData& d) {
             ASSERT_EQ(d.animations().size(), 1u);
             const auto& a = d.animations()[0];
             EXPECT_EQ(a.loopCount, 1);
             EXPECT_EQ(a.fadeIn, 0);
             // Taken from the last key frame.
             EXPECT_EQ(a.duration, 2);
             ASSERT_EQ(a.bones.size(), 1u);
             ASSERT_EQ(a.bones[0].frames.size(), 2u);
             EXPECT_EQ(a.bones[0].frames[0].time, 1);
             EXPECT_EQ(a.bones[0].frames[0].ease, nullptr);
             EXPECT_EQ(a.bones[0].frames[1].offset.x, 3);
             EXPECT_TRUE(a.slots.empty());
         }},
        {"key frames after the duration",
         armature(R"(<animation name="a" duration="1"><bone name="b"><frame time="0.5"/><frame time="1.5"/>)"
                  R"(</bone><bone name="c"><frame time="3"/></bone></animation>)"),
         {"after its duration", "no key frame left"},
         [](const SkeletonData& d) {
             const auto& a = d.animations()[0];
             ASSERT_EQ(a.bones.size(), 1u);
             EXPECT_EQ(a.bones[0].frames.size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Warnings warnings;
        auto parsed = SkeletonData::parse(c.xml);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        for (const char* w : c.warnings)
            EXPECT_TRUE(warnings.contains(w)) << w;
        if (c.warnings.empty()) {
            EXPECT_TRUE(warnings.lines.empty());
        }
        c.check(*parsed.value());
    }
}

TEST(SkeletonData, DocumentsThatAreNoSkeletonOrTooLargeFail)
{
    const std::string manyFrames =
        armature("<animation name=\"a\"><bone name=\"b\">" +
                 repeat("<frame time=\"0\"/>", SkeletonData::kMaxKeyFrames + 1) + "</bone></animation>");
    struct Case {
        const char* what;
        std::string xml;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"not XML", "<skeleton><armature", "Skeleton:"},
        {"another root", "<TextureAtlas/>", "root is not a skeleton"},
        {"no armature", "<skeleton/>", "found 0"},
        {"two armatures", "<skeleton><armature name=\"a\"/><armature name=\"b\"/></skeleton>", "found 2"},
        {"a nameless armature", "<skeleton><armature/></skeleton>", "has no name"},
        {"too many bones", armature(numberedBones(SkeletonData::kMaxBones + 1)), "bones, more than"},
        {"too many slots",
         armature("<bone name=\"b\"/>" + repeat("<slot bone=\"b\"/>", SkeletonData::kMaxSlots + 1)),
         "slots, more than"},
        {"too many pictures",
         armature("<bone name=\"b\"/><slot bone=\"b\">" +
                  repeat("<display image=\"i\"/>", SkeletonData::kMaxDisplaysPerSlot + 1) + "</slot>"),
         "pictures, more than"},
        {"too many animations", armature(repeat("<animation name=\"a\"/>", SkeletonData::kMaxAnimations + 1)),
         "animations, more than"},
        {"too many key frames", manyFrames, "key frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Warnings warnings;
        auto parsed = SkeletonData::parse(c.xml);
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(c.error), std::string::npos) << parsed.error();
    }
}

TEST(SkeletonData, ABrokenFileLogsAFewLinesOnly)
{
    Warnings warnings;
    auto parsed = SkeletonData::parse(armature(repeat("<bone/>", 100)));
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(warnings.lines.size(), 31u);
    EXPECT_NE(warnings.lines.back().find("70 more"), std::string::npos);
}
