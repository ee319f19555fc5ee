#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

#include <functional>
#include <string>

namespace bramble {

// A message any command can raise. button1 labels the one button ("" for none) and callback1
// runs after that button closed the pop-up; callback2 runs after the close button did.
// button2 travels along unshown: the close button stands for the second choice.
class DataBuilderWarning : public IDataBuilder {
public:
    std::string title;
    std::string message;
    std::string button1;
    std::string button2;
    std::function<void()> callback1;
    std::function<void()> callback2;
};

} // namespace bramble
