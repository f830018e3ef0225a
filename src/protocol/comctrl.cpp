/*
 * Builds hex-text frames with a checksum, queues them on the transport, and turns incoming replies
 * into signals. On the way out, sendframe fills the member texts through buildframe and hands them
 * to sendhex. Frames of the lock commands are marked secret, and their texts are wiped after
 * sending. On the way in, dataReceived feeds bytes to the framer, and a single-shot silence timer
 * flushes a frame left waiting. Each complete frame passes through parseframes to parsereply.
 * setcomctrl registers the instance behind comctrl(), and the destructor unregisters it.
 */
#include "protocol/comctrl.h"

#include "protocol/frametransport.h"
#include "protocol/hextext.h"
#include "protocol/modelcodes.h"
#include "protocol/serialporttransport.h"
#include "serial/myserialport.h"

namespace
{
// Not owned here; it is cleared by the destructor of the registered instance.
CComCtrl *g_comctrl = nullptr;

// Masks to one byte and pads to two lowercase hex digits: 10 gives "0a", 300 gives "2c".
QString hex2(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0'));
}

bool issecret(byte command)
{
    return command == CMD_DEVICELOCK || command == CMD_PROJECTLOCK;
}

// Overwrites a text in place before it is emptied, so that a password does
// not linger in memory that the text owned.
void wipe(QString &text)
{
    text.fill(QLatin1Char('0'));
    text.clear();
}
} // namespace

CComCtrl *comctrl()
{
    return g_comctrl;
}

void setcomctrl(CComCtrl *ctrl)
{
    g_comctrl = ctrl;
}

// The clock supplies the framer's timestamps. The silence timer fires once per start after the
// framer's silence interval. UniqueConnection keeps received data from being delivered twice.
CComCtrl::CComCtrl(QObject *parent)
    : QObject(parent), m_portname(QStringLiteral("COM1")), m_serialport(new MySerialPort(this)),
      m_serialtransport(std::make_unique<SerialPortTransport>(m_serialport)),
      m_transport(m_serialtransport.get())
{
    qRegisterMetaType<FrameMode>();
    m_clock.start();
    m_silencetimer.setSingleShot(true);
    m_silencetimer.setTimerType(Qt::PreciseTimer);
    m_silencetimer.setInterval(int(ReplyFramer::kSilenceMs));
    connect(&m_silencetimer, &QTimer::timeout, this, &CComCtrl::silence);
    connect(m_serialport, &MySerialPort::mycom_dataReceived, this, &CComCtrl::dataReceived,
            Qt::UniqueConnection);
}

CComCtrl::~CComCtrl()
{
    // Clears the pointer only when it still names this instance, so a newer registration survives.
    if (g_comctrl == this)
        g_comctrl = nullptr;
}

void CComCtrl::setportopen(bool open)
{
    m_portopen = open;
    // Reopening the port re-arms the closed-port warning for the next episode.
    if (open)
        m_closedwarned = false;
}

// Layout: prefix, model, then the body (ID, command, payload), then the checksum of the body
// alone, then the suffix. For example, model 1, ID 3, command 0x10 and an empty payload give body
// "0310", checksum "13" and the frame "11223301031013445566".
void CComCtrl::buildframe(byte modelcode, byte deviceid, byte command, const QString &payload)
{
    m_frametext.clear();
    m_bodytext.clear();
    m_checksumtext.clear();
    m_frametext = QStringLiteral("112233") + hex2(modelcode);
    m_bodytext = hex2(deviceid) + hex2(command) + payload;
    m_frametext += m_bodytext;
    m_checksumtext = framechecksum(m_bodytext);
    m_frametext += m_checksumtext;
    m_frametext += QStringLiteral("445566");
}

void CComCtrl::sendframebytes(byte modelcode, byte deviceid, byte command, const QString &payload)
{
    sendframe(modelcode, deviceid, command, payload, FrameMode::Bytes);
}

void CComCtrl::sendframeblock(byte modelcode, byte deviceid, byte command, const QString &payload)
{
    sendframe(modelcode, deviceid, command, payload, FrameMode::Block);
}

void CComCtrl::sendframe(byte modelcode, byte deviceid, byte command, const QString &payload,
                         FrameMode mode)
{
    buildframe(modelcode, deviceid, command, payload);
    const bool secret = issecret(command);
    sendhex(m_frametext, mode, secret);
    if (secret)
        scrubframe();
}

QString CComCtrl::framechecksum(const QString &body)
{
    QByteArray bytes;
    hextobytes(body, bytes);
    quint8 sum = 0;
    // The sum wraps at 256 in a quint8, and then only the low seven bits are kept: bytes 0x7F and
    // 0x02 sum to 0x81 and give "01".
    for (char c : std::as_const(bytes))
        sum = quint8(sum + quint8(c));
    return hex2(sum & 0x7F);
}

void CComCtrl::sendhexbytes(const QString &frametext)
{
    sendhex(frametext, FrameMode::Bytes, false);
}

void CComCtrl::sendhexblock(const QString &frametext)
{
    sendhex(frametext, FrameMode::Block, false);
}

void CComCtrl::sendhex(const QString &frametext, FrameMode mode, bool secret)
{
    QByteArray bytes;
    hextobytes(frametext, bytes);
    if (m_transport) {
        // A successful queue ends any closed-port episode, so the next drop warns again.
        if (m_transport->readytosend()) {
            m_closedwarned = false;
            m_transport->queueframe(bytes, mode, secret);
            emit framequeued(bytes, mode, secret);
        } else if (!m_closedwarned) {
            // Once per closed-port episode: the first frame dropped is named,
            // the others of the same episode go silently.
            m_closedwarned = true;
            // The positions follow buildframe's layout (3 model, 4 ID, 5 command); a frame too
            // short for a position reads 0.
            const auto at = [&bytes](int i) { return i < bytes.size() ? quint8(bytes.at(i)) : 0; };
            qCWarning(lcSerial).noquote()
                << QStringLiteral("port closed: command 0x%1 to %2:%3 and the frames after it "
                                  "until the port opens are not sent")
                       .arg(at(5), 2, 16, QLatin1Char('0'))
                       .arg(at(3))
                       .arg(at(4));
        }
    } else {
        // With no transport, the frame is only signalled and goes nowhere else.
        emit framequeued(bytes, mode, secret);
    }
    // The local byte copy of a secret frame is zeroed before it is released.
    if (secret)
        bytes.fill('\0');
}

void CComCtrl::scrubframe()
{
    wipe(m_frametext);
    wipe(m_bodytext);
    wipe(m_checksumtext);
}

void CComCtrl::dataReceived(const QByteArray &dataReceived)
{
    // The timer runs only while the framer holds a partial frame.
    parseframes(m_framer.feed(dataReceived, m_clock.elapsed()));
    if (m_framer.waiting())
        m_silencetimer.start();
    else
        m_silencetimer.stop();
}

void CComCtrl::silence()
{
    parseframes(m_framer.expire(m_clock.elapsed()));
    if (m_framer.waiting())
        m_silencetimer.start();
}

void CComCtrl::parseframes(const QList<QByteArray> &frames)
{
    for (const QByteArray &frame : frames) {
        // Hand on the reply up to its last data byte: fixed spans of the
        // parser then never reach the checksum or the end marker.
        const int n = quint8(frame.at(6));
        QString text;
        bytestohex(frame.left(7 + n), text);
        parsereply(text);
    }
}

void CComCtrl::parsereply(const QString &text)
{
    // Replies begin with the marker that ends outgoing frames; 14 hex characters are the 7 header
    // bytes.
    if (!text.startsWith(QLatin1String("445566")) || text.size() < 14)
        return;
    QByteArray header;
    hextobytes(text.left(14), header);
    if (header.size() < 7)
        return;
    const byte model = byte(header.at(3));
    const byte id = byte(header.at(4));
    const byte code = byte(header.at(5));

    // A processor has an ID from 1 to 32: a frame naming another one comes
    // from no processor.
    if (id < 1 || id > 32)
        return;
    // A search answer may come from any processor of the three models.
    if (code == CMD_FIND) {
        if (!isprocessormodel(model))
            return;
        m_devicefound = true;
        emit findok(model, id);
        return;
    }

    // The address stays readable while this reply's signals run, and is
    // that of an outer reply again afterwards (a receiver may wait with
    // events, and further replies be handed on inside that wait).
    const byte outermodel = m_replymodel;
    const byte outerid = m_replyid;
    m_replymodel = model;
    m_replyid = id;

    switch (code) {
    case CMD_CONNECT:
        // Spans are in hex characters. Offset 14 is data byte 0, so READNAME's 44 characters are
        // 22 bytes and READBLOCK's 132 are 66 bytes.
        emit connectok(text.mid(6, 22));
        break;
    case CMD_DISCONNECT:
        emit connectok(text.mid(6, 8));
        break;
    case CMD_READLIGHT:
        emit readlight(text.mid(14, 24));
        break;
    case CMD_MUTEREV:
        emit muterevok(text.mid(14, 24));
        break;
    case CMD_GAINMUTE:
        emit getgainisok();
        break;
    case CMD_READNAME:
        emit readprogramname(text.mid(14, 44));
        emit loadname();
        break;
    case CMD_READBLOCK: {
        const QString data = text.mid(14, 132);
        // Only a reply whose second data byte is 00 raises the ready signal.
        if (data.mid(2, 2) == QLatin1String("00"))
            emit loadcurprogramisready();
        emit loadcurprogramdata(data);
        emit loadcurprogram1to25isokflag();
        break;
    }
    case CMD_WRITEBLOCK:
        emit writeok(text.mid(14, 4));
        emit loadwritecurprogram1to25isokflag();
        break;
    case CMD_RECALL:
    case CMD_RESETALL:
    case CMD_DELETE:
        emit loadcurprogramisready();
        break;
    case CMD_LINK:
    case CMD_COPY:
    case CMD_STORE:
        emit loadcopy();
        break;
    case CMD_DEVICELOCK:
    case CMD_PROJECTLOCK:
        emit loadcurprogramisready();
        // The lock reply reports success only when the first data byte is 01.
        emit lockreturn(text.mid(14, 2) == QLatin1String("01"));
        break;
    case CMD_LOGO:
        emit logreturn();
        break;
    default:
        // 20, 21, 22, 23, 30, 51, 52, 53 and unknown codes: nothing to do.
        break;
    }
    // Each reply that reaches this point, meaning every accepted reply except a search answer, is
    // announced after its specific signals, with its data from byte 7 onward.
    emit replyaccepted(model, id, code, text.mid(14));
    m_replymodel = outermodel;
    m_replyid = outerid;
}
