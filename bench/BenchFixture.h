#pragma once
// One generated fixture per benchmark program: built by the first benchmark
// that needs it, and dropped (its server schemas with it) before the
// application ends.
#include <memory>

namespace tarvelo::bench {

template <typename T>
class Once {
public:
    static T &get()
    {
        if (!slot())
            slot() = std::make_unique<T>();
        return *slot();
    }
    // Calls T::dropSchemas() when the fixture was built.
    static void drop()
    {
        if (!slot())
            return;
        slot()->dropSchemas();
        slot().reset();
    }

private:
    static std::unique_ptr<T> &slot()
    {
        static std::unique_ptr<T> f;
        return f;
    }
};

} // namespace tarvelo::bench
