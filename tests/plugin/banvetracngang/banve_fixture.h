#pragma once
// A drawing with the plug-in loaded and route 1 current, as the sheet tests
// draw into it, and the stations they draw.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "banghi.h"
#include "cad/host.h"
#include "cdata.h"
#include "cdocdata.h"
#include "khelop.h"
#include "plugin_tuyen1.h"
#include "text/format.h"
#include "ui/prompt.h"

namespace lvtest {

using lv::Str;
using namespace lv::cad;

class BanVe : public lvtest::PlugInTuyen1 {
protected:
    void SetUp() override {
        PlugInTuyen1::SetUp();
        if (HasFatalFailure()) return;
        host().input().setSource(tra_.source());
    }

    template <class T>
    std::vector<const T*> cac(const Str& lop) const {
        std::vector<const T*> ra;
        for (ObjectId id : workingDatabase()->modelSpace()) {
            const T* e = workingDatabase()->peekAs<T>(id);
            if (e && !e->isErased() && e->layer() == lop) ra.push_back(e);
        }
        return ra;
    }
    static Str lop(int slot) { return layCData().tenlayer[static_cast<size_t>(slot)]; }

    // Stations 1..n, 10 m apart, natural ground from -30 to 30 m about the
    // datum 10, design centre 11.
    static void datCoc(int n) {
        CDocData& doc = layCDocData();
        doc.sotracngang = n;
        for (int i = 1; i <= n; ++i) {
            const auto si = static_cast<size_t>(i);
            doc.tenmatcat[si] = lv::format("C%d", i);
            doc.lytrinhkm[si] = Str("0");
            doc.lytrinhm[si] = lv::format("%d", 10 * i);
            doc.mucsosanh[si] = Str("10");
            doc.tunhien[si] = Str("-30 12\r\n0 13\r\n30 12\r\n");
            doc.caodothietke[si] = Str("13");
            doc.matduong[si] = Str("-3.5 -2\r\n3.5 -2\r\n");
        }
    }
    // The title "KM0+m" of each drawn station, by its metre text.
    std::vector<const Text*> tieuDe() const {
        std::vector<const Text*> ra;
        for (const Text* t : cac<Text>(lop(kLopTextThietKeTn)))
            if (t->text.left(2) == Str("KM")) ra.push_back(t);
        return ra;
    }

    ScriptedAnswers tra_;
};

} // namespace lvtest
