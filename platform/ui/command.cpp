/*
 * Stores handlers by id and runs them, returning false for an id without one.
 */
#include "ui/command.h"

namespace lv::ui {

// Every id gets its own entry, so onCommand can later replace one of them alone.
void CommandTarget::onCommandRange(int first, int last, RangeHandler h) {
    for (int id = first; id <= last; ++id) handlers_[id] = [h, id] { h(id); };
}

bool CommandTarget::runCommand(int id) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    // Copy: the handler may replace its own entry.
    Handler h = it->second;
    h();
    return true;
}

bool CommandTarget::runUpdate(CommandUI& ui) {
    auto it = updates_.find(ui.id());
    if (it == updates_.end()) return false;
    UpdateHandler h = it->second;
    h(ui);
    return true;
}

} // namespace lv::ui
