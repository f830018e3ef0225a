#!/usr/bin/env python3
"""Writes src/forms/formgeq.ui, the Designer form of the graphic EQ page.

The page repeats one column of controls for each of 31 bands, so the form is
written from the tables below rather than by hand. The .ui file is checked in
and is what uic reads; run this script again after changing a table:

    python3 tools/formgen/formgeq.py > src/forms/formgeq.ui

Every widget sits at fixed coordinates inside `widgetgeq`; no layout manager
is used. Widgets are written in creation order, which fixes their stacking
and the tab order: background, response display, left scale, faders, right
scale, captions, bypass keys (with the left row caption after band 3),
channel bar, bypass-all, set-0 keys, row captions, set-all key, lock overlay.
"""

import sys
from xml.sax.saxutils import escape

BANDS = 31

# dB scales in creation order: name, text, y, width.
LEFT_SCALE = [
    ("label_22", "-20", 470, 21), ("label_24", "-30", 520, 21), ("label_23", "-25", 495, 21),
    ("label_8", "+15", 295, 21), ("label_9", "+10", 320, 21), ("label_14", "-10", 420, 21),
    ("label_12", "+5", 345, 16), ("label_10", "0dB", 370, 21), ("label_13", "-5", 395, 16),
    ("label_15", "-15", 445, 21),
]
RIGHT_SCALE = [
    ("label_11", "+15", 295, 21), ("label_16", "+10", 320, 21), ("label_17", "-5dB", 395, 31),
    ("label_18", "-10", 420, 21), ("label_20", "+5dB", 345, 31), ("label_25", "-25", 495, 21),
    ("label_26", "-20", 470, 21), ("label_27", "-30", 520, 21), ("label_21", "-15", 445, 21),
]

CAPTIONS = ["20", "25.2", "31.7", "40", "50.4", "63.5", "80", "101", "127", "160", "202",
            "254", "320", "403", "508", "640", "806", "1K", "1K28", "1K6", "2K", "2K56",
            "3K2", "4K", "5K1", "6K45", "8K1", "10K2", "12K9", "16K2", "20K48"]

# Channel buttons: name, text, x, point size.
CHANNELS = [
    ("btngeqina", "IN-A", 10, 12), ("btngeqinb", "IN-B", 70, 12),
    ("btngeqinc", "IN-C", 130, 12), ("btngeqind", "IN-D", 190, 12),
] + [("btngeqout%d" % n, "OUT%d" % n, 280 + 60 * (n - 1), 11) for n in range(1, 9)]

BUTTON_COLOUR = "color: rgb(255, 255, 255);"
GREY = "color: rgb(176, 176, 176);"
WHITE = "color: rgb(255,255,255);"


def member(stem, k):
    """Member k (1-based) of a family: the first has the bare stem."""
    return stem if k == 1 else "%s_%d" % (stem, k)


def fader_x(k):
    return 35 + 27 * (k - 1)


def key_x(k):
    """The two keys of a band; four bands stand one pixel further right."""
    return 38 + 27 * (k - 1) + (1 if k in (11, 13, 16, 21) else 0)


def caption_rect(k):
    x = {2: 60, 6: 172, 9: 250, 23: 630}.get(k, fader_x(k))
    w = 40 if k == 31 else (28 if k >= 28 else 27)
    return (x, 545, w, 16)


class Writer:
    def __init__(self):
        self.lines = []

    def line(self, depth, text):
        self.lines.append(" " * depth + text)

    def open(self, cls, name, depth):
        self.line(depth, '<widget class="%s" name="%s">' % (cls, name))

    def close(self, depth):
        self.line(depth, "</widget>")

    def prop(self, depth, name, value):
        self.line(depth, '<property name="%s">%s</property>' % (name, value))

    def geometry(self, depth, x, y, w, h):
        self.prop(depth, "geometry",
                  "<rect><x>%d</x><y>%d</y><width>%d</width><height>%d</height></rect>"
                  % (x, y, w, h))

    def size(self, depth, name, w, h):
        self.prop(depth, name, "<size><width>%d</width><height>%d</height></size>" % (w, h))

    def bold_font(self, depth, points):
        self.prop(depth, "font", "<font><family>Arial</family><pointsize>%d</pointsize>"
                  "<bold>true</bold></font>" % points)

    def stylesheet(self, depth, value):
        self.prop(depth, "styleSheet", '<string notr="true">%s</string>' % escape(value))

    def text(self, depth, value):
        self.prop(depth, "text", "<string>%s</string>" % escape(value) if value else "<string/>")

    def flag(self, depth, name):
        self.prop(depth, name, "<bool>true</bool>")

    def enum(self, depth, name, value):
        self.prop(depth, name, "<enum>%s</enum>" % value)

    def number(self, depth, name, value):
        self.prop(depth, name, "<number>%d</number>" % value)

    def button(self, depth, name, rect, points, caption, channel=False):
        """A checkable flat push button with white text."""
        self.open("QPushButton", name, depth)
        self.geometry(depth + 1, *rect)
        self.bold_font(depth + 1, points)
        self.stylesheet(depth + 1, BUTTON_COLOUR)
        self.text(depth + 1, caption)
        self.flag(depth + 1, "checkable")
        if channel:
            self.flag(depth + 1, "autoRepeat")
            self.flag(depth + 1, "autoExclusive")
        self.flag(depth + 1, "flat")
        self.close(depth)

    def label(self, depth, name, rect, style, caption, centred=False):
        self.open("QLabel", name, depth)
        self.geometry(depth + 1, *rect)
        self.stylesheet(depth + 1, style)
        self.text(depth + 1, caption)
        if centred:
            self.prop(depth + 1, "alignment", "<set>Qt::AlignCenter</set>")
        self.close(depth)


def main():
    w = Writer()
    w.lines.append('<?xml version="1.0" encoding="UTF-8"?>')
    w.lines.append('<ui version="4.0">')
    w.line(1, "<class>FormGeq</class>")
    w.open("QWidget", "FormGeq", 1)
    w.enum(2, "windowModality", "Qt::NonModal")
    w.geometry(2, 0, 0, 1014, 700)
    w.size(2, "maximumSize", 1014, 700)
    w.prop(2, "windowTitle", "<string>Form</string>")

    w.open("QWidget", "widgetgeq", 2)
    w.geometry(3, 0, 0, 1014, 900)
    w.size(3, "maximumSize", 1014, 900)

    w.open("FormGeqDraw", "widgetgeqdraw", 3)
    w.geometry(4, 25, 28, 860, 260)
    w.close(3)

    for name, text, y, width in LEFT_SCALE:
        w.label(3, name, (15, y, width, 16), GREY, text)

    for k in range(1, BANDS + 1):
        w.open("QSlider", member("slidergeqgain", k), 3)
        w.geometry(4, fader_x(k), 285, 27, 263)
        w.enum(4, "focusPolicy", "Qt::WheelFocus")
        w.number(4, "maximum", 270)
        w.enum(4, "orientation", "Qt::Vertical")
        w.close(3)

    for name, text, y, width in RIGHT_SCALE:
        w.label(3, name, (875, y, width, 16), GREY, text)

    for k in range(1, BANDS + 1):
        w.label(3, "label_%d" % (27 + k), caption_rect(k), GREY, CAPTIONS[k - 1], centred=True)

    for k in range(1, BANDS + 1):
        w.button(3, member("btngeqpass", k), (key_x(k), 560, 20, 20), 12, "")
        if k == 3:
            w.label(3, "label_59", (0, 560, 41, 16), WHITE, "Bypass")
    w.label(3, "label_60", (870, 560, 41, 16), WHITE, "Bypass")

    w.open("QWidget", "widgetgeqtop", 3)
    w.geometry(4, 35, 3, 760, 28)
    for name, text, x, points in CHANNELS:
        w.button(4, name, (x, 4, 50, 20), points, text, channel=True)
    w.close(3)

    w.button(3, "btneqbypassxx", (800, 3, 79, 25), 12, "Bypass")

    for k in range(1, BANDS + 1):
        w.button(3, member("btngeqset0", k), (key_x(k), 583, 20, 20), 12, "s")

    w.label(3, "label_61", (0, 585, 31, 16), WHITE, "Set 0")
    w.label(3, "label_62", (870, 585, 41, 16), WHITE, "Set 0")
    w.button(3, "btngeqset0_32", (872, 368, 40, 20), 12, "Set0")

    w.open("QWidget", "widgetgeqlockback", 3)
    w.geometry(4, 10, 30, 941, 700)
    w.close(3)

    w.close(2)  # widgetgeq
    w.close(1)  # FormGeq
    w.line(1, "<customwidgets>")
    w.line(2, "<customwidget>")
    w.line(3, "<class>FormGeqDraw</class>")
    w.line(3, "<extends>QWidget</extends>")
    w.line(3, "<header>views/geq/formgeqdraw.h</header>")
    w.line(2, "</customwidget>")
    w.line(1, "</customwidgets>")
    w.line(1, "<resources/>")
    w.line(1, "<connections/>")
    w.lines.append("</ui>")
    sys.stdout.write("\n".join(w.lines) + "\n")


if __name__ == "__main__":
    main()
