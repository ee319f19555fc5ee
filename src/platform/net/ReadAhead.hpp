#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::net {

// Files of the application folder read on the runtime's worker threads before the loop loads
// them, so that the loop does not spend its own time on the page faults and the copy. The loop
// loads the same files as ever, in the same order, and gets what the file holds when it asks:
// bytes read ahead are handed over only while the file's stamp is the one they were read
// under; anything else is read on the spot. Without a runtime nothing runs ahead.
class ReadAhead {
public:
    // Addresses as UrlLoader takes them; remote and refused ones are left to their loads, which
    // report them. A file already waiting is not read twice.
    static void files(const std::vector<std::string>& addresses);

    // As storage::Files::readFile with no stamp: what UrlLoader reads a local file with. The
    // bytes read ahead for exactly this path and limit are handed over once.
    static Result<Bytes> readFile(const std::filesystem::path& path, std::size_t maxBytes);

    // Drops what was read ahead and never asked for.
    static void forget();
    // Files read or being read ahead, not yet asked for.
    static std::size_t waiting();
    // Files whose bytes read ahead were handed over, since the program started.
    static std::size_t handedOver();
};

} // namespace platform::net
