#pragma once
// A property that nearly every object leaves at its default (a line type, a
// material, a mapper), kept out of line: the object pays one pointer for it
// until it is given another value. Drawings hold millions of entities.
#include <memory>
#include <utility>

namespace lv::cad {

// Default::value() gives the value an object has until it is set.
template <class T, class Default>
class Rare {
public:
    Rare() = default;
    Rare(const Rare&) = delete;
    Rare& operator=(const Rare&) = delete;

    // Setting the default lets the stored value go.
    Rare& operator=(T value) {
        if (isDefault(value)) set_.reset();
        else if (set_) *set_ = std::move(value);
        else set_ = std::make_unique<T>(std::move(value));
        return *this;
    }
    const T& get() const { return set_ ? *set_ : Default::value(); }

private:
    static bool isDefault(const T& value) {
        if constexpr (requires { Default::isDefault(value); }) return Default::isDefault(value);
        else return value == Default::value();
    }
    std::unique_ptr<T> set_;
};

} // namespace lv::cad
