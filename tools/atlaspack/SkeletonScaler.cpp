/*
 * Multiplies the lengths and positions in a skeleton document by one factor and returns the
 * document as text. scale parses the XML, visits the bones, displays and key frames of each
 * armature, and hands each element to scaleAttributes with the names that hold distances. That
 * reads the old value strictly, and number formats the new one. The first bad value ends the work
 * with an error, and the half-changed document is dropped.
 */
#include "SkeletonScaler.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <sstream>

namespace atlaspack {

namespace {

// Formats with to_chars, which writes a point whatever the locale. 2.5 goes from "2.5000" to
// "2.5", 3 from "3.0000" through "3." to "3", and -0.00001 from "-0.0000" to "-0" and then "0".
std::string number(double value)
{
    char buffer[32];
    // Four decimals are finer than any pixel; trailing zeros go.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // Zeros are trimmed only behind a point, so the zeros of a whole number such as 100 stay.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

platform::Status scaleAttributes(pugi::xml_node node, std::initializer_list<const char*> names, double factor)
{
    for (const char* name : names) {
        pugi::xml_attribute attribute = node.attribute(name);
        // An absent attribute stays absent; none is added to the element.
        if (!attribute)
            continue;
        const std::string text = attribute.value();
        double value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed, so "12px" and an empty value are refused. from_chars
        // also accepts "inf" and "nan", hence the check for a finite value.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            return platform::Status::failure(std::string("<") + node.name() + "> " + name + "=\"" + text +
                                             "\" is not a number");
        attribute.set_value(number(value * factor).c_str());
    }
    return {};
}

} // namespace

platform::Result<std::string> SkeletonScaler::scale(std::string_view skeletonXml, double factor)
{
    using R = platform::Result<std::string>;
    pugi::xml_document document;
    // The default flags drop the declaration and comments; the two added ones keep them for the
    // saved text.
    pugi::xml_parse_result parsed =
        document.load_buffer(skeletonXml.data(), skeletonXml.size(),
                             pugi::parse_default | pugi::parse_declaration | pugi::parse_comments);
    if (!parsed)
        return R::failure(std::string("not XML: ") + parsed.description() + " at byte " +
                          std::to_string(parsed.offset));
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "skeleton")
        return R::failure("the root element is not <skeleton>");

    for (pugi::xml_node armature : root.children("armature")) {
        for (pugi::xml_node bone : armature.children("bone"))
            if (auto scaled = scaleAttributes(bone, {"x", "y", "length"}, factor); !scaled)
                return R::failure(scaled.error());
        for (pugi::xml_node slot : armature.children("slot"))
            for (pugi::xml_node display : slot.children("display"))
                if (auto scaled = scaleAttributes(display, {"pivotX", "pivotY"}, factor); !scaled)
                    return R::failure(scaled.error());
        // A bone below an animation is a timeline of frames, unlike the bones directly below the
        // armature, so only its frames are scaled.
        for (pugi::xml_node animation : armature.children("animation"))
            for (pugi::xml_node timeline : animation.children("bone"))
                for (pugi::xml_node frame : timeline.children("frame"))
                    if (auto scaled = scaleAttributes(frame, {"x", "y"}, factor); !scaled)
                        return R::failure(scaled.error());
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace atlaspack
