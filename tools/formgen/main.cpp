// formgen writes the Designer forms that repeat one set of widgets many
// times: the parametric EQ band strips, the graphic EQ page and the limiter
// page. Each form is checked in under src/forms and is what uic reads.
//
// Usage: formgen FORM [output file]   (standard output without a file)
//        FORM is formeqbtns, formgeq or formlimit.
//
// After changing a generator, write all three forms again with
//
//     cmake --build build --target forms
//
// and commit them; tst_forms fails while a checked-in form differs from
// what formgen writes.

#include "formwriter.h"

#include <QSaveFile>

#include <cstdio>
#include <cstring>

namespace
{

struct Form {
    const char *name;
    QString (*write)();
};

const Form kForms[] = {
    {"formeqbtns", formgen::formeqbtns},
    {"formgeq", formgen::formgeq},
    {"formlimit", formgen::formlimit},
};

int usage()
{
    std::fprintf(stderr, "usage: formgen FORM [output file]; FORM is");
    for (const Form &form : kForms)
        std::fprintf(stderr, " %s", form.name);
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3)
        return usage();
    const Form *form = nullptr;
    for (const Form &each : kForms) {
        if (std::strcmp(argv[1], each.name) == 0)
            form = &each;
    }
    if (!form)
        return usage();

    const QByteArray bytes = form->write().toUtf8();
    if (argc == 2) {
        return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) ==
                       size_t(bytes.size())
                   ? 0
                   : 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "formgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
