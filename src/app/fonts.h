#pragma once
// One font on every machine.
//
// The forms ask for "Arial" and, on the device buttons, for "宋体" (SimSun);
// widgets that name no family take the application's default. Where the
// requested family is missing the system would pick whatever sans-serif face
// it has, which on a minimal machine is much wider than Arial and clips the
// captions. So both named families resolve to Liberation Sans, which has the
// metrics of Arial, whenever no real one is installed, and the default family
// is Arial as well.

#include <QString>

// The family that stands in for Arial and SimSun.
inline QString standinfamily()
{
    return QStringLiteral("Liberation Sans");
}

// Registers the substitutions and sets the application's default family,
// keeping the platform's default size. Call once after the application object
// exists and before the first window is built.
void installfonts();
