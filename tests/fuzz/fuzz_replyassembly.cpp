// Reply assembly under arbitrary input: the first input byte chooses how the
// rest is cut into chunks. Every reply that comes out must be a whole valid
// frame, the buffer must stay under its cap, and the protocol object must
// survive whatever the parser is handed.
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/replyrouter.h"
#include "protocol/comctrl.h"
#include "protocol/replyframer.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace
{
CComCtrl *g_ctrl = nullptr;

void check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static AppState state;
    static DeviceRegistry registry;
    setappstate(&state);
    setdeviceregistry(&registry);
    state.setcurrent(getdevicedata(24, 1));
    getdevicedata(22, 3); // a registered device that is not the current one
    g_ctrl = new CComCtrl;
    g_ctrl->settransport(nullptr);
    // Replies reach the stores as in the program.
    static ReplyRouter router(*g_ctrl);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int step = data[0] % 32 + 1;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    ReplyFramer framer;
    // Chunks 40 ms apart; every fourth gap is a silence that ends a held
    // candidate.
    qint64 now = 0;
    for (qsizetype pos = 0; pos < input.size(); pos += step) {
        now += (pos / step) % 4 == 3 ? ReplyFramer::kSilenceMs : 40;
        const QList<QByteArray> frames = framer.feed(input.mid(pos, step), now);
        for (const QByteArray &f : frames) {
            check(f.size() >= 11);
            check(f.startsWith(QByteArray::fromHex("445566")));
            check(f.endsWith(QByteArray::fromHex("112233")));
            check(f.size() == 11 + quint8(f.at(6)));
            check(ReplyFramer::checksumvalid(f));
        }
        check(framer.buffered() <= ReplyFramer::kCapacity);
        g_ctrl->dataReceived(input.mid(pos, step));
    }
    return 0;
}
