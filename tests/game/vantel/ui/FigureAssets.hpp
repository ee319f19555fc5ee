#pragma once

#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/SkeletonData.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// The small figure of tests/fixtures/kestrix: the atlas "figure" (red body, green head, blue
// tail, and a yellow "hat" no slot shows) with its skeleton, and the animation set
// "figure_moves".
namespace figure_assets {

inline std::string readFile(const std::string& name)
{
    std::ifstream in(testing_support::fixturesDir() / "kestrix" / name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline platform::xml::XmlDocument readXml(const std::string& name)
{
    auto parsed = platform::xml::XmlDocument::parse(readFile(name));
    EXPECT_TRUE(parsed.ok()) << name << ": " << parsed.error();
    return parsed.ok() ? parsed.value() : platform::xml::XmlDocument::parse("<empty/>").value();
}

inline platform::Bytes pngBytes()
{
    const std::string text = readFile("figure.png");
    return platform::Bytes(text.begin(), text.end());
}

inline std::shared_ptr<const platform::skeleton::SkeletonData> figureSkeleton()
{
    auto parsed = platform::skeleton::SkeletonData::parse(readFile("figure_skeleton.xml"));
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.ok() ? parsed.value() : nullptr;
}

// As the start-up loaders leave a pack: the layout and the texture bytes under "figure", the
// skeletons under their names + "_skeleton". The atlas itself is made on request.
inline void holdFigure()
{
    bramble::GetVantelAssets::addXML("figure", readXml("figure.xml"));
    bramble::GetVantelAssets::addATF("figure", pngBytes());
    bramble::GetVantelAssets::addXML("figure_skeleton", readXml("figure_skeleton.xml"));
    bramble::GetVantelAssets::addXML("figure_moves_skeleton", readXml("figure_moves_skeleton.xml"));
}

// The atlas made at once and registered.
inline std::shared_ptr<platform::display::TextureAtlas> registerFigureAtlas()
{
    auto texture = platform::display::Texture::fromPngBytes(pngBytes(), 1);
    EXPECT_TRUE(texture.ok()) << texture.error();
    if (!texture.ok())
        return nullptr;
    auto atlas = platform::display::TextureAtlas::fromXml(texture.value(), readXml("figure.xml"));
    EXPECT_TRUE(atlas.ok()) << atlas.error();
    if (!atlas.ok())
        return nullptr;
    bramble::GetVantelAssets::addTextureAtlas("figure", atlas.value());
    return atlas.value();
}

} // namespace figure_assets
