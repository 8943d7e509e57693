#pragma once
// Commands by numeric id, their handlers and the update-UI pass.
//
// Every class that takes part in routing (view, document, frame, application)
// is a CommandTarget: a table of handlers by id and a table of update handlers
// by id. The application asks the targets in order; the first that handles an
// id runs it. An id that no target handles is disabled.
#include <functional>
#include <optional>
#include <unordered_map>

#include "text/str.h"

namespace lv::ui {

// The state that one update pass gives a command's menu item, button or pane.
class CommandUI {
public:
    explicit CommandUI(int id) : id_(id) {}
    int id() const { return id_; }

    void enable(bool on = true) { enabled_ = on; }
    void setCheck(int state = 1) { checked_ = state; }
    void setText(const Str& text) { text_ = text; }

    bool enabled() const { return enabled_; }
    // Unset when no handler said anything about the check mark or text.
    const std::optional<int>& checked() const { return checked_; }
    const std::optional<Str>& text() const { return text_; }

private:
    int id_;
    bool enabled_ = true;
    std::optional<int> checked_;
    std::optional<Str> text_;
};

class CommandTarget {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CommandUI&)>;

    virtual ~CommandTarget() = default;

    void onCommand(int id, Handler h) { handlers_[id] = std::move(h); }
    // One handler for the ids first..last; it receives the id.
    void onCommandRange(int first, int last, RangeHandler h);
    void onUpdate(int id, UpdateHandler h) { updates_[id] = std::move(h); }
    void removeCommand(int id) {
        handlers_.erase(id);
        updates_.erase(id);
    }

    bool handlesCommand(int id) const { return handlers_.count(id) != 0; }
    bool hasUpdate(int id) const { return updates_.count(id) != 0; }

    // True when this target ran the command.
    bool runCommand(int id);
    // True when this target has an update handler for the id and ran it.
    bool runUpdate(CommandUI& ui);

private:
    std::unordered_map<int, Handler> handlers_;
    std::unordered_map<int, UpdateHandler> updates_;
};

} // namespace lv::ui
