/*
 * Keeps a stack of transactions, each a list of the objects it opened, and closes a whole list
 * when its transaction ends. The manager is made by the document on first use and works on that
 * document's database.
 */
#include "cad/transaction.h"

#include <algorithm>
#include <memory>

#include "cad/document.h"

namespace lv::cad {

TransactionManager::~TransactionManager() {
    while (!open_.empty()) (void)endTransaction(); // one is open: not refused
}

void TransactionManager::startTransaction() { open_.emplace_back(); }

Status TransactionManager::getObject(DbObject*& obj, ObjectId id, OpenMode mode) {
    obj = nullptr;
    if (open_.empty()) return Status::NotApplicable;
    auto& held = open_.back();
    DbObject* peeked = db_.peek(id);
    // Just the newest list is searched: an object held by an outer transaction goes through
    // db_.open again, under the usual open rules. Each list holds an object once, so one close
    // answers one open.
    if (peeked && std::find(held.begin(), held.end(), peeked) != held.end()) {
        if (mode == OpenMode::Write) {
            const Status s = peeked->upgradeOpen();
            if (s != Status::Ok) return s;
        }
        obj = peeked;
        return Status::Ok;
    }
    const Status s = db_.open(id, mode, obj);
    if (s != Status::Ok) return s;
    held.push_back(obj);
    return Status::Ok;
}

Status TransactionManager::endTransaction() {
    if (open_.empty()) return Status::NotApplicable;
    // Closes in the reverse of the order in which the objects were opened.
    for (auto it = open_.back().rbegin(); it != open_.back().rend(); ++it)
        (void)(*it)->close(); // each was opened by getObject
    open_.pop_back();
    return Status::Ok;
}

TransactionManager& Document::transactionManager() {
    if (!transactions_) transactions_ = std::make_unique<TransactionManager>(*db_);
    return *transactions_;
}

TransactionManager* transactionManager() {
    Document* doc = DocumentManager::instance().current();
    return doc ? &doc->transactionManager() : nullptr;
}

} // namespace lv::cad
