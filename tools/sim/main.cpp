// mavrel-sim: simulated processors on a pseudo-terminal.
//
// Prints the slave path of the pseudo-terminal as the first line of
// standard output, then answers the frames that a PC writes to that slave
// as the hosted processors would. Runs until SIGTERM, SIGINT or SIGHUP, or
// until the process that started it ends.

#include "simline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <QSet>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

namespace
{
// Self-pipe for shutdown: the signal handler writes one byte to the write end, and the read end is
// watched from the event loop. Both ends stay -1 until pipe2() succeeds in main.
int g_signalPipe[2] = {-1, -1};

// Only write() is called here because it may be called from a signal handler. The result is
// ignored: the pipe is non-blocking, so if it is full the write fails at once, and the bytes
// already there are enough to wake the loop.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// The regular expression takes exactly one model name, a colon and one or two digits, and the
// range check then rejects 0 and values above 32. For example, "TOSKEN:07" gives ID 7, "MAVREL:0"
// and "MAVREL:40" are rejected by the range check, and "MAVREL:100" fails the pattern. The outputs
// are written only when the function returns true.
bool parseDevice(const QString &text, uint8_t *model, uint8_t *id)
{
    static const QRegularExpression re(QStringLiteral("^(MAVREL|TOSKEN|BRIMOL):(\\d{1,2})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    const int n = m.captured(2).toInt();
    if (n < 1 || n > 32)
        return false;
    *model = sim::Processor::modelCode(m.captured(1));
    *id = static_cast<uint8_t>(n);
    return true;
}

// Every startup error leaves through here with exit status 2 after a single line on standard
// error.
int fail(const QString &message)
{
    std::fprintf(stderr, "mavrel-sim: %s\n", qPrintable(message));
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    // Do not outlive the test or shell that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mavrel-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated processors on a pseudo-terminal.\n"
        "Prints the slave path as the first line of standard output and answers\n"
        "the frames written to it. Stops on SIGTERM, SIGINT or SIGHUP and when the\n"
        "process that started it ends; closing standard input does not stop it.\n"
        "Log lines: <HH:mm:ss.zzz> <sent|recv> <spaced hex of one frame>; recv is a\n"
        "frame from the PC, sent one from a processor; the 8 password bytes of lock\n"
        "frames and their checksum are written as **.\n"
        "Each processor starts with the factory program running, user programs 1..30\n"
        "empty, presets 31..40 named \"PRESET 01\"..\"PRESET 10\", no locks. Only the\n"
        "addressed processor answers; a request with a bad checksum, a wrong length\n"
        "or a value out of range, and a recall of an empty program, get no answer.\n"
        "Programs are seeded through the line: store (63) the running settings under a\n"
        "name, or write (60) the 26 blocks of a program; writing block 0 makes a program\n"
        "exist. Reply rules (--drop-reply, --wrong-reply, --delay-reply) pick replies by\n"
        "the request they answer; a reply is first left out, else made wrong, then held\n"
        "back, each by the first rule of its kind that picks it and has replies left."));
    parser.addHelpOption();
    const QCommandLineOption deviceOpt(
        QStringLiteral("device"),
        QStringLiteral("Host a processor: MAVREL, TOSKEN or BRIMOL and a decimal ID 1..32, "
                       "e.g. MAVREL:1. Repeatable. Default: MAVREL:1."),
        QStringLiteral("MODEL:ID"));
    const QCommandLineOption linkOpt(QStringLiteral("link"),
                                     QStringLiteral("Also make a symlink to the slave at PATH."),
                                     QStringLiteral("PATH"));
    const QCommandLineOption logOpt(QStringLiteral("log"),
                                    QStringLiteral("Write every frame received and sent to FILE."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption pacingOpt(QStringLiteral("baud-pacing"),
                                       QStringLiteral("Write no faster than 38400 baud."));
    const QCommandLineOption muteOpt(
        QStringLiteral("mute-report-every"),
        QStringLiteral("Every MS milliseconds each processor sends its mute report (0x57)."),
        QStringLiteral("MS"));
    const QCommandLineOption splitOpt(
        QStringLiteral("split-replies"),
        QStringLiteral("Write each reply in three pieces 30 ms apart: the first 4 bytes, the "
                       "rest but the last byte, the last byte."));
    const QCommandLineOption mergeOpt(
        QStringLiteral("merge-replies"),
        QStringLiteral("Hold replies back and write them together: 3 at a time, or what has "
                       "gathered 200 ms after the first."));
    const QCommandLineOption dropOpt(QStringLiteral("drop-every"),
                                     QStringLiteral("Leave out every Nth reply (N >= 1)."),
                                     QStringLiteral("N"));
    const QCommandLineOption silentOpt(QStringLiteral("silent"),
                                       QStringLiteral("Receive and log, never answer."));
    const QCommandLineOption answerOnlyOpt(
        QStringLiteral("answer-only"),
        QStringLiteral("Take only find (01), connect (02) and the commands in CODES: hex codes "
                       "separated by commas (e.g. 61,64), or \"none\" for no others. Every "
                       "other request is logged and then ignored as if it had not come (it "
                       "changes nothing), so a processor comes online and then stops "
                       "answering. Not with --silent."),
        QStringLiteral("CODES"));
    const QCommandLineOption dropReplyOpt(
        QStringLiteral("drop-reply"),
        QStringLiteral("Leave out the replies that PICK chooses; the processor still does what "
                       "was asked. RULE is PICK[,N]: with N only the first N of them. PICK is "
                       "all, cmd:HH (a command code in hex), read:P/B or write:P/B (reading or "
                       "writing block B of program P; P 0..40, 0 the running program, B 0..25), "
                       "name:P (the name of program P) or logo:S (logo slice S, 0..10); P, B "
                       "and S may be * for any. Repeatable. Left-out replies are not logged."),
        QStringLiteral("RULE"));
    const QCommandLineOption delayReplyOpt(
        QStringLiteral("delay-reply"),
        QStringLiteral("Hold back the replies that PICK chooses (as for --drop-reply) by MS "
                       "milliseconds; replies not chosen go out at once, so a held-back one "
                       "can come after later ones. RULE is PICK,MS[,N]. Repeatable. A reply "
                       "is logged when it goes out."),
        QStringLiteral("RULE"));
    const QCommandLineOption wrongReplyOpt(
        QStringLiteral("wrong-reply"),
        QStringLiteral("Make the replies that PICK chooses (as for --drop-reply) wrong. RULE "
                       "is PICK,TO[,N]. TO names what the reply names instead: P/B for block "
                       "reads (the reply then carries block B of program P) and block writes, P "
                       "for names (the reply carries that program's name), recall (62), store "
                       "(63) and delete (66), S for logo slices; or, for any PICK, MODEL:ID for "
                       "a reply that comes as from that processor (e.g. TOSKEN:2) or cmd:HH for "
                       "a reply with that command code, each with the data unchanged. The "
                       "processor still does what was asked. Repeatable."),
        QStringLiteral("RULE"));
    const QCommandLineOption hangUpOpt(
        QStringLiteral("hang-up-after"),
        QStringLiteral("Close the line (both sides of the pseudo-terminal) 50 ms after the Nth "
                       "reply has been written (N >= 1); the simulator keeps running."),
        QStringLiteral("N"));
    // process() handles --help and unknown options by itself, ending the process, so the checks
    // below only see options it accepted.
    parser.addOptions({deviceOpt, linkOpt, logOpt, pacingOpt, muteOpt, splitOpt, mergeOpt, dropOpt,
                       silentOpt, answerOnlyOpt, dropReplyOpt, delayReplyOpt, wrongReplyOpt,
                       hangUpOpt});
    parser.process(app);

    // The simulator takes no positional arguments. The first stray one is named in the error and
    // nothing is opened.
    if (!parser.positionalArguments().isEmpty())
        return fail(
            QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    sim::LineOptions options;
    options.baudPacing = parser.isSet(pacingOpt);
    options.splitReplies = parser.isSet(splitOpt);
    options.mergeReplies = parser.isSet(mergeOpt);
    options.silent = parser.isSet(silentOpt);
    options.logPath = parser.value(logOpt);
    // The value must parse as an integer and be at least 1: "abc" fails toInt, and "0" fails the
    // lower bound.
    if (parser.isSet(muteOpt)) {
        bool ok = false;
        options.muteReportEveryMs = parser.value(muteOpt).toInt(&ok);
        if (!ok || options.muteReportEveryMs < 1)
            return fail(QStringLiteral("--mute-report-every needs a number of milliseconds >= 1"));
    }
    if (parser.isSet(dropOpt)) {
        bool ok = false;
        options.dropEvery = parser.value(dropOpt).toInt(&ok);
        if (!ok || options.dropEvery < 1)
            return fail(QStringLiteral("--drop-every needs a number >= 1"));
    }

    // This is checked after options.silent has been set, so the two flags exclude each other
    // regardless of their order on the command line.
    if (parser.isSet(answerOnlyOpt)) {
        if (options.silent)
            return fail(QStringLiteral("--answer-only and --silent exclude each other"));
        QString error;
        options.answerOnly = sim::parseCommandList(parser.value(answerOnlyOpt), &error);
        if (!options.answerOnly)
            return fail(QStringLiteral("--answer-only: %1").arg(error));
    }
    // One table pairs each rule option with its action, so a single loop parses all three. Rules
    // are added in table order and, within an option, in command-line order; that order decides
    // which rule of a kind picks a reply first.
    const std::pair<const QCommandLineOption *, sim::ReplyRule::Action> ruleOptions[] = {
        {&dropReplyOpt, sim::ReplyRule::Drop},
        {&delayReplyOpt, sim::ReplyRule::Delay},
        {&wrongReplyOpt, sim::ReplyRule::Wrong},
    };
    for (const auto &[option, action] : ruleOptions) {
        for (const QString &text : parser.values(*option)) {
            QString error;
            const auto rule = sim::parseReplyRule(action, text, &error);
            if (!rule)
                return fail(QStringLiteral("--%1: %2").arg(option->names().constFirst(), error));
            options.replyRules.add(*rule);
        }
    }
    if (parser.isSet(hangUpOpt)) {
        bool ok = false;
        options.hangUpAfter = parser.value(hangUpOpt).toInt(&ok);
        if (!ok || options.hangUpAfter < 1)
            return fail(QStringLiteral("--hang-up-after needs a number >= 1"));
    }

    // The line is built from the finished options, then every processor is added before open() is
    // called.
    sim::Line line(options);
    QStringList devices = parser.values(deviceOpt);
    if (devices.isEmpty())
        devices << QStringLiteral("MAVREL:1");
    // Duplicates are judged by the parsed model code and ID, not by the text, so "MAVREL:1" and
    // "MAVREL:01" collide. The same ID under two different models is allowed.
    QSet<QPair<uint8_t, uint8_t>> seen;
    for (const QString &text : devices) {
        uint8_t model = 0;
        uint8_t id = 0;
        if (!parseDevice(text, &model, &id))
            return fail(
                QStringLiteral("bad --device %1 (want MAVREL|TOSKEN|BRIMOL:1..32)").arg(text));
        if (seen.contains({model, id}))
            return fail(QStringLiteral("--device %1 given twice").arg(text));
        seen.insert({model, id});
        line.addProcessor(model, id);
    }

    QString error;
    // open() has to succeed before the link is made and the path is printed, because both use
    // slavePath().
    if (!line.open(&error))
        return fail(error);

    const QString linkPath = parser.value(linkOpt);
    if (!linkPath.isEmpty()) {
        const QFileInfo info(linkPath);
        // Only an existing symlink is removed, so a stale link from an earlier run is replaced.
        // Any other file at that path stays, symlink() then fails, and the process exits with
        // status 2.
        if (info.isSymLink())
            ::unlink(QFile::encodeName(linkPath).constData());
        if (::symlink(QFile::encodeName(line.slavePath()).constData(),
                      QFile::encodeName(linkPath).constData()) != 0)
            return fail(QStringLiteral("cannot make link %1: %2")
                            .arg(linkPath, QString::fromLocal8Bit(strerror(errno))));
    }

    // The pipe is non-blocking so the handler never waits on it, and close-on-exec so no child
    // process inherits it.
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail(QStringLiteral("pipe failed"));
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART makes interrupted system calls restart instead of failing with EINTR. The same
    // handler covers all three stop signals, and SIGPIPE is ignored so that writing to a closed
    // peer reports an error instead of killing the process.
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    // Any byte on the read end quits the event loop. The byte is never read, so the notifier may
    // fire again, but a repeated quit() does no harm.
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app,
                     [] { QCoreApplication::quit(); });

    // The path is printed only after the line is open, the link exists and the signals are set up,
    // so a parent that reads this first line can start using the slave at once. fflush is needed
    // because standard output to a pipe is fully buffered.
    std::printf("%s\n", qPrintable(line.slavePath()));
    std::fflush(stdout);

    const int rc = app.exec();
    // The link is removed only if the path is still a symlink, so a file put there while the
    // simulator ran is left alone.
    if (!linkPath.isEmpty() && QFileInfo(linkPath).isSymLink())
        ::unlink(QFile::encodeName(linkPath).constData());
    return rc;
}
