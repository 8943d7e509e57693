// The plug-in's entry: the host sends its application messages here. Loading
// registers the two stored-record classes and the command table and prepares
// the current drawing; unloading writes the current drawing's records back and
// takes commands and classes away again.
#include "cad/host.h"
#include "clumviraarxapp.h"

extern "C" {

__attribute__((visibility("default"))) int acrxEntryPoint(int message, void* packet) {
    return static_cast<int>(ClumviraarxApp::instance().dispatch(static_cast<lv::cad::AppMessage>(message), packet));
}

__attribute__((visibility("default"))) unsigned acrxGetApiVersion() { return lv::cad::kApiVersion; }

} // extern "C"
