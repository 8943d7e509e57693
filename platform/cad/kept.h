#pragma once
// What a drawing read from a file holds and the host does not model, kept as
// read so that saving the drawing loses nothing of it.
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cad/proxy.h"

namespace lv::cad {

// One record as it stands in the file: its type line and every group after it.
struct KeptRecord {
    std::string type;
    std::vector<RawGroup> groups;

    // Its handle (group 5, or 105 in a dimension style), 0 when it has none
    // or it is no 64-bit number, as the reader takes handles.
    std::uint64_t handle() const {
        for (std::size_t i = 0; i < groups.size() && i < 3; ++i)
            if (groups[i].code == 5 || groups[i].code == 105) {
                const std::string& t = groups[i].text;
                const std::size_t b = t.find_first_not_of(' ');
                std::uint64_t h = 0;
                if (b != std::string::npos) std::from_chars(t.data() + b, t.data() + t.size(), h, 16);
                return h;
            }
        return 0;
    }
};

// The groups of one modelled object that the host does not use itself.
struct KeptGroups {
    // Application groups (102 "{ACAD_XDICTIONARY" ...) between the handle and the owner.
    std::vector<RawGroup> head;
    // Groups the host does not write, by the subclass they stand in (its
    // marker and which of the markers of that name it is, from 0).
    struct Part {
        std::string subclass;
        int occurrence = 0;
        std::vector<RawGroup> groups;
    };
    std::vector<Part> parts;
    // Groups the host writes with a value of its own (flags, line weight),
    // as read: the read value goes back where the host's value agrees with it.
    std::vector<RawGroup> replaced;
    // The unused groups of each vertex of a polyline, in vertex order.
    std::vector<std::vector<RawGroup>> vertices;
    // Records that go with this one as a unit (the ATTRIBs and SEQEND of an
    // INSERT, the VERTEXs and SEQEND of a polyline kept as read).
    std::vector<KeptRecord> followers;

    const std::vector<RawGroup>* part(std::string_view subclass, int occurrence = 0) const {
        for (const Part& p : parts)
            if (p.subclass == subclass && p.occurrence == occurrence) return &p.groups;
        return nullptr;
    }
    const RawGroup* replacedGroup(int code) const {
        for (const RawGroup& g : replaced)
            if (g.code == code) return &g;
        return nullptr;
    }
};

// The parts of a drawing file the host keeps without modelling them.
struct KeptDrawing {
    // The release the file was written in ("AC1024"); from AC1021 on its
    // texts are UTF-8, and a save keeps both so that no name is escaped.
    // AC1021 for a file that named no release and was read as UTF-8.
    std::string acadVer;
    // The code page an earlier release's file names, when the host knows it
    // ("ANSI_1251"): a save writes the texts in it. ANSI_1252, the host's own,
    // only for a file that held its texts as bytes, not escapes alone; empty
    // for any other file.
    std::string codePage;
    // Header variables the host does not know: the name and its groups.
    std::vector<std::pair<std::string, std::vector<RawGroup>>> variables;
    std::vector<KeptRecord> classes;
    // The tables in file order; the host's own (LAYER, STYLE, APPID) are
    // written from the drawing where they stand and hold only their name.
    struct Table {
        std::string name;
        KeptRecord head;
        std::vector<KeptRecord> records;
    };
    std::vector<Table> tables;
    bool hasBlocks = false;
    std::vector<KeptRecord> blocks;        // the BLOCKS section, every record
    std::vector<KeptRecord> paperEntities; // the ENTITIES section's paper-space records
    std::vector<KeptRecord> objects;       // objects no dictionary of the drawing reaches
    std::uint64_t modelSpace = 0;          // the handle of "*Model_Space", 0 when the file has none

    const Table* table(std::string_view name) const {
        for (const Table& t : tables)
            if (t.name == name) return &t;
        return nullptr;
    }
};

} // namespace lv::cad
