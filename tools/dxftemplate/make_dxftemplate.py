#!/usr/bin/env python3
"""Writes kertavo/dxftemplate_data.cpp: the fixed head and tail of every DXF
file the program exports (release 2004, "AC1018").

The head holds the HEADER, CLASSES, TABLES and BLOCKS sections and opens the
ENTITIES section; the tail closes it and writes the OBJECTS section. Both are
constants: run this once after changing a table below and commit the output.

    python3 tools/dxftemplate/make_dxftemplate.py kertavo/dxftemplate_data.cpp
"""
import sys

# Integer groups written in a six-character field (16-bit and 8-bit codes) and
# in a nine-character field (32-bit codes).
SHORT = set(range(60, 80)) | set(range(170, 180)) | set(range(270, 300)) | set(range(370, 390)) | {1070}
LONG = set(range(90, 100)) | set(range(420, 430)) | {1071}


def code_line(code):
    return str(code) if code >= 1000 else "%3d" % code


def value_line(code, v):
    if isinstance(v, int):
        if code in SHORT:
            return "%6d" % v
        if code in LONG:
            return "%9d" % v
        raise ValueError("integer for group %d" % code)
    return v


class Out:
    def __init__(self):
        self.lines = []

    def raw(self, *lines):
        self.lines.extend(lines)

    def g(self, code, v):
        self.lines.append(code_line(code))
        self.lines.append(value_line(code, v))

    def gs(self, pairs):
        for code, v in pairs:
            self.g(code, v)


# ---------------------------------------------------------------- HEADER
P3_0 = [(10, "0.0"), (20, "0.0"), (30, "0.0")]
HEADER = [
    (["$ACADVER"], [(1, "AC1018")]),
    (["$ACADMAINTVER"], [(70, 104)]),
    (["$DWGCODEPAGE"], [(3, "ANSI_1252")]),
    (["$LASTSAVEDBY"], [(1, "TAMVEL42")]),
    (["$INSBASE"], P3_0),
    (["$EXTMIN"], [(10, "-190.841865196824"), (20, "46.04765622848316"), (30, "0.0")]),
    (["$EXTMAX"], [(10, "-156.981284099331"), (20, "50.15150747360851"), (30, "0.0")]),
    (["$LIMMIN"], [(10, "0.0"), (20, "0.0")]),
    (["$LIMMAX"], [(10, "420.0"), (20, "297.0")]),
    (["$ORTHOMODE"], [(70, 0)]),
    (["$REGENMODE", "$FILLMODE"], [(70, 1)]),
    (["$QTEXTMODE"], [(70, 0)]),
    (["$MIRRTEXT"], [(70, 1)]),
    (["$LTSCALE"], [(40, "1.0")]),
    (["$ATTMODE"], [(70, 1)]),
    (["$TEXTSIZE"], [(40, "2.5")]),
    (["$TRACEWID"], [(40, "1.0")]),
    (["$TEXTSTYLE"], [(7, "STANDARD")]),
    (["$CLAYER"], [(8, "0")]),
    (["$CELTYPE"], [(6, "CONTINUOUS")]),
    (["$CECOLOR"], [(62, 256)]),
    (["$CELTSCALE"], [(40, "1.0")]),
    (["$DISPSILH"], [(70, 0)]),
    (["$DIMSCALE"], [(40, "1.0")]),
    (["$DIMASZ"], [(40, "2.5")]),
    (["$DIMEXO"], [(40, "0.625")]),
    (["$DIMDLI"], [(40, "3.75")]),
    (["$DIMRND", "$DIMDLE"], [(40, "0.0")]),
    (["$DIMEXE"], [(40, "1.25")]),
    (["$DIMTP", "$DIMTM"], [(40, "0.0")]),
    (["$DIMTXT", "$DIMCEN"], [(40, "2.5")]),
    (["$DIMTSZ"], [(40, "0.0")]),
    (["$DIMTOL", "$DIMLIM", "$DIMTIH", "$DIMTOH", "$DIMSE1", "$DIMSE2"], [(70, 0)]),
    (["$DIMTAD"], [(70, 1)]),
    (["$DIMZIN"], [(70, 8)]),
    (["$DIMBLK"], [(1, "")]),
    (["$DIMASO", "$DIMSHO"], [(70, 1)]),
    (["$DIMPOST", "$DIMAPOST"], [(1, "")]),
    (["$DIMALT"], [(70, 0)]),
    (["$DIMALTD"], [(70, 4)]),
    (["$DIMALTF"], [(40, "0.0394")]),
    (["$DIMLFAC"], [(40, "1.0")]),
    (["$DIMTOFL"], [(70, 1)]),
    (["$DIMTVP"], [(40, "0.0")]),
    (["$DIMTIX", "$DIMSOXD", "$DIMSAH"], [(70, 0)]),
    (["$DIMBLK1", "$DIMBLK2"], [(1, "")]),
    (["$DIMSTYLE"], [(2, "STANDARD")]),
    (["$DIMCLRD", "$DIMCLRE", "$DIMCLRT"], [(70, 0)]),
    (["$DIMTFAC"], [(40, "1.0")]),
    (["$DIMGAP"], [(40, "0.625")]),
    (["$DIMJUST", "$DIMSD1", "$DIMSD2"], [(70, 0)]),
    (["$DIMTOLJ"], [(70, 1)]),
    (["$DIMTZIN", "$DIMALTZ", "$DIMALTTZ", "$DIMUPT"], [(70, 0)]),
    (["$DIMDEC", "$DIMTDEC"], [(70, 4)]),
    (["$DIMALTU", "$DIMALTTD"], [(70, 2)]),
    (["$DIMTXSTY"], [(7, "STANDARD")]),
    (["$DIMAUNIT", "$DIMADEC"], [(70, 0)]),
    (["$DIMALTRND"], [(40, "0.0")]),
    (["$DIMAZIN"], [(70, 0)]),
    (["$DIMDSEP"], [(70, 46)]),
    (["$DIMATFIT"], [(70, 3)]),
    (["$DIMFRAC"], [(70, 0)]),
    (["$DIMLDRBLK"], [(1, "")]),
    (["$DIMLUNIT"], [(70, 2)]),
    (["$DIMLWD", "$DIMLWE"], [(70, -2)]),
    (["$DIMTMOVE"], [(70, 0)]),
    (["$LUNITS"], [(70, 2)]),
    (["$LUPREC"], [(70, 4)]),
    (["$SKETCHINC"], [(40, "1.0")]),
    (["$FILLETRAD"], [(40, "10.0")]),
    (["$AUNITS", "$AUPREC"], [(70, 0)]),
    (["$MENU"], [(1, ".")]),
    (["$ELEVATION", "$PELEVATION", "$THICKNESS"], [(40, "0.0")]),
    (["$LIMCHECK"], [(70, 0)]),
    (["$CHAMFERA", "$CHAMFERB"], [(40, "10.0")]),
    (["$CHAMFERC", "$CHAMFERD"], [(40, "0.0")]),
    (["$SKPOLY"], [(70, 0)]),
    (["$TDCREATE"], [(40, "2451468.219502002")]),
    (["$TDUCREATE"], [(40, "2451468.511168669")]),
    (["$TDUPDATE"], [(40, "2456521.959258889")]),
    (["$TDUUPDATE"], [(40, "2456522.250925555")]),
    (["$TDINDWG"], [(40, "0.1326273727")]),
    (["$TDUSRTIMER"], [(40, "0.1326253356")]),
    (["$USRTIMER"], [(70, 1)]),
    (["$ANGBASE"], [(50, "0.0")]),
    (["$ANGDIR", "$PDMODE"], [(70, 0)]),
    (["$PDSIZE", "$PLINEWID"], [(40, "0.0")]),
    (["$SPLFRAME"], [(70, 0)]),
    (["$SPLINETYPE"], [(70, 6)]),
    (["$SPLINESEGS"], [(70, 8)]),
    # The writers number their entities with decimal counters that readers take
    # as hexadecimal handles; the seed must lie above all of them, or a program
    # adding objects to the drawing would give out handles already in use.
    (["$HANDSEED"], [(5, "A000000000")]),
    (["$SURFTAB1", "$SURFTAB2", "$SURFTYPE", "$SURFU", "$SURFV"], [(70, 6)]),
    (["$UCSBASE", "$UCSNAME"], [(2, "")]),
    (["$UCSORG"], P3_0),
    (["$UCSXDIR"], [(10, "1.0"), (20, "0.0"), (30, "0.0")]),
    (["$UCSYDIR"], [(10, "0.0"), (20, "1.0"), (30, "0.0")]),
    (["$UCSORTHOREF"], [(2, "")]),
    (["$UCSORTHOVIEW"], [(70, 0)]),
    (["$UCSORGTOP", "$UCSORGBOTTOM", "$UCSORGLEFT", "$UCSORGRIGHT", "$UCSORGFRONT", "$UCSORGBACK"], P3_0),
    (["$PUCSBASE", "$PUCSNAME"], [(2, "")]),
    (["$PUCSORG"], P3_0),
    (["$PUCSXDIR"], [(10, "1.0"), (20, "0.0"), (30, "0.0")]),
    (["$PUCSYDIR"], [(10, "0.0"), (20, "1.0"), (30, "0.0")]),
    (["$PUCSORTHOREF"], [(2, "")]),
    (["$PUCSORTHOVIEW"], [(70, 0)]),
    (["$PUCSORGTOP", "$PUCSORGBOTTOM", "$PUCSORGLEFT", "$PUCSORGRIGHT", "$PUCSORGFRONT", "$PUCSORGBACK"], P3_0),
    (["$USERI1", "$USERI2", "$USERI3", "$USERI4", "$USERI5"], [(70, 0)]),
    (["$USERR1", "$USERR2", "$USERR3", "$USERR4", "$USERR5"], [(40, "0.0")]),
    (["$WORLDVIEW"], [(70, 1)]),
    (["$SHADEDGE"], [(70, 3)]),
    (["$SHADEDIF"], [(70, 70)]),
    (["$TILEMODE"], [(70, 1)]),
    (["$MAXACTVP"], [(70, 48)]),
    (["$PINSBASE"], P3_0),
    (["$PLIMCHECK"], [(70, 0)]),
    (["$PEXTMIN"], [(10, "1.000000000000000E+20"), (20, "1.000000000000000E+20"), (30, "1.000000000000000E+20")]),
    (["$PEXTMAX"], [(10, "-1.000000000000000E+20"), (20, "-1.000000000000000E+20"), (30, "-1.000000000000000E+20")]),
    (["$PLIMMIN"], [(10, "0.0"), (20, "0.0")]),
    (["$PLIMMAX"], [(10, "420.0"), (20, "297.0")]),
    (["$UNITMODE"], [(70, 0)]),
    (["$VISRETAIN"], [(70, 1)]),
    (["$PLINEGEN"], [(70, 0)]),
    (["$PSLTSCALE"], [(70, 1)]),
    (["$TREEDEPTH"], [(70, 3020)]),
    (["$CMLSTYLE"], [(2, "Standard")]),
    (["$CMLJUST"], [(70, 0)]),
    (["$CMLSCALE"], [(40, "1.0")]),
    (["$PROXYGRAPHICS"], [(70, 1)]),
    (["$MEASUREMENT"], [(70, 0)]),
    (["$CELWEIGHT"], [(370, -1)]),
    (["$ENDCAPS", "$JOINSTYLE"], [(280, 0)]),
    (["$LWDISPLAY"], [(290, 0)]),
    (["$INSUNITS"], [(70, 0)]),
    (["$HYPERLINKBASE", "$STYLESHEET"], [(1, "")]),
    (["$XEDIT"], [(290, 1)]),
    (["$CEPSNTYPE"], [(380, 0)]),
    (["$PSTYLEMODE"], [(290, 1)]),
    (["$FINGERPRINTGUID"], [(2, "{9A188814-5AB5-4163-9536-325CA46E9FC9}")]),
    (["$VERSIONGUID"], [(2, "{72269733-97E8-4579-8C27-E78B8E57D0D3}")]),
    (["$EXTNAMES"], [(290, 1)]),
    (["$PSVPSCALE"], [(40, "0.0")]),
    (["$OLESTARTUP"], [(290, 0)]),
    (["$SORTENTS"], [(280, 127)]),
    (["$INDEXCTL", "$HIDETEXT"], [(280, 0)]),
    (["$XCLIPFRAME"], [(290, 0)]),
    (["$HALOGAP"], [(280, 0)]),
    (["$OBSCOLOR"], [(70, 257)]),
    (["$OBSLTYPE", "$INTERSECTIONDISPLAY"], [(280, 0)]),
    (["$INTERSECTIONCOLOR"], [(70, 257)]),
    (["$DIMASSOC"], [(280, 1)]),
    (["$PROJECTNAME"], [(1, "")]),
]

CLASSES = [
    ("ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", "ObjectDBX Classes", 0, 1),
    ("MATERIAL", "AcDbMaterial", "ObjectDBX Classes", 1024, 3),
    ("VISUALSTYLE", "AcDbVisualStyle", "ObjectDBX Classes", 4095, 26),
    ("TABLESTYLE", "AcDbTableStyle", "ObjectDBX Classes", 4095, 1),
    ("DICTIONARYVAR", "AcDbDictionaryVar", "ObjectDBX Classes", 0, 8),
    ("SCALE", "AcDbScale", "ObjectDBX Classes", 1153, 17),
    ("MLEADERSTYLE", "AcDbMLeaderStyle", "ACDB_MLEADERSTYLE_CLASS", 4095, 1),
    ("CELLSTYLEMAP", "AcDbCellStyleMap", "ObjectDBX Classes", 1152, 1),
]

# name, colour, handle
LAYERS = [
    ("0", 7, "A5"), ("TIMDUONGPHU", 1, "58DD"), ("TIMDUONGCHINH", 1, "58DE"),
    ("CAODOTUNHIENCUATN", 2, "58DF"), ("DIEMPOINTCUATN", 2, "58E1"), ("TEXTTENCOC", 2, "58E2"),
    ("DUONGCHITENCOC", 1, "58E3"), ("TENDINHDUONGCONG", 3, "58E4"), ("POINTCUACAODOBD", 7, "58E5"),
    ("CAODOTUNHIENCUABD", 1, "58E6"), ("TENCAODOTUNHIENBD", 2, "58E7"), ("SOTHUTUCAODOTNCUABD", 4, "58E8"),
    ("VIETCHU", 2, "58E9"), ("DUONGTHANGTHUONG", 2, "58EA"), ("DUONGCHANTALUY", 2, "58EB"),
    ("VAIDUONGTHIETKE", 7, "58EC"), ("TAMGIACDIEM", 6, "58ED"), ("DUONGDONGMUCPHU", 1, "58EE"),
    ("DUONGDONGMUCCHINH", 3, "58EF"), ("DUONGKHUNG", 5, "5916"), ("TEXTTHIETKE", 2, "5917"),
    ("TEXTGHICHU", 2, "5918"), ("DUONGKHUNGTHIETKE", 2, "5919"), ("DUONGTUNHIEN", 3, "591A"),
    ("DONGTUNHIEN", 1, "591B"), ("DUONGTHIETKEPHU", 1, "591C"), ("DONGTHIETKE", 1, "591D"),
    ("DUONGTHIETKE", 1, "591E"), ("TEXTTHUONGGOC", 2, "591F"), ("VITRICONGTRINH", 2, "5920"),
    ("COCKM", 2, "5921"), ("MOCCAODO", 2, "5922"), ("MUCNUOC", 2, "5923"), ("TEXTTHUONG2", 2, "5924"),
    ("DUONGTHANG", 3, "5925"), ("TEXTRANHTD", 2, "5926"), ("DUONGTKRANHTRAI", 5, "5927"),
    ("DDONGRANHTRAI", 1, "5928"), ("DUONGTKRANHPHAI", 6, "5929"), ("DDONGRANHPHAI", 1, "592A"),
    ("HOGAONGCONG", 4, "592B"), ("DONGHOGAONGCONG", 1, "592C"), ("DUONGGIACO", 3, "5DBD"),
    ("DUONGLOPKETCAU", 3, "5DBE"), ("MDHIENHUU", 5, "5DBF"), ("DUONGTIM", 1, "5DC0"),
    ("TEXTTHUONG", 2, "5DC1"), ("TUONGDAUCONG", 6, "5DC2"), ("DUONGONGCONG", 6, "5DC3"),
    ("KTCONGDUOI", 6, "5DC4"), ("KTCONGTREN", 5, "5DC5"), ("DUONGVETHUUCO", 3, "5DC6"),
    ("DUONGDANHCAP", 3, "5DC7"), ("DUONGCONGNAM", 5, "5DC8"),
]

APPIDS = [
    ("ACAD", "A7"), ("ACAD_EXEMPT_FROM_CAD_STANDARDS", "58C6"), ("AcAecLayerStandard", "58CE"),
    ("ACAD_NAV_VCDISPLAY", "8045"), ("AcadAnnoPO", "8056"), ("ACAD_MLEADERVER", "813A"),
]


def symbol_record(o, kind, handle, owner, subclass, handle_code=5):
    o.g(0, kind)
    o.g(handle_code, handle)


def table(o, name, handle, xdict, count, records, dimstyle=False):
    o.g(0, "TABLE")
    o.g(2, name)
    o.g(5, handle)
    if xdict:
        o.gs([(102, "{ACAD_XDICTIONARY"), (360, xdict), (102, "}")])
    o.gs([(330, "0"), (100, "AcDbSymbolTable"), (70, count)])
    if dimstyle:
        o.gs([(100, "AcDbDimStyleTable"), (71, 1), (340, "C5")])
    records(o)
    o.g(0, "ENDTAB")


def vport(o):
    o.gs([(0, "VPORT"), (5, "BB"), (330, "88"), (100, "AcDbSymbolTableRecord"),
          (100, "AcDbViewportTableRecord"), (2, "*ACTIVE"), (70, 0),
          (10, "0.0"), (20, "0.0"), (11, "1.0"), (21, "1.0"),
          (12, "-169.8072013157798"), (22, "54.18032771130193"),
          (13, "0.0"), (23, "0.0"), (14, "10.0"), (24, "10.0"), (15, "10.0"), (25, "10.0"),
          (16, "0.0"), (26, "0.0"), (36, "1.0"), (17, "0.0"), (27, "0.0"), (37, "0.0"),
          (40, "64.12246273900875"), (41, "1.838888888888888"), (42, "50.0"), (43, "0.0"),
          (44, "0.0"), (50, "0.0"), (51, "0.0"),
          (71, 0), (72, 100), (73, 1), (74, 1), (75, 0), (76, 0), (77, 0), (78, 0), (281, 0), (65, 1),
          (110, "0.0"), (120, "0.0"), (130, "0.0"), (111, "1.0"), (121, "0.0"), (131, "0.0"),
          (112, "0.0"), (122, "1.0"), (132, "0.0"), (79, 0), (146, "0.0"),
          (1001, "ACAD_NAV_VCDISPLAY"), (1070, 3)])


def ltypes(o):
    for name, handle, desc in (("ByBlock", "A8", ""), ("ByLayer", "A9", ""), ("CONTINUOUS", "AA", "Solid line")):
        o.gs([(0, "LTYPE"), (5, handle), (330, "85"), (100, "AcDbSymbolTableRecord"),
              (100, "AcDbLinetypeTableRecord"), (2, name), (70, 0), (3, desc), (72, 65), (73, 0), (40, "0.0")])


def layers(o):
    for n, (name, colour, handle) in enumerate(LAYERS, start=1):
        xdict = "%X" % (0x8059 + 2 * (n - 1))
        o.gs([(0, "LAYER"), (5, handle), (102, "{ACAD_XDICTIONARY"), (360, xdict), (102, "}"),
              (330, "82"), (100, "AcDbSymbolTableRecord"), (100, "AcDbLayerTableRecord"),
              (2, name), (70, 0), (62, colour), (6, "CONTINUOUS"), (370, -3), (390, "8F")])


def styles(o):
    o.gs([(0, "STYLE"), (5, "A6"), (330, "83"), (100, "AcDbSymbolTableRecord"),
          (100, "AcDbTextStyleTableRecord"), (2, "STANDARD"), (70, 0), (40, "0.0"), (41, "1.0"),
          (50, "0.0"), (71, 0), (42, "2.5"), (3, "VHELVEN.TTF"), (4, ""),
          (1001, "ACAD"), (1000, "VNI-Helve"), (1071, 2)])


def appids(o):
    for name, handle in APPIDS:
        o.gs([(0, "APPID"), (5, handle), (330, "89"), (100, "AcDbSymbolTableRecord"),
              (100, "AcDbRegAppTableRecord"), (2, name), (70, 0)])


def dimstyles(o):
    o.gs([(0, "DIMSTYLE"), (105, "C5"), (330, "8A"), (100, "AcDbSymbolTableRecord"),
          (100, "AcDbDimStyleTableRecord"), (2, "STANDARD"), (70, 0), (274, 4), (279, 2),
          (284, 8), (285, 8), (286, 8), (340, "A6")])


def block_records(o):
    for name, handle, layout in (("*Model_Space", "B6", "B9"), ("*Paper_Space", "B2", "B5")):
        o.gs([(0, "BLOCK_RECORD"), (5, handle), (330, "81"), (100, "AcDbSymbolTableRecord"),
              (100, "AcDbBlockTableRecord"), (2, name), (340, layout)])


def none(o):
    pass


def head():
    o = Out()
    o.gs([(0, "SECTION"), (2, "HEADER")])
    for names, pairs in HEADER:
        for name in names:
            o.g(9, name)
            o.gs(pairs)
    o.g(0, "ENDSEC")

    o.gs([(0, "SECTION"), (2, "CLASSES")])
    for rec, cls, app, flags, count in CLASSES:
        o.gs([(0, "CLASS"), (1, rec), (2, cls), (3, app), (90, flags), (91, count), (280, 0), (281, 0)])
    o.g(0, "ENDSEC")

    o.gs([(0, "SECTION"), (2, "TABLES")])
    table(o, "VPORT", "88", "5893", 1, vport)
    table(o, "LTYPE", "85", None, 1, ltypes)
    table(o, "LAYER", "82", "58CF", 54, layers)
    table(o, "STYLE", "83", None, 1, styles)
    table(o, "VIEW", "86", None, 0, none)
    table(o, "UCS", "87", None, 0, none)
    table(o, "APPID", "89", None, 6, appids)
    table(o, "DIMSTYLE", "8A", None, 1, dimstyles, dimstyle=True)
    table(o, "BLOCK_RECORD", "81", None, 0, block_records)
    o.g(0, "ENDSEC")

    o.gs([(0, "SECTION"), (2, "BLOCKS")])
    o.gs([(0, "BLOCK"), (5, "B7"), (330, "B6"), (100, "AcDbEntity"), (8, "0"), (100, "AcDbBlockBegin"),
          (2, "*Model_Space"), (70, 0), (10, "0.0"), (20, "0.0"), (30, "0.0"), (3, "*Model_Space"), (1, "")])
    o.gs([(0, "ENDBLK"), (5, "B8"), (330, "B6"), (100, "AcDbEntity"), (8, "0"), (100, "AcDbBlockEnd")])
    o.gs([(0, "BLOCK"), (5, "B3"), (330, "B2"), (100, "AcDbEntity"), (67, 1), (8, "0"),
          (100, "AcDbBlockBegin"), (2, "*Paper_Space"), (70, 0), (10, "0.0"), (20, "0.0"), (30, "0.0"),
          (3, "*Paper_Space"), (1, "")])
    o.gs([(0, "ENDBLK"), (5, "B4"), (330, "B2"), (100, "AcDbEntity"), (67, 1), (8, "0"),
          (100, "AcDbBlockEnd")])
    o.g(0, "ENDSEC")

    o.gs([(0, "SECTION"), (2, "ENTITIES")])
    o.raw(code_line(0))
    return o.lines


# ---------------------------------------------------------------- OBJECTS
# name, handle, 70, 71, 72, 73, 90, 41, 63, 421, 74, 91, 75, 175, 42, 92, 66, 424, 79, 93, 44, 291
VISUAL_STYLES = [
    ("2dWireframe", "9A", 4, 0, 2, 0, 0, "-30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 0, 257, None, 5, 1, "0.0", 0),
    ("3D Hidden", "9C", 6, 1, 2, 2, 0, "-30.0", 7, 16777215, 2, 2, 2, 1, "40.0", 0, 257, None, 3, 1, "0.0", 0),
    ("3dWireframe", "9B", 5, 0, 2, 0, 0, "-30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 0, 257, None, 5, 1, "0.0", 0),
    ("Basic", "99", 7, 1, 0, 1, 0, "-30.0", 7, 16777215, 0, 4, 1, 1, "1.0", 8, 7, None, 5, 1, "0.0", 1),
    ("Brighten", "A0", 12, 2, 2, 0, 0, "-30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 8, 7, None, 5, 1, "50.0", 1),
    ("ColorChange", "A4", 16, 2, 2, 3, 0, "-30.0", 8, 8421504, 1, 4, 1, 1, "1.0", 8, 8, 8421504, 5, 1, "0.0", 1),
    ("Conceptual", "9D", 9, 3, 2, 0, 0, "-30.0", 7, 16777215, 2, 2, 1, 1, "40.0", 8, 7, None, 3, 1, "0.0", 0),
    ("Dim", "9F", 11, 2, 2, 0, 0, "-30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 8, 7, None, 5, 1, "-50.0", 1),
    ("Facepattern", "A3", 15, 2, 2, 0, 0, "-30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 8, 7, None, 5, 1, "0.0", 1),
    ("Flat", "95", 0, 2, 1, 1, 2, "30.0", 7, 16777215, 0, 4, 1, 1, "1.0", 8, 7, None, 5, 13, "0.0", 1),
    ("FlatWithEdges", "96", 1, 2, 1, 1, 2, "30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 0, 257, None, 5, 13, "0.0", 1),
    ("Gouraud", "97", 2, 2, 2, 1, 2, "30.0", 7, 16777215, 0, 4, 1, 1, "1.0", 0, 7, None, 5, 13, "0.0", 1),
    ("GouraudWithEdges", "98", 3, 2, 2, 1, 2, "30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 0, 257, None, 5, 13, "0.0", 1),
    ("Linepattern", "A2", 14, 2, 2, 0, 0, "-30.0", 7, 16777215, 1, 4, 7, 7, "1.0", 8, 7, None, 5, 1, "0.0", 1),
    ("Realistic", "9E", 8, 2, 2, 0, 0, "-30.0", 7, 16777215, 1, 0, 1, 1, "1.0", 8, 8, 7895160, 5, 13, "0.0", 0),
    ("Thicken", "A1", 13, 2, 2, 0, 0, "-30.0", 7, 16777215, 1, 4, 1, 1, "1.0", 12, 7, None, 5, 1, "0.0", 1),
]


def obj_start(o, kind, handle, owner, xdict=None, reactor=None):
    o.gs([(0, kind), (5, handle)])
    if xdict:
        o.gs([(102, "{ACAD_XDICTIONARY"), (360, xdict), (102, "}")])
    if reactor:
        o.gs([(102, "{ACAD_REACTORS"), (330, reactor), (102, "}")])
    o.g(330, owner)


def dictionary(o, handle, owner, reactor=None, hard=False, entries=(), entry_code=350, kind="DICTIONARY"):
    obj_start(o, kind, handle, owner, reactor=reactor)
    o.g(100, "AcDbDictionary")
    if hard:
        o.g(280, 1)
    o.g(281, 1)
    for key, h in entries:
        o.gs([(3, key), (entry_code, h)])


def layout(o, name, handle, flags, g74, g75, tab, lim, ext_min, ext_max, block, viewport):
    obj_start(o, "LAYOUT", handle, "AE", reactor="AE")
    o.gs([(100, "AcDbPlotSettings"), (1, ""), (2, "Microsoft Office Document Image Writer"), (4, ""), (6, "")])
    for code in range(40, 50):
        o.g(code, "0.0")
    o.gs([(140, "0.0"), (141, "0.0"), (142, "1.0"), (143, "1.0"), (70, flags), (72, 0), (73, 0), (74, g74),
          (7, ""), (75, g75), (147, "1.0"), (76, 0), (77, 2), (78, 300), (148, "0.0"), (149, "0.0"),
          (100, "AcDbLayout"), (1, name), (70, 1), (71, tab), (10, "0.0"), (20, "0.0"),
          (11, lim[0]), (21, lim[1]), (12, "0.0"), (22, "0.0"), (32, "0.0"),
          (14, ext_min), (24, ext_min), (34, ext_min), (15, ext_max), (25, ext_max), (35, ext_max),
          (146, "0.0"), (13, "0.0"), (23, "0.0"), (33, "0.0"), (16, "1.0"), (26, "0.0"), (36, "0.0"),
          (17, "0.0"), (27, "1.0"), (37, "0.0"), (76, 0), (330, block)])
    if viewport:
        o.g(331, viewport)


def material(o, handle, name, xdict):
    obj_start(o, "MATERIAL", handle, "90", xdict=xdict, reactor="90")
    o.gs([(100, "AcDbMaterial"), (1, name)])


def visual_style(o, v):
    (name, handle, g70, g71, g72, g73, g90, g41, g63, g421, g74, g91, g75, g175, g42, g92, g66, g424,
     g79, g93, g44, g291) = v
    obj_start(o, "VISUALSTYLE", handle, "94", reactor="94")
    o.gs([(100, "AcDbVisualStyle"), (2, name), (70, g70), (71, g71), (72, g72), (73, g73), (90, g90),
          (40, "-0.6"), (41, g41), (62, 5), (63, g63), (421, g421), (74, g74), (91, g91), (64, 7),
          (65, 257), (75, g75), (175, g175), (42, g42), (92, g92), (66, g66)])
    if g424 is not None:
        o.g(424, g424)
    o.gs([(43, "1.0"), (76, 1), (77, 6), (78, 2), (67, 7), (79, g79), (170, 0), (171, 0), (290, 0),
          (174, 0), (93, g93), (44, g44), (173, 0), (291, g291), (45, "0.0"),
          (1001, "ACAD"), (1000, "AcDbSavedByObjectVersion"), (1070, 0)])


def material_record(o, handle, owner):
    obj_start(o, "XRECORD", handle, owner, reactor=owner)
    o.gs([(100, "AcDbXrecord"), (280, 1), (102, "MATERIAL"), (148, "0.0"), (149, "0.0"), (149, "0.0"),
          (93, 0), (94, 63), (282, 0), (72, 1), (77, 1), (171, 1), (175, 1), (179, 1), (273, 0)])


def tail():
    o = Out()
    o.raw("ENDSEC")
    o.gs([(0, "SECTION"), (2, "OBJECTS")])
    dictionary(o, "8C", "0", entries=[
        ("ACAD_COLOR", "AF"), ("ACAD_GROUP", "8D"), ("ACAD_LAYOUT", "AE"), ("ACAD_MATERIAL", "90"),
        ("ACAD_MLINESTYLE", "AB"), ("ACAD_PLOTSETTINGS", "AD"), ("ACAD_PLOTSTYLENAME", "8E"),
        ("ACAD_TABLESTYLE", "B0"), ("ACAD_VISUALSTYLE", "94"), ("AcDbVariableDictionary", "58A1")])
    dictionary(o, "5893", "88", hard=True)
    dictionary(o, "58CF", "82", hard=True, entries=[("ACAD_LAYERFILTERS", "58D1"), ("ACLYDICTIONARY", "58D0")],
               entry_code=360)
    dictionary(o, "AF", "8C", reactor="8C")
    dictionary(o, "8D", "8C", reactor="8C")
    dictionary(o, "AE", "8C", reactor="8C", entries=[("Layout1", "B5"), ("Model", "B9")])
    dictionary(o, "90", "8C", reactor="8C", entries=[("ByBlock", "92"), ("ByLayer", "91"), ("Global", "93")])
    dictionary(o, "AB", "8C", reactor="8C", entries=[("Standard", "AC")])
    dictionary(o, "AD", "8C", reactor="8C")
    dictionary(o, "8E", "8C", reactor="8C", entries=[("Normal", "8F")], kind="ACDBDICTIONARYWDFLT")
    o.gs([(100, "AcDbDictionaryWithDefault"), (340, "8F")])
    dictionary(o, "B0", "8C", reactor="8C", entries=[("Standard", "B1")])
    dictionary(o, "94", "8C", reactor="8C", entries=[(v[0], v[1]) for v in VISUAL_STYLES])
    dictionary(o, "58A1", "8C", reactor="8C", entries=[("CTABLESTYLE", "58A2")])
    dictionary(o, "58D1", "58CF", reactor="58CF")
    dictionary(o, "58D0", "58CF", reactor="58CF")
    o.gs([(1001, "ACAD"), (1000, "<All")])
    layout(o, "Layout1", "B5", 688, 5, 16, 1, ("420.0", "297.0"),
           "1.000000000000000E+20", "-1.000000000000000E+20", "B2", None)
    layout(o, "Model", "B9", 1712, 0, 0, 0, ("12.0", "9.0"), "0.0", "0.0", "B6", "BB")
    material(o, "92", "ByBlock", "58D5")
    material(o, "91", "ByLayer", "58D3")
    material(o, "93", "Global", "58D7")
    obj_start(o, "MLINESTYLE", "AC", "AB", reactor="AB")
    o.gs([(100, "AcDbMlineStyle"), (2, "STANDARD"), (70, 0), (3, ""), (62, 256), (51, "90.0"), (52, "90.0"),
          (71, 2), (49, "0.5"), (62, 256), (6, "BYLAYER"), (49, "-0.5"), (62, 256), (6, "BYLAYER")])
    obj_start(o, "ACDBPLACEHOLDER", "8F", "8E", reactor="8E")
    obj_start(o, "TABLESTYLE", "B1", "B0", xdict="58D9", reactor="B0")
    o.gs([(100, "AcDbTableStyle"), (3, "Standard"), (70, 0), (71, 0), (40, "0.06"), (41, "0.06"),
          (280, 0), (281, 0)])
    for height, align in (("0.18", 2), ("0.25", 5), ("0.18", 5)):
        o.gs([(7, "STANDARD"), (140, height), (170, align), (62, 0), (63, 7), (283, 0)])
        for k in range(6):
            o.gs([(274 + k, -2), (284 + k, 1), (64 + k, 0)])
    for v in VISUAL_STYLES:
        visual_style(o, v)
    obj_start(o, "DICTIONARYVAR", "58A2", "58A1", reactor="58A1")
    o.gs([(100, "DictionaryVariables"), (280, 0), (1, "STANDARD")])
    dictionary(o, "58D5", "92", hard=True, entries=[("ACAD_XREC_ROUNDTRIP", "58D6")], entry_code=360)
    dictionary(o, "58D3", "91", hard=True, entries=[("ACAD_XREC_ROUNDTRIP", "58D4")], entry_code=360)
    dictionary(o, "58D7", "93", hard=True, entries=[("ACAD_XREC_ROUNDTRIP", "58D8")], entry_code=360)
    dictionary(o, "58D9", "B1", hard=True, entries=[("ACAD_XREC_ROUNDTRIP", "58DA")], entry_code=360)
    material_record(o, "58D6", "58D5")
    material_record(o, "58D4", "58D3")
    material_record(o, "58D8", "58D7")
    obj_start(o, "XRECORD", "58DA", "58D9", reactor="58D9")
    o.gs([(100, "AcDbXrecord"), (280, 1), (102, "ACAD_ROUNDTRIP_PRE2007_TABLESTYLE"), (90, 512), (91, 0),
          (1, ""), (92, 512), (93, 0), (2, ""), (94, 512), (95, 0), (3, "")])
    o.gs([(0, "ENDSEC"), (0, "EOF")])
    return o.lines


def cpp_chunks(name, lines, per_chunk=400):
    out = ["const std::string_view %s[] = {" % name]
    for i in range(0, len(lines), per_chunk):
        text = "\n".join(lines[i:i + per_chunk]) + "\n"
        assert ")dxf\"" not in text
        out.append('R"dxf(' + text + ')dxf",')
    out.append("};")
    return out


def main():
    h, t = head(), tail()
    for line in h + t:
        assert all(32 <= ord(c) < 127 for c in line), line
    src = [
        "// Generated by tools/dxftemplate/make_dxftemplate.py; do not edit.",
        "// The fixed head (%d lines) and tail (%d lines) of an exported DXF file," % (len(h), len(t)),
        "// lines ended with LF (the text file writes CR LF).",
        '#include "dxftemplate.h"',
        "",
        "namespace kertavo::dxf {",
        "",
        "namespace {",
    ]
    src += cpp_chunks("kHead", h)
    src += cpp_chunks("kTail", t)
    src += [
        "} // namespace",
        "",
        "std::span<const std::string_view> headChunks() { return kHead; }",
        "std::span<const std::string_view> tailChunks() { return kTail; }",
        "int headLineCount() { return %d; }" % len(h),
        "int tailLineCount() { return %d; }" % len(t),
        "",
        "} // namespace kertavo::dxf",
    ]
    text = "\n".join(src) + "\n"
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w", newline="\n") as f:
            f.write(text)
    print("head", len(h), "tail", len(t), file=sys.stderr)


if __name__ == "__main__":
    main()
