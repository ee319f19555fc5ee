/*
 * Builds figure packs in memory, so that figures can be tested without any asset on disk.
 * registerPack() writes an atlas and a skeleton as XML text, parses both and registers them under
 * the name that the figures later look up. The bone list decides what can be coloured or dressed,
 * and the animation list what can be played. Packs must be registered before the figure that uses
 * them is built.
 */
#pragma once

#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace widget_test {

// Small figure packs for the animal figure: white pictures on every bone the figure colours,
// sizes or dresses, and every animation it plays, one second a play.

inline const std::vector<std::string> kBones = {
    "sBody",           "sShoulderTL", "sShoulderTR", "sShoulderBL",     "sShoulderBR",     "sHair",
    "sNeck",           "sTail",       "sIrisR",      "sIrisL",          "sFace",           "sSnout",
    "sEarR",           "sEarL",       "sFootTL",     "sFootTR",         "sFootBL",         "sFootBR",
    "sHeadAccessory",  "sItemHead",   "sItemBody",   "sNose",           "sItemBack",       "sItemFootBL",
    "sItemFootBR",     "sItemFootTL", "sItemFootTR", "sItemShoulderBL", "sItemShoulderBR", "sItemShoulderTL",
    "sItemShoulderTR", "sWhiteEyeL",  "sWhiteEyeR",  "sOther"};

// name, loop (0 for ever): every play lasts one second.
inline const std::vector<std::pair<std::string, int>> kAnimations = {
    {"wait1", 0},         {"wait2", 1},       {"wait3", 1},       {"jump", 1},    {"run", 0},
    {"agility_loose", 1}, {"agility_win", 1}, {"jump_win", 1},    {"loose", 1},   {"defense", 1},
    {"attack", 1},        {"combo", 1},       {"super_combo", 1}, {"sponsor", 1}, {"speed_win", 1}};

inline std::string animationsXml()
{
    // Each animation moves only the root, from y 0 to 4 in one second. The other bones hang from
    // the root, so they move along with it.
    std::string xml;
    for (const auto& [name, loop] : kAnimations)
        xml += "<animation name=\"" + name + "\" duration=\"1\" fadeIn=\"0.2\" loop=\"" +
               std::to_string(loop) +
               "\"><bone name=\"root\"><frame time=\"0\"/><frame time=\"1\" y=\"4\"/></bone></animation>";
    return xml;
}

// A pack: an atlas of white pictures and a skeleton whose bones each show one of them.
inline void registerPack(const std::string& name, const std::vector<std::string>& bones,
                         double shadowWidth = 0, bool animations = true)
{
    // Names are pasted into the XML as they are, so they must not hold quotes, ampersands or angle
    // brackets.
    std::string atlasXml = "<TextureAtlas imagePath=\"" + name +
                           ".png\"><SubTexture name=\"pic\" x=\"0\" "
                           "y=\"0\" width=\"16\" height=\"16\"/>";
    // The shadow lies below the 16-unit picture and is 8 high, which fills the texture's height of
    // 24. Its width may be at most 200, the texture's width. A width of 0 leaves the shadow out.
    if (shadowWidth > 0)
        atlasXml += "<SubTexture name=\"ombre\" x=\"0\" y=\"16\" width=\"" + std::to_string(shadowWidth) +
                    "\" height=\"8\"/>";
    atlasXml += "</TextureAtlas>";
    auto texture = platform::display::Texture::fromColor(200, 24, 0xFFFFFFFF);
    // A failed assertion returns from this function only: the caller goes on, with the pack not
    // registered.
    ASSERT_TRUE(texture.ok());
    auto atlas = platform::display::TextureAtlas::fromXmlText(texture.value(), atlasXml);
    ASSERT_TRUE(atlas.ok()) << atlas.error();
    bramble::GetVantelAssets::addTextureAtlas(name, atlas.value());

    std::string xml = "<skeleton><armature name=\"" + name + "\"><bone name=\"root\"/>";
    // A copy, since the shadow is added as one more bone and the caller's list must stay as it is.
    std::vector<std::string> all = bones;
    if (shadowWidth > 0)
        all.push_back("ombre");
    // Bone and slot share one name. The shadow shows its own region, all the others the same 16 by
    // 16 picture. The uncentred pivot of 3 and 5 lets a test notice when a copied picture loses
    // it.
    for (const std::string& bone : all)
        xml += "<bone name=\"" + bone + "\" parent=\"root\"/><slot name=\"" + bone + "\" bone=\"" + bone +
               "\"><display image=\"" + (bone == "ombre" ? "ombre" : "pic") +
               "\" pivotX=\"3\" pivotY=\"5\"/></slot>";
    // Packs that only lend pictures, such as the items, do without animations.
    if (animations)
        xml += animationsXml();
    xml += "</armature></skeleton>";
    auto document = platform::xml::XmlDocument::parse(xml);
    ASSERT_TRUE(document.ok()) << document.error();
    // The skeleton goes under the atlas name plus a suffix, for example "lamb_farmer" and
    // "lamb_farmer_skeleton". A figure needs both.
    bramble::GetVantelAssets::addXML(name + "_skeleton", document.value());
}

} // namespace widget_test
