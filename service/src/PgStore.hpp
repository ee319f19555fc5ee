#pragma once

#include "Store.hpp"

#include <memory>
#include <string>

namespace cloudsvc {

platform::Result<std::unique_ptr<Store>> makePgStore(const std::string& url);

} // namespace cloudsvc
