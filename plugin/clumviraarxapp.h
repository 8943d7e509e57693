#pragma once
// The application object of the plug-in: what it does on each message of the host.
#include "cad/host.h"

class ClumviraarxApp {
public:
    static ClumviraarxApp& instance();

    // Hands a message to its operation; messages without one answer Ok.
    lv::cad::AppResult dispatch(lv::cad::AppMessage message, void* packet);

    lv::cad::AppResult On_kInitAppMsg(void* appId);
    lv::cad::AppResult On_kUnloadAppMsg(void* appId);
    lv::cad::AppResult On_kLoadDwgMsg(void* packet);
    lv::cad::AppResult On_kUnloadDwgMsg(void* packet);
    lv::cad::AppResult On_kInvkSubrMsg(void* packet);

    // The LISP-callable sample function: no arguments, no result, no effect.
    static int MyLispFunction();

private:
    ClumviraarxApp() = default;
    lv::cad::AppResult buocCoSoNap(void* appId);
    lv::cad::AppResult buocCoSoGo();
};
