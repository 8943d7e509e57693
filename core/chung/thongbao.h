#pragma once
// How a computation of the core speaks to the user: it calls the message
// callback its caller passed in and goes on. Each deliverable binds it to its
// own modal message box; tests collect the texts.
#include <functional>

#include "text/str.h"

namespace lv {

using ThongBao = std::function<void(const lv::Str&)>;

} // namespace lv
