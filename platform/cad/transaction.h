#pragma once
// Transactions: objects got through a transaction stay open until it ends,
// which closes them all at once, so a command reading many objects needs no
// close of its own for each. The usual open rules apply to every get.
#include <vector>

#include "cad/database.h"

namespace lv::cad {

class TransactionManager {
public:
    explicit TransactionManager(Database& db) : db_(db) {}
    TransactionManager(const TransactionManager&) = delete;
    TransactionManager& operator=(const TransactionManager&) = delete;
    ~TransactionManager();

    // Transactions nest; gets belong to the newest one.
    void startTransaction();
    // Opens the object for the newest transaction. Getting an object that
    // transaction already holds answers the same object (a read held is
    // upgraded for a write get). NotApplicable when no transaction is active.
    Status getObject(DbObject*& obj, ObjectId id, OpenMode mode);
    // Closes every object of the newest transaction; NotApplicable when none.
    Status endTransaction();
    int numActiveTransactions() const { return static_cast<int>(open_.size()); }

private:
    Database& db_;
    std::vector<std::vector<DbObject*>> open_;
};

// The transaction manager of the current drawing; null when no drawing is open.
TransactionManager* transactionManager();

} // namespace lv::cad
