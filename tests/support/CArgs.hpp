#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A list of texts as the null-ended char* array that posix_spawn and exec take (argv, envp);
// the texts live as long as this.
class CArgs {
public:
    explicit CArgs(std::vector<std::string> texts) : _texts(std::move(texts))
    {
        for (std::string& text : _texts)
            _pointers.push_back(text.data());
        _pointers.push_back(nullptr);
    }
    CArgs(const CArgs&) = delete;
    CArgs& operator=(const CArgs&) = delete;

    char** data() { return _pointers.data(); }
    const char* first() const { return _pointers.front(); }

private:
    std::vector<std::string> _texts;
    std::vector<char*> _pointers;
};

} // namespace testing_support
