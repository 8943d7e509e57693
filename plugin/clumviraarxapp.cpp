#include "clumviraarxapp.h"

#include "banghi.h"
#include "htthaydoituyenthietke.h"
#include "lenh.h"
#include "luudulieuquacad.h"
#include "luudulieuquacad2.h"
#include "tdhtsuaduongcongnam.h"
#include "tinhnang.h"

namespace {

using lv::Str;
using lv::cad::AppMessage;
using lv::cad::AppResult;

constexpr int RTNORM = 5100;
const char16_t* const kTenHamLisp = u"MyLispFunction";
const char16_t* const kKiemTraBanVe = u"(command \"_.audit\" \"y\")";

} // namespace

ClumviraarxApp& ClumviraarxApp::instance() {
    static ClumviraarxApp app;
    return app;
}

AppResult ClumviraarxApp::dispatch(AppMessage message, void* packet) {
    switch (message) {
        case AppMessage::InitApp: return On_kInitAppMsg(packet);
        case AppMessage::UnloadApp: return On_kUnloadAppMsg(packet);
        case AppMessage::LoadDrawing: return On_kLoadDwgMsg(packet);
        case AppMessage::UnloadDrawing: return On_kUnloadDwgMsg(packet);
        case AppMessage::InvokeFunction: return On_kInvkSubrMsg(packet);
        default: return AppResult::Ok;
    }
}

// What every plug-in does first: declare itself, register its classes and add
// its commands.
AppResult ClumviraarxApp::buocCoSoNap(void* appId) {
    lv::cad::Host& h = lv::cad::host();
    // The id is the one the host gave this application: never refused.
    (void)h.unlockApplication(appId);
    (void)h.registerAppMDIAware(appId);
    luudulieuquacad::rxInit();
    luudulieuquacad2::rxInit();
    h.classes().buildHierarchy();
    dangKyBangLenh();
    dangKyTinhNang();
    return AppResult::Ok;
}

AppResult ClumviraarxApp::On_kInitAppMsg(void* appId) {
    const AppResult ketQua = buocCoSoNap(appId);
    lv::cad::Host& h = lv::cad::host();
    (void)h.unlockApplication(appId);
    (void)h.registerAppMDIAware(appId);
    // Registering again changes nothing.
    luudulieuquacad::rxInit();
    h.classes().buildHierarchy();
    luudulieuquacad2::rxInit();
    h.classes().buildHierarchy();
    if (lv::cad::currentDocument()) {
        {
            tdhtsuaduongcongnam duongCong;
            duongCong.taolayerchobanve();
            duongCong.taocacthongsobandauchobanve();
        }
        htthaydoituyenthietke quanLy;
        quanLy.mokhoatatcacacplyer();
        // The host has no audit; the request is kept in its queue.
        h.queueExpression(Str(kKiemTraBanVe));
        h.queueExpression(Str(kKiemTraBanVe));
    }
    return ketQua;
}

AppResult ClumviraarxApp::buocCoSoGo() {
    luudulieuquacad2::rxUninit();
    luudulieuquacad::rxUninit();
    huyTinhNang();
    huyBangLenh();
    return AppResult::Ok;
}

AppResult ClumviraarxApp::On_kUnloadAppMsg(void*) {
    // Only records that were read from the drawing are written back (the write
    // operations refuse records still at their defaults).
    if (lv::cad::Document* doc = lv::cad::currentDocument(); doc && timCDocData(*doc)) {
        htthaydoituyenthietke quanLy;
        quanLy.ghiMyObjects();
        quanLy.ghiMyObjects2();
    }
    return buocCoSoGo();
}

AppResult ClumviraarxApp::On_kLoadDwgMsg(void*) {
    (void)lv::cad::host().defineFunction(Str(kTenHamLisp), 0); // a fixed name: never refused
    return AppResult::Ok;
}

AppResult ClumviraarxApp::On_kUnloadDwgMsg(void*) {
    (void)lv::cad::host().undefineFunction(Str(kTenHamLisp), 0); // defined at load
    return AppResult::Ok;
}

AppResult ClumviraarxApp::On_kInvkSubrMsg(void*) {
    if (lv::cad::host().functionCode() == 0) (void)MyLispFunction();
    return AppResult::Ok;
}

int ClumviraarxApp::MyLispFunction() { return RTNORM; }
