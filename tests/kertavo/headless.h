#pragma once
// Runs a test with the headless message boxes and file dialogs installed, so
// it can see exactly which boxes a call showed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "str_print.h"
#include "text/str.h"
#include "ui/prompt.h"

namespace lvtest {

// The names every dialog test uses.
using lv::Str;
using lv::ui::DialogDriver;
using lv::ui::IdCancel;
using lv::ui::IdOk;

class Headless : public ::testing::Test {
protected:
    lv::ui::HeadlessBackend ui;
    lv::ui::BackendScope scope{ui};

    // The texts of the boxes shown so far, as UTF-8 for readable failures.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const lv::Str& m : ui.messages()) out.push_back(m.toUtf8());
        return out;
    }
};

} // namespace lvtest
