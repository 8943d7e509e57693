#pragma once
// The plug-in loaded into the host of the test process with route 1 chosen:
// the profile's commands run as a user runs them, dialogs and prompts
// answered by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "banghi.h"
#include "cad/database.h"
#include "cad/entities.h"
#include "cad/host.h"
#include "plugin_tuyen1.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace lvtest {

class NenTracDoc : public lvtest::PlugInTuyen1 {
protected:
    void TearDown() override {
        lv::cad::input().setSource(nullptr);
        PlugInTuyen1::TearDown();
    }

    // Runs a command with the typed answers given (points, Enter as "").
    lv::cad::Status lenh(const char* ten, const std::vector<std::string>& traLoi = {}) {
        traLoi_ = lv::cad::ScriptedAnswers();
        for (const auto& s : traLoi) traLoi_.add(lv::Str(s.c_str()));
        lv::cad::input().setSource(traLoi_.source());
        return lv::cad::host().commands().run(lv::Str(ten));
    }

    // A small route: five stations every 50 m with the ground rising 1 m per
    // station at the centre, grade points (0, 100), (100, 102) with R = 3000
    // and (200, 101), origin chainage -10 and level 90.
    static void hoSoMau() {
        auto z = [](int i) { return static_cast<size_t>(i); };
        CDocData& doc = layCDocData();
        doc.sotracngang = 5;
        for (int j = 1; j <= 5; ++j) {
            doc.lytrinhkm[z(j)] = lv::Str("0");
            doc.lytrinhm[z(j)] = lv::format("%d", 50 * (j - 1));
            doc.tenmatcat[z(j)] = lv::format("C%d", j);
            const double tim = 99 + j;
            doc.tunhien[z(j)] = lv::format("-5 \t%.3f\r\n0 \t%.3f\r\n5 \t%.3f\r\n", tim - 1, tim, tim + 1);
            doc.caodothietke[z(j)] = lv::Str("x");
        }
        CData& d = layCData();
        d.gocxtd = -10;
        d.gocytd = 90;
        const float x[] = {0, 100, 200}, y[] = {100, 102, 101}, r[] = {0, 3000, 0};
        d.sodinhtk = 3;
        for (int i = 1; i <= 3; ++i) {
            d.lytrinhtk[z(i)] = x[i - 1];
            d.caodotk[z(i)] = y[i - 1];
            d.bankinhdcdung[z(i)] = r[i - 1];
        }
    }

    lv::cad::Database& db() { return *lv::cad::workingDatabase(); }

    template <class T>
    std::vector<const T*> cac(const lv::Str& lop) const {
        std::vector<const T*> ra;
        for (lv::cad::ObjectId id : lv::cad::workingDatabase()->modelSpace()) {
            const T* e = lv::cad::workingDatabase()->peekAs<T>(id);
            if (e && !e->isErased() && e->layer() == lop) ra.push_back(e);
        }
        return ra;
    }

    lv::cad::ScriptedAnswers traLoi_;
};

} // namespace lvtest
