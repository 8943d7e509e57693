#pragma once
// Open drawings, the current one, and per-drawing records that plug-ins keep
// beside a drawing (one record of a type per drawing, made on first access and
// destroyed with the drawing).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "cad/database.h"
#include "text/str.h"

namespace lv::cad {

class TransactionManager;

class Document {
public:
    explicit Document(std::unique_ptr<Database> db, Str path = {});
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Database& database() { return *db_; }
    const Database& database() const { return *db_; }
    // The file the drawing was opened from or last saved as; empty for a new one.
    const Str& path() const { return path_; }
    void setPath(const Str& path) { path_ = path; }
    // The drawing's transactions (cad/transaction.h).
    TransactionManager& transactionManager();

private:
    friend class DocumentManager;
    template <class T>
    friend class DataManager;
    std::unique_ptr<Database> db_;
    Str path_;
    std::unique_ptr<TransactionManager> transactions_;
    // Per-drawing records, keyed by the data manager that made them.
    std::map<const void*, std::shared_ptr<void>> records_;
};

class DocumentManager {
public:
    static DocumentManager& instance();

    // A new empty drawing, made current.
    Document& newDocument();
    // Reads a DXF drawing and makes it current; null with the reason in status.
    // The message is readDxf's: the reason, or what an opened drawing left out.
    Document* openDocument(const Str& path, Status* status = nullptr, Str* message = nullptr);
    // Takes a database that was built elsewhere (tests, importers) as a new drawing.
    Document& adoptDatabase(std::unique_ptr<Database> db, const Str& path = {});
    // Closes a drawing: its per-drawing records are destroyed with it. The current
    // drawing becomes the last one opened before it, or none.
    void closeDocument(Document& doc);
    void closeAll();

    Document* current() const { return current_; }
    void setCurrent(Document* doc);
    const std::vector<std::unique_ptr<Document>>& documents() const { return docs_; }

    // Listeners told when a drawing was opened (made or read) and before it closes.
    using Listener = std::function<void(Document&)>;
    int addOpenListener(Listener l);
    int addCloseListener(Listener l);
    void removeListener(int token);

    // Drops every record a data manager made (the manager goes away).
    void dropRecords(const void* manager);
    // Turns every live object of a class that goes away into a proxy.
    void convertToProxies(const struct ClassDesc* cls);

private:
    DocumentManager();
    Document& add(std::unique_ptr<Document> doc);
    std::vector<std::unique_ptr<Document>> docs_;
    Document* current_ = nullptr;
    std::vector<std::pair<int, Listener>> openListeners_, closeListeners_;
    int nextToken_ = 1;
};

// The database of the current drawing; null when no drawing is open.
Database* workingDatabase();

// One record of type T per drawing. On first access in a drawing the record is
// copied from a default-constructed T, so T's copy constructor decides what a
// drawing's record starts with. It is destroyed when the drawing closes or the
// manager goes away.
template <class T>
class DataManager {
public:
    // The document manager is made first so that it outlives every record
    // manager: statics are destroyed in the reverse order of their making.
    DataManager() { DocumentManager::instance(); }
    ~DataManager() { DocumentManager::instance().dropRecords(this); }
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The current drawing's record; a drawing is made when none is open.
    T& docData() {
        DocumentManager& dm = DocumentManager::instance();
        Document* doc = dm.current();
        return docData(doc ? *doc : dm.newDocument());
    }
    T& docData(Document& doc) {
        auto it = doc.records_.find(this);
        if (it == doc.records_.end()) {
            const auto prototype = std::make_unique<T>(); // records can be large: not on the stack
            it = doc.records_.emplace(this, std::make_shared<T>(static_cast<const T&>(*prototype))).first;
        }
        return *static_cast<T*>(it->second.get());
    }
    bool hasData(const Document& doc) const { return doc.records_.count(this) > 0; }
};

} // namespace lv::cad
