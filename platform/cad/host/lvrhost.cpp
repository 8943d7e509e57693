// lvrhost: the drawing host program. Loads plug-ins, opens or makes a drawing,
// runs the commands of a script (or typed at stdin), prints the command line
// to stdout and saves drawings as DXF. Works without a display. A script (or
// stdin that is no terminal) stops at its first error: the status is then 2.
//
//   lvrhost [--load PLUGIN.so]... [--script FILE] [DRAWING.dxf]
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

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

    // Runs the lines at the command prompt until the input ends, QUIT, or the
    // script stops at an error.
    void run() {
        CommandLine& cl = host().commandLine();
        while (true) {
            cl.print(Str("\nCommand: "));
            auto line = script_.next();
            if (!line) break;
            cl.print(*line);
            Str t = *line;
            t.trim();
            // Escape at the prompt has nothing to cancel.
            if (t.isEmpty() || t == Str("*cancel*")) continue;
            if (!hostCommand(t) || script_.stopped()) break;
        }
        cl.print(Str("\n"));
    }

private:
    // What the line at the prompt could not do: said on the command line, and
    // an error of the script.
    void refuse(const Str& message, const Str& why) {
        host().commandLine().print(message);
        script_.fail(script_.lineNumber(), why);
    }
    void refuse(Str message) {
        Str why = message;
        refuse(message, why.trim());
    }

    // One command; false to end the session.
    bool hostCommand(const Str& t) {
        CommandLine& cl = host().commandLine();
        int sp = t.find(u' ');
        Str word = sp < 0 ? t : t.left(sp);
        Str upper = word;
        upper.makeUpperAscii();
        if (upper == Str("QUIT") || upper == Str("EXIT")) return false;
        if (hostprog::isBoxAnswer(t)) {
            // Each answer follows the command that opens its box: one met here
            // was meant for a box that did not open, or opens later unanswered.
            refuse(Str("\nNo box or dialog is showing."), hostprog::unaskedAnswer(t));
        } else if (upper == Str("NEW")) {
            host().newDocument();
        } else if (upper == Str("OPEN")) {
            Str msg;
            if (!host().openDocument(argument(t, 4), &msg)) refuse(Str("\n") + msg);
        } else if (upper == Str("SAVEAS") || upper == Str("SAVE")) {
            save(upper == Str("SAVE") ? Str() : argument(t, word.length()));
        } else if (upper == Str("CLOSE")) {
            if (Document* d = currentDocument()) host().closeDocument(*d);
        } else if (upper == Str("APPLOAD")) {
            Str msg;
            const Str path = argument(t, word.length());
            const Status s = host().loadApplication(path, &msg);
            // Loading what is loaded leaves the host as the script wants it.
            if (s == Status::DuplicateKey) cl.print(msg);
            else if (s != Status::Ok) refuse(msg);
            else cl.print(Str("\n") + path + Str(" loaded."));
        } else if (upper == Str("APPUNLOAD")) {
            const Str name = argument(t, word.length());
            if (host().unloadApplication(name) != Status::Ok)
                refuse(Str("\nNo application ") + name + Str(" is loaded."));
            else cl.print(Str("\n") + name + Str(" unloaded."));
        } else if (t[0] == u'(' && t[t.length() - 1] == u')') {
            const Str name = argument(t.mid(1, t.length() - 2), 0);
            if (host().invokeFunction(name) != Status::Ok)
                refuse(Str("\n; error: no function definition: ") + name, Str("no function definition: ") + name);
        } else {
            if (!currentDocument()) host().newDocument();
            Status s = host().commands().run(word);
            if (s == Status::UnknownCommand)
                refuse(Str("\nUnknown command \"") + word + Str("\"."), Str("unknown command \"") + word + Str("\""));
            else if (s == Status::InvalidInput)
                // The command ended on an error it did not handle (said as *Error*).
                script_.fail(script_.lineNumber(), Str("the command \"") + word + Str("\" failed"));
            else if (s == Status::CommandRefused)
                cl.print(Str("\n") + word + Str(" cannot run inside another command."));
        }
        return true;
    }

    void save(Str path) {
        CommandLine& cl = host().commandLine();
        Document* d = currentDocument();
        if (!d) {
            refuse(Str("\nNo drawing is open."));
            return;
        }
        if (path.isEmpty()) path = d->path();
        if (path.isEmpty()) {
            refuse(Str("\nThe drawing has no file yet: use SAVEAS with a path."));
            return;
        }
        Str msg;
        if (writeDxf(d->database(), path, &msg) != Status::Ok) {
            refuse(Str("\n") + msg);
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
    // A person typing at a terminal is told of a mistake and goes on; a script
    // or piped input is a batch job, which must not go on past one.
    const bool batch = !scriptPath.empty() || !isatty(STDIN_FILENO);
    hostprog::Script script(scriptPath.empty() ? std::cin : file,
                            Str(scriptPath.empty() ? std::string("stdin") : scriptPath), batch);
    hostprog::ScriptBackend backend(script);
    lv::ui::BackendScope scope(backend);

    CommandLine& cl = host().commandLine();
    cl.setEcho([](const Str& text) { std::cout << text.toUtf8() << std::flush; });
    host().input().setSource([&script](const Str&) { return script.nextAnswer(); });
    host().input().setOnRefused([&script](const Str& reason) {
        script.fail(script.lineNumber(), Str("\"") + script.lastLine() + Str("\": ") + reason);
    });
    // A command that could not do its work said why already; the line named is
    // the one it took last (the file it could not write, say).
    host().commands().setOnFailed([&script](const Str& command, const Str& why) {
        script.fail(script.lineNumber(), Str("the command \"") + command + Str("\" failed: ") + why);
    });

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
    if (script.error()) {
        std::cerr << "lvrhost: script error: " << script.error()->toUtf8() << "\n";
        return 2;
    }
    return 0;
}
