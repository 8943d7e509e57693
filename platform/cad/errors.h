/*
 * Provides an exception whose text is kept by std::runtime_error, so std::exception handlers catch
 * it.
 */
#pragma once
#include <stdexcept>
#include <string>

#include "cad/types.h"

namespace lv::cad {

class HostAbort : public std::runtime_error {
public:
    explicit HostAbort(const std::string& what) : std::runtime_error(what) {}
};

} // namespace lv::cad
