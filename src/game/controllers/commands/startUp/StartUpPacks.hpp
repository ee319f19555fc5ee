#pragma once

#include <string>
#include <vector>

namespace bramble {

// The texture packs of the start-up whose names are known before it runs, each list in loading
// order: the base atlases (step 8), the start-up atlases and the item groups (loading branch).
// The animals' packs follow the catalogue and are known only once it is filled.
class StartUpPacks {
public:
    static std::vector<std::string> base();
    static std::vector<std::string> startUp();
    static std::vector<std::string> items();

    // Called once the texture set is fixed: the packs above begin decoding on the runtime's
    // workers, in the order the steps will ask for them.
    static void decodeAhead();
};

} // namespace bramble
