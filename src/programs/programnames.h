#pragma once
// Program names as the processor sends them are 20 raw 8-bit characters; a
// name may hold control characters that would upset a table cell or a line
// edit. What the views show goes through printablename; the store keeps the
// bytes as they came.

#include <QString>

// Every character that is not printable (control and format characters)
// replaced by '?'; blanks and all printable characters kept as they are.
QString printablename(const QString &name);
