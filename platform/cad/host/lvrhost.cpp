// lvrhost: the drawing host program. Loads plug-ins, opens or makes a drawing,
// runs the commands of a script (or typed at stdin), prints the command line
// to stdout and saves drawings as DXF. Works without a display.
//
//   lvrhost [--load PLUGIN.so]... [--script FILE] [DRAWING.dxf]
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cad/dxf.h"
#include "cad/host.h"
#include "script.h"

using namespace lv;
using namespace lv::cad;

namespace {

void usage() { std::cerr << "usage: lvrhost [--load PLUGIN.so]... [--script FILE] [DRAWING.dxf]\n"; }

Str argument(const Str& line, int from) {
    Str a = line.mid(from);
    a.trim();
    if (a.length() >= 2 && a[0] == u'"' && a[a.length() - 1] == u'"') a = a.mid(1, a.length() - 2);
    return a;
}

class Session {
public:
    explicit Session(hostprog::Script& script) : script_(script) {}

    // Runs the lines at the command prompt until the input ends or QUIT.
    void run() {
        CommandLine& cl = host().commandLine();
        while (true) {
            cl.print(Str("\nCommand: "));
            auto line = script_.next();
            if (!line) break;
            cl.print(*line);
            Str t = *line;
            t.trim();
            if (t.isEmpty()) continue;
            if (!hostCommand(t)) break;
        }
        cl.print(Str("\n"));
    }

private:
    // One command; false to end the session.
    bool hostCommand(const Str& t) {
        CommandLine& cl = host().commandLine();
        int sp = t.find(u' ');
        Str word = sp < 0 ? t : t.left(sp);
        Str upper = word;
        upper.makeUpperAscii();
        if (upper == Str("QUIT") || upper == Str("EXIT")) return false;
        if (upper == Str("NEW")) {
            host().newDocument();
        } else if (upper == Str("OPEN")) {
            Str msg;
            if (!host().openDocument(argument(t, 4), &msg)) cl.print(Str("\n") + msg);
        } else if (upper == Str("SAVEAS") || upper == Str("SAVE")) {
            save(upper == Str("SAVE") ? Str() : argument(t, word.length()));
        } else if (upper == Str("CLOSE")) {
            if (Document* d = currentDocument()) host().closeDocument(*d);
        } else if (upper == Str("APPLOAD")) {
            Str msg;
            const Str path = argument(t, word.length());
            if (host().loadApplication(path, &msg) != Status::Ok) cl.print(msg);
            else cl.print(Str("\n") + path + Str(" loaded."));
        } else if (upper == Str("APPUNLOAD")) {
            const Str name = argument(t, word.length());
            if (host().unloadApplication(name) != Status::Ok)
                cl.print(Str("\nNo application ") + name + Str(" is loaded."));
            else cl.print(Str("\n") + name + Str(" unloaded."));
        } else if (t[0] == u'(' && t[t.length() - 1] == u')') {
            const Str name = argument(t.mid(1, t.length() - 2), 0);
            if (host().invokeFunction(name) != Status::Ok) cl.print(Str("\n; error: no function definition: ") + name);
        } else {
            if (!currentDocument()) host().newDocument();
            Status s = host().commands().run(word);
            if (s == Status::UnknownCommand) cl.print(Str("\nUnknown command \"") + word + Str("\"."));
            else if (s == Status::CommandRefused)
                cl.print(Str("\n") + word + Str(" cannot run inside another command."));
        }
        return true;
    }

    void save(Str path) {
        CommandLine& cl = host().commandLine();
        Document* d = currentDocument();
        if (!d) {
            cl.print(Str("\nNo drawing is open."));
            return;
        }
        if (path.isEmpty()) path = d->path();
        if (path.isEmpty()) {
            cl.print(Str("\nThe drawing has no file yet: use SAVEAS with a path."));
            return;
        }
        Str msg;
        if (writeDxf(d->database(), path, &msg) != Status::Ok) {
            cl.print(Str("\n") + msg);
            return;
        }
        d->setPath(path);
        cl.print(Str("\nSaved ") + path);
    }

    hostprog::Script& script_;
};

} // namespace

int main(int argc, char** argv) {
    keepFreedMemory();
    std::vector<std::string> plugins;
    std::string scriptPath, drawing;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--load" && i + 1 < argc) plugins.push_back(argv[++i]);
        else if (a == "--script" && i + 1 < argc) scriptPath = argv[++i];
        else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            usage();
            return 2;
        } else drawing = a;
    }

    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "lvrhost: cannot read the script " << scriptPath << "\n";
            return 2;
        }
    }
    hostprog::Script script(scriptPath.empty() ? std::cin : file);
    hostprog::ScriptBackend backend(script);
    lv::ui::BackendScope scope(backend);

    CommandLine& cl = host().commandLine();
    cl.setEcho([](const Str& text) { std::cout << text.toUtf8() << std::flush; });
    host().input().setSource([&script](const Str&) { return script.next(); });

    // The plug-ins load before the drawing is read, so that their objects in
    // it are read as their own classes, as OPEN reads them, not kept as proxies.
    for (const std::string& p : plugins) {
        Str msg;
        if (host().loadApplication(Str(p), &msg) != Status::Ok) {
            std::cerr << "lvrhost:" << msg.toUtf8() << "\n";
            return 1;
        }
    }
    if (!drawing.empty()) {
        Str msg;
        if (!host().openDocument(Str(drawing), &msg)) {
            std::cerr << "lvrhost: " << msg.toUtf8() << "\n";
            return 1;
        }
    } else if (!currentDocument()) {
        host().newDocument();
    }

    Session(script).run();
    host().unloadAll();
    DocumentManager::instance().closeAll();
    return 0;
}
