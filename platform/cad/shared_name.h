#pragma once
// A name that many objects hold alike, as the entities of one layer do: one
// text shared by all of them instead of a copy in each.
#include <memory>
#include <utility>

#include "text/str.h"

namespace lv::cad {

// Default::value() is the name held until another is given; it takes no text.
template <class Default>
class SharedName {
public:
    SharedName() = default;
    // A name of its own, made for this object alone.
    SharedName& operator=(const Str& name) {
        text_ = name == Default::value() ? nullptr : std::make_shared<const Str>(name);
        return *this;
    }
    // A name shared with others (Database::sharedName).
    SharedName& operator=(std::shared_ptr<const Str> name) {
        text_ = std::move(name);
        return *this;
    }
    const Str& get() const { return text_ ? *text_ : Default::value(); }
    bool isEmpty() const { return get().isEmpty(); }
    operator const Str&() const { return get(); }

private:
    std::shared_ptr<const Str> text_;
};

} // namespace lv::cad
