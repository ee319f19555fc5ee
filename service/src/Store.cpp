#include "Store.hpp"
