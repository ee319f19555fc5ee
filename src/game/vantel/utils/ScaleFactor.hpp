#pragma once

#include <string>

namespace platform::display {
class Stage;
}

namespace bramble {

// Which texture set the device gets ("SD", "HD", "XHD", by the GPU stage's width), by how much
// that set's textures are scaled on the stage, and how the set's reference size relates to the
// 1920 x 1280 design frame.
//
// Every call takes the GPU stage; null means the stage of the running GPU layer. A call with
// no stage at all, or a stage without a size, is a programming error and throws.
//
// The scale factor and the font scale factor are fixed by their first call for the whole run;
// the texture set and texture factor follow the stage of each call.
class ScaleFactor {
public:
    ScaleFactor() = delete;

    static std::string findTextureType(const platform::display::Stage* stage = nullptr);
    static double findScaleFactor(const platform::display::Stage* stage = nullptr);
    static double findFontScaleFactor(const platform::display::Stage* stage = nullptr);
    static int findTextureFactor(const platform::display::Stage* stage = nullptr);
    // size / texture factor / scale factor.
    static double resize(double size, const platform::display::Stage* stage = nullptr);

    // What has been worked out so far, without asking the stage: "", 0 and 0 before.
    static const std::string& textureType() { return _textureType; }
    static double scaleFactor() { return _scaleFactor; }
    static double fontScaleFactor() { return _fontScaleFactor; }
    // The texture factor of textureType(); 0 before it is worked out.
    static int textureFactor();

    // Forgets every answer (tests).
    static void reset();

private:
    static inline std::string _textureType;
    static inline double _scaleFactor = 0;
    static inline double _fontScaleFactor = 0;
};

} // namespace bramble
