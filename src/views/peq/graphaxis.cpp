/*
 * Maps frequency and gain onto graph pixels. The forward frequency mapping and the frequency-table
 * search share one column formula, so a column and a search result always agree.
 */
#include "views/peq/graphaxis.h"

#include "device/eqtables.h"

#include <algorithm>
#include <cmath>

namespace
{

// ln 2190 rounded to single precision, as the axis has always used it.
double axislog()
{
    return static_cast<double>(static_cast<float>(std::log(2190.0)));
}

int column(double freq, double l)
{
    // Truncates toward zero. For example, 100 Hz gives 800 * ln 10 / ln 2190, about 239.5, so
    // column 239.
    return static_cast<int>(800.0 * std::log(freq / 10.0) / l);
}

} // namespace

int freqtocolumn(double freq)
{
    return column(freq, axislog());
}

double dbtoy(double db)
{
    return 75.0 - 5.0 * db;
}

int gaintoy(float gaindb)
{
    const float y = 75.0f - 5.0f * gaindb;
    return static_cast<int>(y);
}

int xtofreqindex(int x)
{
    const double l = axislog();
    // The first hit is the smallest index whose column exceeds x. If no entry does, the loop ends
    // and kFreqCount is returned.
    for (int i = 0; i < kFreqCount; ++i) {
        if (column(freqtable[static_cast<size_t>(i)], l) > x)
            return i;
    }
    return kFreqCount;
}

int freqpositionindex(int index)
{
    const int i = std::clamp(index, 0, kFreqCount - 1);
    return freqtoindex(static_cast<float>(freqtable[static_cast<size_t>(i)]));
}
