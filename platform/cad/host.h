#pragma once
// The drawing host: one per process, shared by the host program and the
// plug-ins it loads (they link the same shared library). It holds the open
// drawings, the command stack, the command line, user input, the class
// registry and the loaded applications, and talks to each application through
// its entry point.
//
// A plug-in exports, with C linkage:
//   int acrxEntryPoint(int message, void* packet);   // answers an AppResult
//   unsigned acrxGetApiVersion();                     // answers kApiVersion
// Messages come in this order: InitApp (packet: the Application*) once at load,
// LoadDrawing for every drawing open then and for every drawing opened later
// (packet: the Document*), UnloadDrawing before a drawing closes, InvokeFunction
// when a function it defined is called, UnloadApp once before it is unloaded.
#include <memory>
#include <vector>

#include "cad/classes.h"
#include "cad/commands.h"
#include "cad/document.h"
#include "cad/input.h"

namespace lv::cad {

enum class AppMessage : int {
    Null = 0,
    InitApp = 1,
    UnloadApp = 2,
    LoadDrawing = 3,
    UnloadDrawing = 4,
    InvokeFunction = 5,
    Config = 6,
    End = 7,
    Quit = 8,
    Save = 9,
    Dependency = 10,
    NoDependency = 11,
    OleUnload = 12,
    PreQuit = 13,
    InitDialog = 14,
    EndDialog = 15,
};

enum class AppResult : int { Ok = 0, Error = 3 };

// The interface version this host speaks.
inline constexpr unsigned kApiVersion = 0x140000;

using EntryPointFn = int (*)(int message, void* packet);
using ApiVersionFn = unsigned (*)();

// A loaded application (plug-in).
class Application {
public:
    const Str& name() const { return name_; }
    const Str& path() const { return path_; }
    bool isUnlocked() const { return unlocked_; }
    bool isMdiAware() const { return mdiAware_; }
    // The messages sent to it so far, in order (for tests and the log).
    const std::vector<AppMessage>& messages() const { return messages_; }

private:
    friend class Host;
    Str name_, path_;
    void* library_ = nullptr;
    EntryPointFn entry_ = nullptr;
    bool unlocked_ = false;
    bool mdiAware_ = false;
    std::vector<AppMessage> messages_;
    std::vector<const ClassDesc*> classes_;
};

class Host {
public:
    DocumentManager& documents() { return DocumentManager::instance(); }
    CommandStack& commands() { return commands_; }
    CommandLine& commandLine() { return commandLine_; }
    Input& input() { return input_; }
    ClassRegistry& classes() { return classRegistry(); }

    // Loads a plug-in from a shared library and sends it InitApp, then
    // LoadDrawing for each open drawing. A missing entry point, another interface
    // version or an InitApp that fails unloads it again with a message.
    Status loadApplication(const Str& path, Str* message = nullptr);
    // Loads an application given as an entry point (tests link plug-ins in).
    Status loadApplication(const Str& name, EntryPointFn entry, Str* message = nullptr);
    // Sends UnloadApp and unloads. Commands and classes it left behind are
    // removed (objects of those classes stay in the drawings as proxies).
    Status unloadApplication(const Str& name);
    void unloadAll();
    Application* application(const Str& name) const;
    const std::vector<std::unique_ptr<Application>>& applications() const { return apps_; }

    // Application registry calls a plug-in makes with its application id.
    Status unlockApplication(void* appId);
    Status registerAppMDIAware(void* appId);

    // Drawings, with the messages the applications get. A drawing opened
    // with something left out says so on the command line.
    Document& newDocument();
    Document* openDocument(const Str& path, Str* message = nullptr);
    void closeDocument(Document& doc);

    // Functions a plug-in defines for a drawing, called by name ("(name)").
    Status defineFunction(const Str& name, int index);
    Status undefineFunction(const Str& name, int index);
    // The index of the function being invoked; -1 outside an invocation.
    int functionCode() const { return funcode_; }
    Status invokeFunction(const Str& name);
    bool hasFunction(const Str& name) const;

    // Expressions queued to run after the command: kept in order and logged on
    // the command line as "[Queued] expr", not evaluated.
    void queueExpression(const Str& expr);
    const std::vector<Str>& queuedExpressions() const { return queued_; }

    // The host's report of a failed check: "[Assertion] condition (file, line N): status"
    // on the command line.
    void assertMessage(const Str& condition, const Str& fileName, int line, const Str& status);

    // The pick-first selection (empty: this host has no graphic selection).
    std::vector<ObjectId> impliedSelection() const { return {}; }

    // Sends one message to one application; answers its result.
    AppResult send(Application& app, AppMessage msg, void* packet);

private:
    friend Host& host();

    Host();
    Status finishLoad(std::unique_ptr<Application> app, Str* message);
    void removeLeftovers(Application& app, std::size_t commandsBefore);

    struct Function {
        Str name;
        int index;
        Document* doc;
        Application* app;
    };

    CommandStack commands_;
    CommandLine commandLine_;
    Input input_;
    std::vector<std::unique_ptr<Application>> apps_;
    std::vector<Function> functions_;
    Application* dispatching_ = nullptr;
    int funcode_ = -1;
    std::vector<Str> queued_;
};

Host& host();

// Sets the allocator up for a drawing host, once per process: what a redraw
// erases stays with the process for the drawing that follows, instead of
// going back to the system after every erase and being faulted in again.
// Called where the host starts; host() calls it too.
void keepFreedMemory();

// Shorthands for plug-ins.
inline CommandLine& commandLine() { return host().commandLine(); }
inline Input& input() { return host().input(); }
inline CommandStack& commandStack() { return host().commands(); }
Document* currentDocument();

} // namespace lv::cad
