#pragma once
// The command line (every printed text kept, and echoed where the host shows
// it) and the command stack: groups of commands with global and local names
// and flags, looked up and run by name.
#include <functional>
#include <string>
#include <vector>

#include "cad/types.h"
#include "text/format.h"
#include "text/str.h"

namespace lv::cad {

class CommandLine {
public:
    // Prints a text as given; notices begin with "\n" by convention.
    void print(const Str& text);
    template <class... A>
    void printf(const char* fmt, const A&... a) {
        print(lv::format(fmt, a...));
    }
    template <class... A>
    void printf(std::u16string_view fmt, const A&... a) {
        print(lv::format(fmt, a...));
    }

    // Everything printed since the last clear, joined.
    const Str& text() const { return text_; }
    // Each print call, in order.
    const std::vector<Str>& prints() const { return prints_; }
    // The printed text split at line breaks (an empty first line when it began with "\n").
    std::vector<Str> lines() const;
    void clear();
    // Where printed text also goes (the host program: stdout as UTF-8).
    void setEcho(std::function<void(const Str&)> echo) { echo_ = std::move(echo); }

private:
    Str text_;
    std::vector<Str> prints_;
    std::function<void(const Str&)> echo_;
};

namespace cmdflags {
inline constexpr int Modal = 0;
inline constexpr int Transparent = 0x1;
inline constexpr int UsePickSet = 0x2;
inline constexpr int Session = 0x200000;
} // namespace cmdflags

struct Command {
    Str group;
    Str globalName;
    Str localName;
    int flags = cmdflags::Modal;
    std::function<void()> handler;
    const void* owner = nullptr; // the application that added it
};

class CommandStack {
public:
    // Adds a command. DuplicateKey when the group already has that global name,
    // InvalidInput for an empty name or a missing handler.
    Status addCommand(const Str& group, const Str& globalName, const Str& localName, int flags,
                      std::function<void()> handler);
    // Removes one command of a group; KeyNotFound when absent.
    Status removeCommand(const Str& group, const Str& globalName);
    // Removes a whole group; answers how many commands went.
    int removeGroup(const Str& group);
    // Looks a typed name up (global, then local names; without case). The group
    // added last wins when two groups share a name.
    const Command* lookup(const Str& name) const;
    bool has(const Str& name) const { return lookup(name) != nullptr; }
    const std::vector<Command>& commands() const { return commands_; }
    // Commands added from now on belong to tag (the host sets the application
    // it is talking to); removeOwned drops what an application left behind.
    void setOwnerTag(const void* tag) { ownerTag_ = tag; }
    int removeOwned(const void* tag);

    // Runs a command. UnknownCommand when no command has that name; CommandRefused
    // when a command is running and this one is not transparent. A handler that
    // throws ends its command; the error goes to the command line and Ok is not
    // answered.
    Status run(const Str& name);
    // The command now running, or null.
    const Command* active() const { return active_.empty() ? nullptr : &active_.back(); }

    // Called by a running command that could not do what it was asked (a
    // file it was to write, say), once it tells the user why: the host that
    // runs a batch job stops there. Outside a command, or with no handler set,
    // nothing happens.
    void commandFailed(const Str& why);
    // The host's handler of commandFailed: the running command's global name and why.
    void setOnFailed(std::function<void(const Str& command, const Str& why)> handler) {
        onFailed_ = std::move(handler);
    }

private:
    std::function<void(const Str&, const Str&)> onFailed_;
    std::vector<Command> commands_;
    std::vector<Command> active_;
    const void* ownerTag_ = nullptr;
};

} // namespace lv::cad
