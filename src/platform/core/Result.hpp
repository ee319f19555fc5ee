#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

// The outcome of reading outside data: a value, or the text of what was wrong with it.
// Readers of untrusted bytes return this instead of throwing.
template <class T>
class Result {
public:
    Result(T value) : _data(std::in_place_index<0>, std::move(value)) {}

    static Result failure(std::string message) { return Result(Failure{std::move(message)}); }

    bool ok() const { return _data.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(_data); }
    T& value() & { return std::get<0>(_data); }
    T&& value() && { return std::get<0>(std::move(_data)); }

    // Empty when ok().
    const std::string& error() const
    {
        static const std::string none;
        return ok() ? none : std::get<1>(_data).message;
    }

    // Carries a failure over to a result of another type.
    template <class U>
    Result<U> as() const
    {
        return Result<U>::failure(error());
    }

private:
    struct Failure {
        std::string message;
    };
    explicit Result(Failure f) : _data(std::in_place_index<1>, std::move(f)) {}

    std::variant<T, Failure> _data;
};

// A result without a value: success, or what went wrong.
class Status {
public:
    Status() = default;
    static Status failure(std::string message) { return Status(std::move(message), false); }
    bool ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const std::string& error() const { return _message; }

private:
    Status(std::string message, bool ok) : _ok(ok), _message(std::move(message)) {}
    bool _ok = true;
    std::string _message;
};

} // namespace platform
