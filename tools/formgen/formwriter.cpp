/*
 * Builds a Designer .ui document as a list of text lines, each indented by one space per nesting
 * level. The public depth field is the shared state: open() writes a widget tag and raises it,
 * close() lowers it and writes the end tag, so every open needs one matching close. All property
 * helpers go through property(), which writes its value unchanged, so only text(), stylesheet()
 * and item() escape what they are given. After the top widget is closed, finish() appends the
 * trailing sections, and document() joins everything into the file text.
 */
#include "formwriter.h"

namespace formgen
{

// The ampersand is replaced first; otherwise the entities added for < and > would have their own &
// escaped again, turning "<" into "&amp;lt;".
QString escaped(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

void Writer::line(const QString &text)
{
    m_lines.append(QString(depth, QLatin1Char(' ')) + text);
}

void Writer::open(const char *cls, const QString &name)
{
    line(QStringLiteral("<widget class=\"%1\" name=\"%2\">").arg(QLatin1String(cls), name));
    // Raising depth after the tag is written puts the children one level deeper, while close()
    // lowers it before writing, so "</widget>" lines up with its opening tag.
    ++depth;
}

void Writer::close()
{
    --depth;
    line(QStringLiteral("</widget>"));
}

void Writer::plain(const char *cls, const QString &name, int x, int y, int w, int h)
{
    open(cls, name);
    geometry(x, y, w, h);
    close();
}

void Writer::property(const char *name, const QString &value)
{
    line(QStringLiteral("<property name=\"%1\">%2</property>").arg(QLatin1String(name), value));
}

void Writer::geometry(int x, int y, int w, int h)
{
    // For example, geometry(35, 285, 27, 263) writes
    // <rect><x>35</x><y>285</y><width>27</width><height>263</height></rect> as the geometry
    // property.
    property("geometry",
             QStringLiteral("<rect><x>%1</x><y>%2</y><width>%3</width><height>%4</height></rect>")
                 .arg(x)
                 .arg(y)
                 .arg(w)
                 .arg(h));
}

void Writer::size(const char *name, int w, int h)
{
    property(name,
             QStringLiteral("<size><width>%1</width><height>%2</height></size>").arg(w).arg(h));
}

void Writer::boolean(const char *name, bool value)
{
    property(name,
             value ? QStringLiteral("<bool>true</bool>") : QStringLiteral("<bool>false</bool>"));
}

void Writer::number(const char *name, int value)
{
    property(name, QStringLiteral("<number>%1</number>").arg(value));
}

void Writer::enumeration(const char *name, const char *value)
{
    property(name, QStringLiteral("<enum>%1</enum>").arg(QLatin1String(value)));
}

void Writer::flags(const char *name, const char *value)
{
    property(name, QStringLiteral("<set>%1</set>").arg(QLatin1String(value)));
}

void Writer::text(const QString &value, const char *name)
{
    property(name, value.isEmpty() ? QStringLiteral("<string/>")
                                   : QStringLiteral("<string>%1</string>").arg(escaped(value)));
}

void Writer::stylesheet(const QString &value)
{
    // notr="true" marks the style sheet as not for translation; the value is escaped like text().
    property("styleSheet", QStringLiteral("<string notr=\"true\">%1</string>").arg(escaped(value)));
}

void Writer::font(const char *family, int points, bool bold)
{
    QString f = QStringLiteral("<font>");
    // With a null family, only the point size is written. The bold element appears only when bold
    // is true, so a non-bold font never writes <bold>false</bold>.
    if (family)
        f += QStringLiteral("<family>%1</family>").arg(QLatin1String(family));
    f += QStringLiteral("<pointsize>%1</pointsize>").arg(points);
    if (bold)
        f += QStringLiteral("<bold>true</bold>");
    f += QStringLiteral("</font>");
    property("font", f);
}

void Writer::item(const QString &text)
{
    line(QStringLiteral("<item><property name=\"text\"><string>%1</string></property></item>")
             .arg(escaped(text)));
}

void Writer::finish(const char *customclass, const char *header)
{
    // The literal leading spaces below add to the depth indentation, so the custom widget block
    // nests correctly without changing depth.
    if (customclass) {
        line(QStringLiteral("<customwidgets>"));
        line(QStringLiteral(" <customwidget>"));
        line(QStringLiteral("  <class>%1</class>").arg(QLatin1String(customclass)));
        line(QStringLiteral("  <extends>QWidget</extends>"));
        line(QStringLiteral("  <header>%1</header>").arg(QLatin1String(header)));
        line(QStringLiteral(" </customwidget>"));
        line(QStringLiteral("</customwidgets>"));
    }
    line(QStringLiteral("<resources/>"));
    line(QStringLiteral("<connections/>"));
    // Resetting depth puts "</ui>" at column zero, matching the "<ui>" line that the form
    // functions write before they raise depth to 1.
    depth = 0;
    line(QStringLiteral("</ui>"));
}

QString Writer::document() const
{
    // join() puts no newline after the last line, so one is appended to end the file.
    return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace formgen
