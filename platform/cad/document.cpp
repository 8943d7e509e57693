/*
 * Holds the open drawings and tracks which one is current. New, adopted and read drawings all pass
 * through add, which makes them current and tells the open listeners; closeDocument tells the
 * close listeners before it lets the drawing go. When a class is removed from the registry, the
 * hook set in the constructor turns its objects in every open drawing into proxies.
 */
#include "cad/document.h"

#include <algorithm>

#include "cad/dxf.h"
#include "cad/filer.h"
#include "cad/transaction.h"

namespace lv::cad {

Document::Document(std::unique_ptr<Database> db, Str path) : db_(std::move(db)), path_(std::move(path)) {}

Document::~Document() {
    // Records first: a record may look at its drawing while it goes.
    records_.clear();
}

DocumentManager::DocumentManager() {
    classRegistry().setRemovalHook([this](const ClassDesc* cls) { convertToProxies(cls); });
}

DocumentManager& DocumentManager::instance() {
    static DocumentManager manager;
    return manager;
}

Document& DocumentManager::add(std::unique_ptr<Document> doc) {
    docs_.push_back(std::move(doc));
    // Refers to the heap object, so it stays good when docs_ grows.
    Document& d = *docs_.back();
    current_ = &d;
    // A copy, so a listener may add or remove listeners while the loop runs.
    auto listeners = openListeners_;
    for (auto& [token, l] : listeners) l(d);
    return d;
}

Document& DocumentManager::newDocument() { return add(std::make_unique<Document>(std::make_unique<Database>())); }

Document& DocumentManager::adoptDatabase(std::unique_ptr<Database> db, const Str& path) {
    return add(std::make_unique<Document>(std::move(db), path));
}

Document* DocumentManager::openDocument(const Str& path, Status* status, Str* message) {
    Str why;
    std::unique_ptr<Database> db = readDxf(path, status, &why);
    // Written on success too, since a drawing that was read may report what it left out.
    if (message) *message = why;
    if (!db) return nullptr;
    return &add(std::make_unique<Document>(std::move(db), path));
}

void DocumentManager::closeDocument(Document& doc) {
    auto it = std::find_if(docs_.begin(), docs_.end(), [&](const auto& d) { return d.get() == &doc; });
    if (it == docs_.end()) return;
    auto listeners = closeListeners_;
    for (auto& [token, l] : listeners) l(doc);
    // Held until the end of the function, so the document is destroyed only after docs_ and
    // current_ have stopped pointing at it.
    std::unique_ptr<Document> gone = std::move(*it);
    docs_.erase(it);
    if (current_ == gone.get()) current_ = docs_.empty() ? nullptr : docs_.back().get();
}

void DocumentManager::closeAll() {
    while (!docs_.empty()) closeDocument(*docs_.back());
}

void DocumentManager::setCurrent(Document* doc) {
    if (!doc) {
        current_ = nullptr;
        return;
    }
    // A document that is not in the list leaves the current one as it was.
    for (const auto& d : docs_)
        if (d.get() == doc) current_ = doc;
}

int DocumentManager::addOpenListener(Listener l) {
    // Both lists draw on one counter, so a token names one listener across them and removeListener
    // can search both.
    openListeners_.emplace_back(nextToken_, std::move(l));
    return nextToken_++;
}

int DocumentManager::addCloseListener(Listener l) {
    closeListeners_.emplace_back(nextToken_, std::move(l));
    return nextToken_++;
}

void DocumentManager::removeListener(int token) {
    auto drop = [token](auto& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [token](const auto& p) { return p.first == token; }), v.end());
    };
    drop(openListeners_);
    drop(closeListeners_);
}

void DocumentManager::dropRecords(const void* manager) {
    // Records are keyed by the manager's address, which is only compared here.
    for (auto& d : docs_) d->records_.erase(manager);
}

void DocumentManager::convertToProxies(const ClassDesc* cls) {
    for (auto& d : docs_) {
        Database& db = d->database();
        for (ObjectId id : db.allObjects()) {
            DbObject* o = db.peek(id);
            // Compares the exact class: an object of a derived class is passed over.
            if (!o || o->isA() != cls) continue;
            Filer filer;
            // What the class filed before any refusal is what the proxy keeps.
            (void)db.fileOut(*o, filer);
            auto proxy = std::make_unique<ProxyObject>();
            proxy->info = ProxyClassInfo{cls->name, cls->dxfName, cls->appName, cls->proxyFlags, false};
            proxy->data = rawGroupsOf(cls->name, filer.values());
            // Comes last, because the fields are filed from the object being replaced; the handle
            // stays, so ids held elsewhere find the proxy.
            db.replaceObject(id, std::move(proxy));
        }
    }
}

Database* workingDatabase() {
    Document* d = DocumentManager::instance().current();
    return d ? &d->database() : nullptr;
}

} // namespace lv::cad
