#pragma once
// What the form writers share: a Designer document written line by line,
// one space of indentation for each level of nesting, and the three forms
// that formgen writes.

#include <QString>
#include <QStringList>

namespace formgen
{

// Text with &, < and > written as entities, as a .ui file holds it.
QString escaped(const QString &text);

class Writer
{
public:
    // One line at the current depth.
    void line(const QString &text);
    // <widget class="cls" name="name"> and one level deeper; close() ends it.
    void open(const char *cls, const QString &name);
    void close();
    // A widget with nothing but its geometry.
    void plain(const char *cls, const QString &name, int x, int y, int w, int h);

    // <property name="name">value</property>; the value is written as given.
    void property(const char *name, const QString &value);
    void geometry(int x, int y, int w, int h);
    void size(const char *name, int w, int h);
    void boolean(const char *name, bool value = true);
    void number(const char *name, int value);
    void enumeration(const char *name, const char *value);
    void flags(const char *name, const char *value);
    // A string property, <string/> when empty.
    void text(const QString &value, const char *name = "text");
    void stylesheet(const QString &value);
    // family nullptr: the point size (and weight) alone.
    void font(const char *family, int points, bool bold = false);
    // An item of a combo box.
    void item(const QString &text);

    // Ends the document after its top widget: the custom widget class it
    // uses, if any (its class and header), then empty resources and
    // connections and the closing tag.
    void finish(const char *customclass = nullptr, const char *header = nullptr);

    // The lines so far, each ended by a newline.
    QString document() const;

    int depth = 0;

private:
    QStringList m_lines;
};

// The documents, as src/forms holds them.
QString formeqbtns();
QString formgeq();
QString formlimit();

} // namespace formgen
