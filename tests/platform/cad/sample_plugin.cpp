// A tiny plug-in for the host's tests: registers a class and a few commands,
// keeps a per-drawing counter and defines a function in every drawing.
#include <fstream>
#include <stdexcept>

#include "cad/filer.h"
#include "cad/host.h"
#include "text/format.h"
#include "ui/dialog.h"
#include "ui/prompt.h"

using namespace lv;
using namespace lv::cad;

namespace {

class Note : public DbObject {
public:
    static const ClassDesc* gpDesc;
    static const ClassDesc* desc() { return gpDesc; }
    const ClassDesc* isA() const override { return gpDesc; }
    Str text;
    std::int32_t number = 0;
    Status writeFields(Filer& f) const override {
        assertReadEnabled();
        // Each step's status shows in the filer's final one.
        (void)f.writeUInt32(1);
        (void)f.writeString(text);
        (void)f.writeInt32(number);
        return f.filerStatus();
    }
    Status readFields(Filer& f) override {
        assertWriteEnabled();
        std::uint32_t v = 0;
        if (f.readUInt32(&v) != Status::Ok) return f.filerStatus();
        if (v > 1) return Status::MakeMeProxy;
        (void)f.readString(&text);
        (void)f.readInt32(&number);
        return f.filerStatus();
    }
};
const ClassDesc* Note::gpDesc = nullptr;

struct Counter {
    int hellos = 0;
};
DataManager<Counter> counters;

void hello() {
    Counter& c = counters.docData();
    ++c.hellos;
    commandLine().printf("\nHello from the sample plug-in (%d)", c.hellos);
}

void note() {
    Str text;
    if (input().getString(Str("\nNote text: "), text) != InputStatus::Normal) {
        commandLine().print(Str("\nNo note."));
        return;
    }
    Database* db = workingDatabase();
    Dictionary* nod = nullptr;
    if (db->openAs(db->namedObjectsDictionaryId(), OpenMode::Write, nod) != Status::Ok) return;
    DbObject* found = nullptr;
    Dictionary* notes = nullptr;
    if (nod->getAt(Str("NOTES"), found, OpenMode::Write) == Status::Ok) {
        notes = cast<Dictionary>(found);
    } else {
        ObjectId id;
        // A new entry under a fresh dictionary, opened as the dictionary it is: neither is refused.
        (void)nod->setAt(Str("NOTES"), std::make_unique<Dictionary>(), &id);
        (void)db->openAs(id, OpenMode::Write, notes);
    }
    (void)nod->close(); // the open made above
    auto n = std::make_unique<Note>();
    n->text = text;
    n->number = notes->numEntries() + 1;
    (void)notes->setAt(Str("*M"), std::move(n)); // a "*" key is always new
    (void)notes->close();

    // A fixed application name and a new line on layer 0: none is refused.
    (void)db->regApp(Str("LVSAMPLE"));
    auto line = std::make_unique<Line>(Point3d{0, 0, 0}, Point3d{10, 0, 0});
    (void)line->setXData({{code::XAppName, Str("LVSAMPLE")}, {code::XString, text}});
    (void)db->appendEntity(std::move(line));
    commandLine().print(Str("\nNote stored."));
}

// The notes of the drawing that read back as notes (not as proxies).
void listNotes() {
    Database* db = workingDatabase();
    const Dictionary* nod = db->peekAs<Dictionary>(db->namedObjectsDictionaryId());
    ObjectId id;
    if (!nod || nod->getAt(Str("NOTES"), id) != Status::Ok) return;
    const Dictionary* notes = db->peekAs<Dictionary>(id);
    for (DictionaryIterator it(*notes); !it.done(); it.next()) {
        DbObject* obj = nullptr;
        if (it.getObject(obj, OpenMode::Read) != Status::Ok) continue;
        if (const Note* n = cast<Note>(obj)) commandLine().print(lv::format("\nNote %d: ", n->number) + n->text);
        (void)obj->close(); // the open made above
    }
}

void askBox() {
    int answer = ui::messageBox(Str("Continue?"), ui::Buttons::OkCancel);
    commandLine().printf("\nAnswer %d", answer);
}

void pick() {
    ObjectId id;
    Point3d pt;
    InputStatus s = input().entSel(Str("\nSelect an entity: "), id, pt);
    if (s != InputStatus::Normal) {
        commandLine().print(Str("\nNothing selected."));
        return;
    }
    commandLine().printf("\nPicked %d at %.1f,%.1f", static_cast<int>(id.handle), pt.x, pt.y);
}

void where() {
    Point3d pt;
    if (input().getPoint(Str("\nPoint: "), pt) != InputStatus::Normal) {
        commandLine().print(Str("\nNo point."));
        return;
    }
    commandLine().printf("\nPoint %.6f,%.6f", pt.x, pt.y);
}

// A dialog with one multi-line box; its text is printed with its line breaks
// and tabs made visible.
void memo() {
    ui::DialogTemplate t;
    t.id = 900;
    t.caption = Str("Memo");
    t.cx = 200;
    t.cy = 100;
    t.controls.push_back({10, ui::ControlKind::Edit, Str(), 5, 5, 190, 60, ui::cs::Multiline | ui::cs::WantReturn});
    t.controls.push_back({1, ui::ControlKind::Button, Str("OK"), 5, 80, 50, 14, ui::cs::DefaultButton});
    t.controls.push_back({2, ui::ControlKind::Button, Str("Cancel"), 60, 80, 50, 14, 0});
    ui::Dialog d(t);
    if (d.doModal() != ui::IdOk) return;
    const Str text = d.itemText(10);
    Str shown;
    for (char16_t c : text.units()) {
        if (c == u'\r') shown += Str("<CR>");
        else if (c == u'\n') shown += Str("<LF>");
        else if (c == u'\t') shown += Str("<TAB>");
        else shown += c;
    }
    commandLine().print(Str("\nMemo [") + shown + Str("]"));
}

// A dialog that takes a number: OK refuses any other text, as a user sees it.
class LevelDialog : public ui::Dialog {
public:
    LevelDialog() : ui::Dialog(levelTemplate()) {}
    double level = 0;

private:
    static ui::DialogTemplate levelTemplate() {
        ui::DialogTemplate t;
        t.id = 910;
        t.caption = Str("Level");
        t.cx = 120;
        t.cy = 50;
        t.controls.push_back({10, ui::ControlKind::Edit, Str(), 5, 5, 110, 14, 0});
        t.controls.push_back({1, ui::ControlKind::Button, Str("OK"), 5, 30, 50, 14, ui::cs::DefaultButton});
        t.controls.push_back({2, ui::ControlKind::Button, Str("Cancel"), 60, 30, 50, 14, 0});
        return t;
    }
    void doDataExchange(ui::DataExchange& dx) override { dx.text(10, level); }
};

void level() {
    LevelDialog d;
    if (d.doModal() != ui::IdOk) return;
    commandLine().printf("\nLevel %.2f", d.level);
}

// Writes a text into the file the user chooses; a file it cannot write is
// told to the user and to the host: on the command line (WRITE), or in the
// box of the dialog library's kind (WRITEBOX), which tells the host itself.
void writeFileTelling(bool inABox) {
    Str path;
    ui::FileDialogRequest request;
    request.open = false;
    request.title = Str("Write to");
    if (!ui::fileDialog(request, path)) return;
    std::ofstream out(path.toUtf8());
    out << "written by the sample plug-in\n";
    if (!out.flush()) {
        const Str why = Str("Cannot write ") + path + Str(".");
        if (inABox) {
            ui::cannotWrite(why);
            return;
        }
        commandStack().commandFailed(why);
        commandLine().print(Str("\n") + why);
        return;
    }
    commandLine().print(Str("\nWrote ") + path);
}
void writeFile() { writeFileTelling(false); }
void writeFileWithABox() { writeFileTelling(true); }

// A command that ends on an error it does not handle.
void fail() { throw std::runtime_error("the sample command failed"); }

void registerNote() {
    if (Note::gpDesc) {
        const ClassDesc* held = classRegistry().find(Str("lvnote"));
        if (held == Note::gpDesc) return;
    }
    ClassDesc d;
    d.name = Str("lvnote");
    d.parentName = Str(kRootClassName);
    d.dxfName = Str("LVNOTE");
    d.appName = Str("LVSAMPLEAPP");
    d.dwgVersion = 31;
    d.maintenanceVersion = 81;
    d.create = [] { return std::make_unique<Note>(); };
    Note::gpDesc = classRegistry().add(d);
    classRegistry().buildHierarchy();
}

} // namespace

extern "C" int acrxEntryPoint(int message, void* packet) {
    switch (static_cast<AppMessage>(message)) {
        case AppMessage::InitApp:
            // The id is the one the host gave this plug-in; the names are distinct.
            (void)host().unlockApplication(packet);
            (void)host().registerAppMDIAware(packet);
            registerNote();
            (void)commandStack().addCommand(Str("SAMPLE"), Str("HELLO"), Str("HELLO"), cmdflags::Modal, hello);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("NOTE"), Str("NOTE"), cmdflags::Modal, note);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("NOTES"), Str("NOTES"), cmdflags::Modal, listNotes);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("ASKBOX"), Str("ASKBOX"), cmdflags::Modal, askBox);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("PICK"), Str("PICK"), cmdflags::Modal, pick);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("WHERE"), Str("WHERE"), cmdflags::Modal, where);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("MEMO"), Str("MEMO"), cmdflags::Modal, memo);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("FAIL"), Str("FAIL"), cmdflags::Modal, fail);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("LEVEL"), Str("LEVEL"), cmdflags::Modal, level);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("WRITE"), Str("WRITE"), cmdflags::Modal, writeFile);
            (void)commandStack().addCommand(Str("SAMPLE"), Str("WRITEBOX"), Str("WRITEBOX"), cmdflags::Modal,
                                            writeFileWithABox);
            break;
        // A fixed name, defined at load: neither is refused.
        case AppMessage::LoadDrawing: (void)host().defineFunction(Str("sampleFn"), 0); break;
        case AppMessage::UnloadDrawing: (void)host().undefineFunction(Str("sampleFn"), 0); break;
        case AppMessage::InvokeFunction:
            if (host().functionCode() == 0) commandLine().print(Str("\nsampleFn ran"));
            break;
        case AppMessage::UnloadApp:
            commandStack().removeGroup(Str("SAMPLE"));
            if (Note::gpDesc) (void)classRegistry().remove(Note::gpDesc); // still registered: not refused
            Note::gpDesc = nullptr;
            break;
        default: break;
    }
    return static_cast<int>(AppResult::Ok);
}

extern "C" unsigned acrxGetApiVersion() { return kApiVersion; }
