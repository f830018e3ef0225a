#!/usr/bin/env python3
"""Writes src/forms/formlimit.ui, the Designer form of the limiter page.

The page repeats one row of controls for each of twelve channels, so the form
is written from the tables below rather than by hand. The .ui file is checked
in and is what uic reads; run this script again after changing a table:

    python3 tools/formgen/formlimit.py > src/forms/formlimit.ui

Every widget sits at fixed coordinates inside `widgetlimit`; no layout
manager is used. Widgets are written in creation order, which is also their
stacking order: the curve, the scale labels, the twelve rows, the page
buttons, the select buttons with their knee selectors, the two lock overlays,
the title strip and the separator.
"""

import sys
from xml.sax.saxutils import escape

INPUTS = ["ina", "inb", "inc", "ind"]

# Object names by channel index 0..11 (IN-A..IN-D, OUT1..OUT8).
SELECT = ["limit_btn" + s for s in INPUTS] + ["limit_btnout%d" % n for n in range(1, 9)]
KNEE = ["comboxlimit"] + ["comboxlimit%d" % n for n in range(2, 13)]


def seq(inputs, outputs):
    return inputs + outputs


# Per cell: slider, edit, down, up. Inputs first, then outputs.
ATTACK = {
    "slider": seq(["sldrlimitina", "sldrlimitina1", "sldrlimitina2", "sldrlimitina3"],
                  ["sldrlimita"] + ["sldrlimita%d" % n for n in range(1, 8)]),
    "edit": seq(["Editdelayinmi_%d" % n for n in range(5, 9)],
                ["Editdelayoutmi_%d" % n for n in range(5, 13)]),
    "down": seq(["btndelayinmidown_%d" % n for n in range(5, 9)],
                ["btndelaymioutdown_%d" % n for n in range(5, 13)]),
    "up": seq(["btndelayinmiup_%d" % n for n in range(5, 9)],
              ["btndelaymioutup_%d" % n for n in range(5, 13)]),
}
RELEASE = {
    "slider": seq(["sldrlimitinb", "sldrlimitinb1", "sldrlimitinb2", "sldrlimitinb3"],
                  ["sldrlimitb"] + ["sldrlimitb%d" % n for n in range(1, 8)]),
    "edit": seq(["Editdelayinme_%d" % n for n in range(5, 9)],
                ["Editdelayme_%d" % n for n in range(5, 13)]),
    "down": seq(["btndelayinmedown_%d" % n for n in range(5, 9)],
                ["btndelaymedown_%d" % n for n in range(5, 13)]),
    "up": seq(["btndelayinmeup_%d" % n for n in range(5, 9)],
              ["btndelaymeup_%d" % n for n in range(5, 13)]),
}
RATIO = {
    "slider": seq(["sldrlimitinc", "sldrlimitinc1", "sldrlimitinc2", "sldrlimitinc3"],
                  ["sldrlimitc"] + ["sldrlimitc%d" % n for n in range(1, 8)]),
    "edit": seq(["Editdelayinfe_%d" % n for n in range(5, 9)],
                ["Editdelayfe_%d" % n for n in range(5, 13)]),
    "down": seq(["btndelayinfedown_%d" % n for n in range(5, 9)],
                ["btndelayfedown_%d" % n for n in range(5, 13)]),
    "up": seq(["btndelayinfeup_%d" % n for n in range(5, 9)],
              ["btndelayfeup_%d" % n for n in range(5, 13)]),
}
THRESHOLD = {
    "slider": seq(["sldrlimitind"] + ["sldrlimitind_%d" % n for n in range(2, 5)],
                  ["sldrlimitd"] + ["sldrlimitd_%d" % n for n in range(2, 9)]),
    "edit": seq(["Editlimitinhold"] + ["Editlimitinhold_%d" % n for n in range(2, 5)],
                ["Editlimithold"] + ["Editlimithold_%d" % n for n in range(2, 9)]),
    "down": seq(["btndelayinmidown_%d" % n for n in range(13, 17)],
                ["btndelaymidown_%d" % n for n in range(13, 21)]),
    "up": seq(["btndelayinmiup_%d" % n for n in range(13, 17)],
              ["btndelaymiup_%d" % n for n in range(13, 21)]),
}

# Cells of a row: ending, x in the row, controls, provisional slider range
# (minimum, maximum, value) that the page replaces, whether the edit takes input.
CELLS = [
    ("_attack", 4, ATTACK, (1, 100, 4), True),
    ("_release", 128, RELEASE, (1, 61, 5), True),
    ("_ratio", 252, RATIO, (0, 61, 5), False),
    ("_shold", 376, THRESHOLD, (0, 61, 5), True),
]

CAPTIONS = ["IN-A", "IN-B", "IN-C", "IN-D"] + ["OUT%d" % n for n in range(1, 9)]
KNEE_ITEMS = ["OFF", "H-KN", "S-KN1", "S-KN2", "S-KN3", "S-KN4", "S-KN5"]

WHITE_TEXT = "color: rgb(255, 255, 255);"
# The scales of the curve: the PEQ graph's scale grey, readable on the page's
# dark grey.
SCALE_TEXT = "color: rgb(176, 176, 176);"


def row_y(n):
    """y of row n (1..12): the rows from OUT2 on sit one pixel lower."""
    return 52 + 61 * (n - 1) + (1 if n >= 6 else 0)


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text):
        self.lines.append(" " * self.depth + text)

    def open(self, cls, name):
        self.line('<widget class="%s" name="%s">' % (cls, name))
        self.depth += 1

    def close(self):
        self.depth -= 1
        self.line("</widget>")

    def prop(self, name, value):
        self.line('<property name="%s">%s</property>' % (name, value))

    def geometry(self, x, y, w, h):
        self.prop("geometry", "<rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect>"
                  % (x, y, w, h))

    def boolean(self, name, value=True):
        self.prop(name, "<bool>%s</bool>" % ("true" if value else "false"))

    def number(self, name, value):
        self.prop(name, "<number>%d</number>" % value)

    def text(self, value, name="text"):
        self.prop(name, "<string>%s</string>" % escape(value) if value else "<string/>")

    def stylesheet(self, value):
        self.prop("styleSheet", '<string notr="true">%s</string>' % escape(value))

    def arial14(self):
        self.prop("font", "<font><family>Arial</family><pointsize>14</pointsize></font>")

    def plain(self, name, x, y, w, h):
        self.open("QWidget", name)
        self.geometry(x, y, w, h)
        self.close()


def scale_palette():
    brush = ('<brush brushstyle="SolidPattern"><color alpha="255"><red>176</red><green>176</green>'
             '<blue>176</blue></color></brush>')
    roles = "".join('<colorrole role="%s">%s</colorrole>' % (role, brush)
                    for role in ("WindowText", "Text", "ButtonText"))
    return "<palette>%s</palette>" % "".join(
        "<%s>%s</%s>" % (group, roles, group) for group in ("active", "inactive", "disabled"))


def scale_label(w, name, rect, text, palette=False, left_to_right=False):
    w.open("QLabel", name)
    w.geometry(*rect)
    if palette:
        w.prop("palette", scale_palette())
    if left_to_right:
        w.prop("layoutDirection", "<enum>Qt::LeftToRight</enum>")
    w.stylesheet(SCALE_TEXT)
    w.text(text)
    w.close()


def step_button(w, name, x):
    w.open("QPushButton", name)
    w.geometry(x, 29, 21, 25)
    w.stylesheet(WHITE_TEXT)
    w.text("")
    w.boolean("autoRepeat")
    w.boolean("flat")
    w.close()


def cell(w, n, ending, x, controls, slider_range, editable):
    c = n - 1
    w.open("QWidget", "widgetlimit%d%s" % (n, ending))
    w.geometry(x, 0, 120, 59)

    w.open("QLineEdit", controls["edit"][c])
    w.geometry(11, 6, 99, 19)
    if not editable:
        w.boolean("enabled", False)
    w.arial14()
    w.prop("alignment", "<set>Qt::AlignCenter</set>")
    w.close()

    step_button(w, controls["down"][c], 8)
    step_button(w, controls["up"][c], 96)

    minimum, maximum, value = slider_range
    if controls is ATTACK and c == 0:
        minimum = 0  # IN-A's attack slider alone starts at 0
    w.open("QSlider", controls["slider"][c])
    w.geometry(32, 29 if n == 11 else 28, 65, 22)
    w.prop("focusPolicy", "<enum>Qt::WheelFocus</enum>")
    w.number("minimum", minimum)
    w.number("maximum", maximum)
    w.number("value", value)
    w.prop("orientation", "<enum>Qt::Horizontal</enum>")
    w.close()

    w.close()


def page_button(w, name, x):
    w.open("QPushButton", name)
    w.geometry(x, 535, 95, 30)
    w.stylesheet("color:rgb(255, 255, 255)")
    w.text("")
    w.boolean("checkable")
    w.boolean("flat", False)
    w.close()


def main():
    w = Writer()
    w.line('<?xml version="1.0" encoding="UTF-8"?>')
    w.line('<ui version="4.0">')
    w.depth = 1
    w.line("<class>FormLimit</class>")
    w.open("QWidget", "FormLimit")
    w.geometry(0, 0, 1014, 1000)
    w.prop("sizePolicy", '<sizepolicy hsizetype="Preferred" vsizetype="Preferred">'
           "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>")
    w.prop("maximumSize", "<size><width>1014</width><height>1000</height></size>")
    w.text("Form", "windowTitle")

    w.open("QWidget", "widgetlimit")
    w.geometry(0, 0, 1014, 1000)

    w.open("CompressorCur", "Compwidget")
    w.geometry(24, 70, 285, 285)
    w.close()

    scale_label(w, "label_8", (2, 76, 21, 16), "+20", palette=True)
    scale_label(w, "label_9", (5, 166, 16, 16), " 0", palette=True, left_to_right=True)
    scale_label(w, "label_12", (2, 255, 21, 16),
                "<html><head/><body><p>-20</p></body></html>", palette=True)
    scale_label(w, "label_13", (16, 358, 21, 16), "-40")
    scale_label(w, "label_14", (107, 358, 21, 16), "-20")
    scale_label(w, "label_15", (197, 358, 21, 16), " 0")
    scale_label(w, "label_16", (286, 358, 21, 16), "+20")

    for n in range(1, 13):
        w.open("QWidget", "widgetlimit%d" % n)
        w.geometry(421, row_y(n), 500, 63)
        for ending, x, controls, slider_range, editable in CELLS:
            cell(w, n, ending, x, controls, slider_range, editable)
        w.close()

    page_button(w, "btnout14", 114)
    page_button(w, "btnout58", 206)

    for c in range(12):
        w.open("QPushButton", SELECT[c])
        w.geometry(351, 54 + 61 * c, 57, 29)
        w.arial14()
        w.stylesheet(WHITE_TEXT)
        w.text(CAPTIONS[c])
        w.boolean("checkable")
        w.boolean("autoRepeat")
        w.boolean("autoExclusive")
        w.boolean("flat")
        w.close()
        w.open("QComboBox", KNEE[c])
        w.geometry(351, 86 + 61 * c, 59, 21)
        for i, item in enumerate(KNEE_ITEMS):
            if c == 0 and i == 1:
                item = "H_KN"  # IN-A's selector spells its hard knee with an underscore
            w.line("<item><property name=\"text\"><string>%s</string></property></item>" % item)
        w.close()

    w.plain("widgetlimitlockback", 0, 0, 941, 540)
    w.plain("widgetlimitlockback_2", 326, 542, 616, 437)

    for name, rect in (("labelLIMIT", (340, 0, 580, 35)), ("labelfenge", (351, 790, 560, 5))):
        w.open("QLabel", name)
        w.geometry(*rect)
        w.text("")
        w.close()

    w.close()  # widgetlimit
    w.close()  # FormLimit
    w.line("<customwidgets>")
    w.line(" <customwidget>")
    w.line("  <class>CompressorCur</class>")
    w.line("  <extends>QWidget</extends>")
    w.line("  <header>views/limiter/compressorcur.h</header>")
    w.line(" </customwidget>")
    w.line("</customwidgets>")
    w.line("<resources/>")
    w.line("<connections/>")
    w.depth = 0
    w.line("</ui>")
    sys.stdout.write("\n".join(w.lines) + "\n")


if __name__ == "__main__":
    main()
