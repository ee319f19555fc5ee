#pragma once

#include <memory>
#include <stdexcept>

namespace bramble {

// The one instance of a class for the whole run, made by the first getInstance(). The class's
// constructor takes the pass that only getInstance holds and hands it on here with the class's
// own error text: constructed with anything else (nullptr), it throws std::logic_error with that
// text, so a second instance can never exist beside the first.
//
//     class Foo : public SingleInstance<Foo> {
//     public:
//         explicit Foo(Token token) : SingleInstance(token, "Foo is a Singleton. Use getInstance method.") {}
//     };
template <class T> class SingleInstance {
public:
    static T& getInstance()
    {
        std::unique_ptr<T>& held = slot();
        if (!held)
            held = std::make_unique<T>(&pass());
        return *held;
    }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    class Pass {
        friend class SingleInstance;
        Pass() = default;
    };
    using Token = const Pass*;

    SingleInstance(Token token, const char* errorText)
    {
        if (token != &pass())
            throw std::logic_error(errorText);
    }
    ~SingleInstance() = default;

    // Forgets the instance, so the next getInstance() makes a new one (tests).
    static void dropInstance() { slot().reset(); }

private:
    static const Pass& pass()
    {
        static const Pass thePass;
        return thePass;
    }
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> held;
        return held;
    }
};

} // namespace bramble
