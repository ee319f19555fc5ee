#pragma once

#include "models/vos/VOAnimal.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <memory>
#include <vector>

namespace widget_test {

// The widgets' pictures and the customisation screen's, at the sizes of the game's art.
inline std::vector<Picture> custoPictures()
{
    std::vector<Picture> pictures = widgetPictures();
    for (const Picture& picture : std::vector<Picture>{{"custoColorBack", 720, 800},
                                                       {"custoSizeBack", 720, 620},
                                                       {"custoSwatch", 140, 140},
                                                       {"custoSwatchColor", 96, 96},
                                                       {"custoSwatchShine", 40, 24},
                                                       {"custoGauge", 560, 40},
                                                       {"custoCursor", 80, 80}})
        pictures.push_back(picture);
    return pictures;
}

// An adopted sheep with four colours in each palette (a fifth that the panel never offers) and
// sizes off the middle.
inline std::shared_ptr<bramble::VOAnimal> custoAnimal()
{
    auto vo = std::make_shared<bramble::VOAnimal>();
    vo->setId(7);
    vo->setName("Dolly");
    vo->setPurchased(true);
    vo->setAdopted(true);
    vo->setEyesColors({0x111111, 0x222222, 0x333333, 0x444444, 0x555555});
    vo->setSkinColors({0xAA0000, 0xBB0000, 0xCC0000, 0xDD0000});
    vo->setCoatColors({0x00AA00, 0x00BB00, 0x00CC00, 0x00DD00});
    vo->setEyesColor(0x111111);
    vo->setSkinColor(0xAA0000);
    vo->setCoatColor(0x00AA00);
    vo->setBodySize(1.2);
    vo->setHeadSize(0.9);
    vo->setNoseSize(1.0);
    return vo;
}

} // namespace widget_test
