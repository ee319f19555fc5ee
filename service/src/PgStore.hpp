#pragma once

#include "Store.hpp"

namespace cloudsvc {

platform::Result<std::unique_ptr<Store>> makePgStore(const std::string& url);

} // namespace cloudsvc
