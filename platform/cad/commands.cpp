/*
 * Keeps what commands print and runs commands by name. A run looks the name up, puts a copy of the
 * command on the active stack, calls its handler and takes the copy off again, whether the handler
 * returned or threw. An exception becomes a line on the host's command line and a failed status.
 * Commands carry the owner tag that was set when they were added, so an application's commands can
 * be dropped together.
 */
#include "cad/commands.h"

#include <algorithm>
#include <exception>

#include "cad/host.h"

namespace lv::cad {

void CommandLine::print(const Str& text) {
    text_ += text;
    prints_.push_back(text);
    if (echo_) echo_(text);
}

// A final line without a break is kept, and a break at the end adds no empty line: "\nA\nB\n"
// gives "", "A" and "B".
std::vector<Str> CommandLine::lines() const {
    std::vector<Str> out;
    Str cur;
    for (char16_t c : text_.units()) {
        if (c == u'\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) out.push_back(cur);
    return out;
}

void CommandLine::clear() {
    text_.clear();
    prints_.clear();
}

Status CommandStack::addCommand(const Str& group, const Str& globalName, const Str& localName, int flags,
                                std::function<void()> handler) {
    if (group.isEmpty() || globalName.isEmpty() || !handler) return Status::InvalidInput;
    // Only the same group is checked; another group may hold the same global name.
    for (const Command& c : commands_)
        if (sameName(c.group, group) && sameName(c.globalName, globalName)) return Status::DuplicateKey;
    commands_.push_back(
        {group, globalName, localName.isEmpty() ? globalName : localName, flags, std::move(handler), ownerTag_});
    return Status::Ok;
}

Status CommandStack::removeCommand(const Str& group, const Str& globalName) {
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) {
        return sameName(c.group, group) && sameName(c.globalName, globalName);
    });
    if (it == commands_.end()) return Status::KeyNotFound;
    commands_.erase(it);
    return Status::Ok;
}

int CommandStack::removeGroup(const Str& group) {
    auto before = commands_.size();
    commands_.erase(
        std::remove_if(commands_.begin(), commands_.end(), [&](const Command& c) { return sameName(c.group, group); }),
        commands_.end());
    return static_cast<int>(before - commands_.size());
}

int CommandStack::removeOwned(const void* tag) {
    auto before = commands_.size();
    commands_.erase(
        std::remove_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.owner == tag; }),
        commands_.end());
    return static_cast<int>(before - commands_.size());
}

// A leading "_", "." or "_." is dropped, so "_.LINE" looks up "LINE". The pointer leads into the
// command list and does not outlast a change to that list.
const Command* CommandStack::lookup(const Str& name) const {
    Str n = name;
    if (n.length() > 0 && (n[0] == u'_' || n[0] == u'.')) n = n.mid(n[0] == u'_' && n[1] == u'.' ? 2 : 1);
    // The search goes backwards so that the latest addition wins. Global names are tried
    // throughout before a local name can match.
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
        if (sameName(it->globalName, n)) return &*it;
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
        if (sameName(it->localName, n)) return &*it;
    return nullptr;
}

Status CommandStack::run(const Str& name) {
    const Command* c = lookup(name);
    if (!c) return Status::UnknownCommand;
    if (!active_.empty() && !(c->flags & cmdflags::Transparent)) return Status::CommandRefused;
    // A copy: the handler may remove its own group (an unload command).
    active_.push_back(*c);
    Status result = Status::Ok;
    try {
        active_.back().handler();
    } catch (const std::exception& e) {
        host().commandLine().print(Str("\n*Error* ") + Str(e.what()));
        result = Status::InvalidInput;
    } catch (...) {
        host().commandLine().print(Str("\n*Error* the command failed"));
        result = Status::InvalidInput;
    }
    // Reached after a caught exception as well; otherwise the command would seem to be still
    // running and later ones would be refused.
    active_.pop_back();
    return result;
}

// With nested commands, the innermost one is reported.
void CommandStack::commandFailed(const Str& why) {
    if (!active_.empty() && onFailed_) onFailed_(active_.back().globalName, why);
}

} // namespace lv::cad
