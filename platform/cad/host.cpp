/*
 * Runs the process's one drawing host: it loads applications, passes messages to their entry
 * points and ties what they register to them. Messages go through send, which marks the receiving
 * application as owner for the length of the call, so that the functions, commands and classes it
 * makes meanwhile can be removed at unloading. Functions also belong to a drawing, so a drawing is
 * made current before its applications hear that it closes. A library is closed only after its
 * application's leftovers are gone.
 */
#include "cad/host.h"

#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>

namespace lv::cad {

void keepFreedMemory() {
    static const bool done = [] {
        // A saved drawing's text is one block of many megabytes. Left to itself
        // the allocator raises its threshold for such blocks after the first is
        // freed and takes the next from the heap, which then grows at each save
        // between redraws; a fixed threshold gives every such block back when it
        // goes.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        // What a redraw erases is kept for the drawing that follows: the heap's
        // free top is not given back after every erase, and small blocks go
        // straight back to the bins, where they merge, rather than into fast
        // lists that a later large request has to consolidate first.
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
        mallopt(M_MXFAST, 0);
        return true;
    }();
    (void)done;
}

Host::Host() { keepFreedMemory(); }

Host& host() {
    static Host h;
    return h;
}

Document* currentDocument() { return DocumentManager::instance().current(); }

// The message is logged before the call, so one that throws is in the log too. A std::exception is
// printed and counts as an error; an answer other than 0 becomes Error, so 1 and 3 look alike to
// the caller.
AppResult Host::send(Application& app, AppMessage msg, void* packet) {
    app.messages_.push_back(msg);
    // Sends nest when an application's code makes the host message another one. The previous owner
    // is put back afterwards, so that what the outer call defines next is still filed under its
    // own application.
    Application* previous = dispatching_;
    dispatching_ = &app;
    commands_.setOwnerTag(&app);
    const auto before = classRegistry().classes();
    int r = 0;
    try {
        r = app.entry_(static_cast<int>(msg), packet);
    } catch (const std::exception& e) {
        commandLine_.print(Str("\n*Error* ") + Str(e.what()));
        r = static_cast<int>(AppResult::Error);
    }
    // Classes registered while it was called belong to it.
    for (const ClassDesc* c : classRegistry().classes())
        if (std::find(before.begin(), before.end(), c) == before.end()) app.classes_.push_back(c);
    dispatching_ = previous;
    commands_.setOwnerTag(previous);
    return r == 0 ? AppResult::Ok : AppResult::Error;
}

Status Host::loadApplication(const Str& path, Str* message) {
    const std::string file = path.toUtf8();
    // The name is the file name without folder and last extension: /opt/tools.so loads as tools.
    // It is checked before dlopen, so a repeated load opens nothing.
    const Str name = Str(std::filesystem::path(file).stem().string());
    if (application(name)) {
        if (message) *message = Str("\n") + name + " is already loaded.";
        return Status::DuplicateKey;
    }
    // RTLD_NOW makes unresolved symbols fail here, with a message, and not at a later call.
    // RTLD_LOCAL keeps one plug-in's symbols from resolving another's, as they all export the same
    // two names.
    void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* err = dlerror();
        if (message) *message = Str("\nCannot load ") + path + ": " + Str(err ? err : "unknown error");
        return Status::FileAccessError;
    }
    auto entry = reinterpret_cast<EntryPointFn>(dlsym(lib, "acrxEntryPoint"));
    auto version = reinterpret_cast<ApiVersionFn>(dlsym(lib, "acrxGetApiVersion"));
    if (!entry || !version) {
        dlclose(lib);
        if (message) *message = Str("\n") + path + " is not an application of this host (no entry point).";
        return Status::InvalidInput;
    }
    if (version() != kApiVersion) {
        dlclose(lib);
        if (message) *message = Str("\n") + path + " was built for another version of this host.";
        return Status::InvalidInput;
    }
    auto app = std::make_unique<Application>();
    app->name_ = name;
    app->path_ = path;
    app->library_ = lib;
    app->entry_ = entry;
    return finishLoad(std::move(app), message);
}

Status Host::loadApplication(const Str& name, EntryPointFn entry, Str* message) {
    if (!entry) return Status::InvalidInput;
    if (application(name)) {
        if (message) *message = Str("\n") + name + " is already loaded.";
        return Status::DuplicateKey;
    }
    auto app = std::make_unique<Application>();
    app->name_ = name;
    app->entry_ = entry;
    return finishLoad(std::move(app), message);
}

Status Host::finishLoad(std::unique_ptr<Application> owned, Str* message) {
    Application& app = *owned;
    // Listed before InitApp, because the application may already call unlockApplication or
    // registerAppMDIAware with the id it gets as packet, and both search this list.
    apps_.push_back(std::move(owned));
    const AppResult r = send(app, AppMessage::InitApp, &app);
    if (r != AppResult::Ok) {
        if (message) *message = Str("\n") + app.name() + " failed to initialise and was unloaded.";
        // A failed InitApp is not followed by UnloadApp. Leftovers go while the library is still
        // mapped, and the handle is copied because pop_back destroys the Application holding it.
        removeLeftovers(app, 0);
        void* lib = app.library_;
        apps_.pop_back();
        if (lib) dlclose(lib);
        return Status::InvalidInput;
    }
    // defineFunction files a function under the current drawing, so each open drawing is made
    // current for its LoadDrawing.
    Document* keep = documents().current();
    for (const auto& d : documents().documents()) {
        documents().setCurrent(d.get());
        send(app, AppMessage::LoadDrawing, d.get());
    }
    documents().setCurrent(keep);
    return Status::Ok;
}

void Host::removeLeftovers(Application& app, std::size_t) {
    commands_.removeOwned(&app);
    // An entry left here would make invokeFunction send to an Application that is gone.
    functions_.erase(
        std::remove_if(functions_.begin(), functions_.end(), [&](const Function& f) { return f.app == &app; }),
        functions_.end());
    const auto now = classRegistry().classes();
    // Children before parents, so no class outlives its parent.
    std::vector<const ClassDesc*> left;
    for (const ClassDesc* c : app.classes_)
        if (std::find(now.begin(), now.end(), c) != now.end()) left.push_back(c);
    while (!left.empty()) {
        // Finds a class that is no other remaining class's parent. With Shape and its child Circle
        // left, Circle goes first and Shape in the next pass.
        auto it = std::find_if(left.begin(), left.end(), [&](const ClassDesc* c) {
            return std::none_of(left.begin(), left.end(), [&](const ClassDesc* o) { return o != c && o->parent == c; });
        });
        // Taking one anyway shrinks the list at each pass, so the loop ends in any case.
        if (it == left.end()) it = left.begin();
        (void)classRegistry().remove(*it); // a class still registered: not refused
        left.erase(it);
    }
}

Status Host::unloadApplication(const Str& name) {
    auto it = std::find_if(apps_.begin(), apps_.end(), [&](const auto& a) { return sameName(a->name(), name); });
    if (it == apps_.end()) return Status::KeyNotFound;
    Application& app = **it;
    send(app, AppMessage::UnloadApp, nullptr);
    removeLeftovers(app, 0);
    void* lib = app.library_;
    // Keeps the Application, and with it the name that unloadAll passes by reference, alive until
    // this function returns.
    std::unique_ptr<Application> gone = std::move(*it);
    apps_.erase(it);
    if (lib) dlclose(lib);
    return Status::Ok;
}

void Host::unloadAll() {
    // Every application goes, whatever its unload answers.
    while (!apps_.empty()) (void)unloadApplication(apps_.back()->name());
}

Application* Host::application(const Str& name) const {
    for (const auto& a : apps_)
        if (sameName(a->name(), name)) return a.get();
    return nullptr;
}

Status Host::unlockApplication(void* appId) {
    for (const auto& a : apps_)
        if (a.get() == appId) {
            a->unlocked_ = true;
            return Status::Ok;
        }
    return Status::InvalidInput;
}

Status Host::registerAppMDIAware(void* appId) {
    for (const auto& a : apps_)
        if (a.get() == appId) {
            a->mdiAware_ = true;
            return Status::Ok;
        }
    return Status::InvalidInput;
}

Document& Host::newDocument() {
    Document& d = documents().newDocument();
    for (const auto& a : apps_) send(*a, AppMessage::LoadDrawing, &d);
    return d;
}

Document* Host::openDocument(const Str& path, Str* message) {
    Status s;
    Str said;
    Document* d = documents().openDocument(path, &s, &said);
    if (message) *message = said;
    if (!d) return nullptr;
    // What the reading left out of the drawing, the user reads.
    if (!said.isEmpty()) commandLine().print(Str("\n") + said);
    for (const auto& a : apps_) send(*a, AppMessage::LoadDrawing, d);
    return d;
}

// The drawing is current while the applications get UnloadDrawing, so that undefineFunction, which
// looks under the current drawing, still finds its functions. Whatever they leave defined is
// dropped afterwards.
void Host::closeDocument(Document& doc) {
    Document* keep = documents().current();
    documents().setCurrent(&doc);
    for (const auto& a : apps_) send(*a, AppMessage::UnloadDrawing, &doc);
    functions_.erase(
        std::remove_if(functions_.begin(), functions_.end(), [&](const Function& f) { return f.doc == &doc; }),
        functions_.end());
    documents().setCurrent(keep == &doc ? nullptr : keep);
    documents().closeDocument(doc);
    if (!documents().current() && !documents().documents().empty())
        documents().setCurrent(documents().documents().back().get());
}

// Defining a name again in the same drawing replaces its index and hands it to the application now
// being called. The same name in another drawing is a separate entry.
Status Host::defineFunction(const Str& name, int index) {
    if (name.isEmpty()) return Status::InvalidInput;
    Document* doc = currentDocument();
    for (Function& f : functions_)
        if (f.doc == doc && sameName(f.name, name)) {
            f.index = index;
            f.app = dispatching_;
            return Status::Ok;
        }
    functions_.push_back({name, index, doc, dispatching_});
    return Status::Ok;
}

// The index must match too: if a name went from index 1 to 2, undefining it with 1 answers
// KeyNotFound and keeps the newer definition.
Status Host::undefineFunction(const Str& name, int index) {
    Document* doc = currentDocument();
    auto it = std::find_if(functions_.begin(), functions_.end(), [&](const Function& f) {
        return f.doc == doc && sameName(f.name, name) && f.index == index;
    });
    if (it == functions_.end()) return Status::KeyNotFound;
    functions_.erase(it);
    return Status::Ok;
}

bool Host::hasFunction(const Str& name) const {
    Document* doc = currentDocument();
    return std::any_of(functions_.begin(), functions_.end(),
                       [&](const Function& f) { return f.doc == doc && sameName(f.name, name); });
}

// Ok means that the application was called, not that it succeeded: send's answer is dropped. The
// application learns which function is meant from functionCode.
Status Host::invokeFunction(const Str& name) {
    Document* doc = currentDocument();
    for (const Function& f : functions_) {
        if (f.doc != doc || !sameName(f.name, name) || !f.app) continue;
        // Saved because functions may invoke each other: with 5 calling 7, the code goes -1, 5, 7,
        // 5, -1.
        const int saved = funcode_;
        funcode_ = f.index;
        send(*f.app, AppMessage::InvokeFunction, nullptr);
        funcode_ = saved;
        // Returns without touching the list again, since the call may have added or removed
        // functions and so invalidated the loop's iterators.
        return Status::Ok;
    }
    return Status::KeyNotFound;
}

void Host::assertMessage(const Str& condition, const Str& fileName, int line, const Str& status) {
    commandLine_.print(Str("\n[Assertion] ") + condition + Str(" (") + fileName + Str(", line ") +
                       Str(std::to_string(line)) + Str("): ") + status);
}

void Host::queueExpression(const Str& expr) {
    queued_.push_back(expr);
    commandLine_.print(Str("\n[Queued] ") + expr);
}

} // namespace lv::cad
