/*
 * Reads the reply-fault options into ReplyRule values and applies them to replies. parseReplyRule
 * splits the option text on commas: parsePick reads the first part, then comes a delay or a wrong
 * target, then an optional count that sets remaining. ReplyRules keeps the rules in the given
 * order; take() returns the first matching rule with replies left and counts one off. wrongReply
 * builds the faulty frame, asking the processor again for block and name reads and editing the
 * true reply for other commands. parseCommandList reads the --answer-only list into a set.
 */
#include "simfaults.h"

#include "simdevice.h"
#include "simimage.h"

#include <QStringList>

namespace sim
{

namespace
{
// These must equal the codes that Processor::handle() dispatches on, because picks and wrongReply
// compare request.cmd against them.
constexpr uint8_t LogoCmd = 0x13;
constexpr uint8_t WriteBlockCmd = 0x60;
constexpr uint8_t ReadBlockCmd = 0x61;
constexpr uint8_t RecallCmd = 0x62;
constexpr uint8_t StoreCmd = 0x63;
constexpr uint8_t ReadNameCmd = 0x64;
constexpr uint8_t DeleteCmd = 0x66;

// 10 is the highest logo slice that handle() accepts; 600000 ms is ten minutes.
constexpr int MaxSlice = 10;
constexpr int MaxDelayMs = 600000;

// A decimal number in lo..hi, or "*" (any) when allowed, which gives -1.
std::optional<int> parseNumber(const QString &text, int lo, int hi, bool anyAllowed)
{
    if (anyAllowed && text == QLatin1String("*"))
        return -1;
    // Testing every character first rejects signs, spaces and other forms that toInt() might
    // accept. Empty text passes this loop but fails toInt(); overflowing digits fail it too.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// A command code in hex, one or two digits, with or without "0x".
std::optional<uint8_t> parseCommand(QString text)
{
    // "0x61" and "61" both give 0x61. "0x" alone leaves nothing and fails, and three digits such
    // as "100" are refused.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<uint8_t>(value);
}

// "P/B" with P in 0..40 and B in 0..25; either may be "*" when allowed.
bool parseProgramBlock(const QString &text, bool anyAllowed, int *program, int *block)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    const auto p = parseNumber(parts.at(0), 0, Processor::Programs, anyAllowed);
    const auto b = parseNumber(parts.at(1), 0, image::Blocks - 1, anyAllowed);
    if (!p || !b)
        return false;
    *program = *p;
    *block = *b;
    return true;
}

std::optional<ReplyPick> parsePick(const QString &text)
{
    ReplyPick pick;
    if (text == QLatin1String("all"))
        return pick;
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString kind = text.left(colon);
    const QString arg = text.mid(colon + 1);
    if (kind == QLatin1String("cmd")) {
        const auto cmd = parseCommand(arg);
        if (!cmd)
            return std::nullopt;
        pick.kind = ReplyPick::Command;
        pick.cmd = *cmd;
    } else if (kind == QLatin1String("read") || kind == QLatin1String("write")) {
        pick.kind = kind == QLatin1String("read") ? ReplyPick::Read : ReplyPick::Write;
        if (!parseProgramBlock(arg, true, &pick.program, &pick.block))
            return std::nullopt;
    } else if (kind == QLatin1String("name")) {
        const auto p = parseNumber(arg, 1, Processor::Programs, true);
        if (!p)
            return std::nullopt;
        pick.kind = ReplyPick::Name;
        pick.program = *p;
    } else if (kind == QLatin1String("logo")) {
        const auto s = parseNumber(arg, 0, MaxSlice, true);
        if (!s)
            return std::nullopt;
        pick.kind = ReplyPick::Logo;
        pick.slice = *s;
    } else {
        return std::nullopt;
    }
    return pick;
}

// The command whose replies a pick takes, or 0 for "all".
uint8_t pickedCommand(const ReplyPick &pick)
{
    // "all" gives 0, which has no case in parseTarget's switch. So an all pick can only be made
    // wrong with a cmd: or MODEL:ID target.
    switch (pick.kind) {
    case ReplyPick::All:
        return 0;
    case ReplyPick::Command:
        return pick.cmd;
    case ReplyPick::Read:
        return ReadBlockCmd;
    case ReplyPick::Write:
        return WriteBlockCmd;
    case ReplyPick::Name:
        return ReadNameCmd;
    case ReplyPick::Logo:
        return LogoCmd;
    }
    return 0;
}

// What a wrong reply to the picked command names instead: true when it
// could be read from `text` into the rule.
bool parseTarget(uint8_t cmd, const QString &text, ReplyRule *rule)
{
    // This is tested before the general colon test, because "cmd:61" also holds a colon and would
    // otherwise be read as a model name.
    if (text.startsWith(QLatin1String("cmd:"))) {
        const auto code = parseCommand(text.mid(4));
        rule->target = ReplyRule::OtherCommand;
        rule->toCmd = code.value_or(0);
        return code.has_value();
    }
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        // "TOSKEN:3" gives model 22 and ID 3. IDs run 1..32, and an unknown model gives 0 and
        // fails.
        const auto id = parseNumber(text.mid(colon + 1), 1, 32, false);
        rule->target = ReplyRule::OtherDevice;
        rule->toModel = Processor::modelCode(text.left(colon));
        rule->toId = static_cast<uint8_t>(id.value_or(0));
        return rule->toModel != 0 && id.has_value();
    }
    switch (cmd) {
    case ReadBlockCmd:
    case WriteBlockCmd:
        return parseProgramBlock(text, false, &rule->toProgram, &rule->toBlock);
    case RecallCmd:
    case StoreCmd:
    case ReadNameCmd:
    case DeleteCmd: {
        const auto p = parseNumber(text, 1, Processor::Programs, false);
        if (p)
            rule->toProgram = *p;
        return p.has_value();
    }
    // The slice goes in toProgram because wrongReply writes toProgram into byte 0, which is where
    // logo requests and replies carry the slice.
    case LogoCmd: {
        const auto s = parseNumber(text, 0, MaxSlice, false);
        if (s)
            rule->toProgram = *s;
        return s.has_value();
    }
    default:
        return false;
    }
}

uint8_t byteAt(const QByteArray &data, int i)
{
    return static_cast<uint8_t>(data.at(i));
}
} // namespace

bool ReplyPick::matches(const Frame &request) const
{
    const QByteArray &d = request.data;
    switch (kind) {
    case All:
        return true;
    case Command:
        return request.cmd == cmd;
    case Read:
    case Write:
        // The size checks come before any byte is read, so short data simply fails to match.
        return request.cmd == (kind == Read ? ReadBlockCmd : WriteBlockCmd) && d.size() >= 2 &&
               (program < 0 || byteAt(d, 0) == program) && (block < 0 || byteAt(d, 1) == block);
    case Name:
        return request.cmd == ReadNameCmd && !d.isEmpty() &&
               (program < 0 || byteAt(d, 0) == program);
    case Logo:
        return request.cmd == LogoCmd && !d.isEmpty() && (slice < 0 || byteAt(d, 0) == slice);
    }
    return false;
}

std::optional<ReplyRule> parseReplyRule(ReplyRule::Action action, const QString &text,
                                        QString *error)
{
    // split() always returns at least one part, so parts.at(0) exists even for empty text.
    const QStringList parts = text.split(QLatin1Char(','));
    ReplyRule rule;
    rule.action = action;
    const auto pick = parsePick(parts.at(0));
    if (!pick) {
        *error = QStringLiteral("cannot read which replies \"%1\" picks (want all, cmd:HH, "
                                "read:P/B, write:P/B, name:P or logo:S)")
                     .arg(parts.at(0));
        return std::nullopt;
    }
    rule.pick = *pick;

    // Parameters after the pick: the delay or the wrong target, then the
    // optional count.
    const int needed = action == ReplyRule::Drop ? 1 : 2;
    if (parts.size() < needed || parts.size() > needed + 1) {
        *error = QStringLiteral("wrong number of parts in \"%1\"").arg(text);
        return std::nullopt;
    }
    if (action == ReplyRule::Delay) {
        const auto ms = parseNumber(parts.at(1), 1, MaxDelayMs, false);
        if (!ms) {
            *error = QStringLiteral("bad delay \"%1\" (want milliseconds 1..%2)")
                         .arg(parts.at(1))
                         .arg(MaxDelayMs);
            return std::nullopt;
        }
        rule.delayMs = *ms;
    } else if (action == ReplyRule::Wrong) {
        const uint8_t cmd = pickedCommand(rule.pick);
        if (!parseTarget(cmd, parts.at(1), &rule)) {
            *error = QStringLiteral("bad wrong target \"%1\" for \"%2\" (want MODEL:ID, "
                                    "cmd:HH, or P/B for block reads and writes, P for names, "
                                    "recall, store and delete, S for logo slices)")
                         .arg(parts.at(1), parts.at(0));
            return std::nullopt;
        }
    }
    // Without a count, remaining stays -1 and the rule applies to every matching reply.
    if (parts.size() == needed + 1) {
        const auto count = parseNumber(parts.at(needed), 1, 1000000, false);
        if (!count) {
            *error = QStringLiteral("bad count \"%1\" (want a number >= 1)").arg(parts.at(needed));
            return std::nullopt;
        }
        rule.remaining = *count;
    }
    return rule;
}

std::optional<QSet<uint8_t>> parseCommandList(const QString &text, QString *error)
{
    QSet<uint8_t> out;
    if (text == QLatin1String("none"))
        return out;
    // "61,64" gives {0x61, 0x64}. An empty part, as left by a trailing comma, fails parseCommand.
    for (const QString &part : text.split(QLatin1Char(','))) {
        const auto cmd = parseCommand(part);
        if (!cmd) {
            *error = QStringLiteral("bad command code \"%1\" (want hex codes such as 61,64 or "
                                    "none)")
                         .arg(part);
            return std::nullopt;
        }
        out.insert(*cmd);
    }
    return out;
}

Frame wrongReply(Processor &processor, const Frame &request, const Frame &reply,
                 const ReplyRule &rule)
{
    // The device and command targets copy the true reply and change only the header fields.
    if (rule.target == ReplyRule::OtherDevice) {
        Frame out = reply;
        out.model = rule.toModel;
        out.id = rule.toId;
        return out;
    }
    if (rule.target == ReplyRule::OtherCommand) {
        Frame out = reply;
        out.cmd = rule.toCmd;
        return out;
    }
    if (request.cmd == ReadBlockCmd || request.cmd == ReadNameCmd) {
        // Reads change nothing, so the other request may be answered.
        Frame other = request;
        other.data[0] = static_cast<char>(rule.toProgram);
        if (request.cmd == ReadBlockCmd)
            other.data[1] = static_cast<char>(rule.toBlock);
        return processor.handle(other).value_or(reply);
    }
    // For other commands the echoed first byte (program or slice) is replaced, and for WriteBlock
    // the second byte (block) too. A reply with no data passes through unchanged.
    Frame out = reply;
    if (!out.data.isEmpty())
        out.data[0] = static_cast<char>(rule.toProgram);
    if (request.cmd == WriteBlockCmd && out.data.size() >= 2)
        out.data[1] = static_cast<char>(rule.toBlock);
    return out;
}

// The returned pointer points into m_rules, and an add() that grows the vector can invalidate it.
const ReplyRule *ReplyRules::take(ReplyRule::Action action, const Frame &request)
{
    for (ReplyRule &rule : m_rules) {
        if (rule.action != action || rule.remaining == 0 || !rule.pick.matches(request))
            continue;
        // -1 is never counted down, so such a rule never runs out. A rule that reaches 0 is
        // skipped, which lets later rules match.
        if (rule.remaining > 0)
            --rule.remaining;
        return &rule;
    }
    return nullptr;
}

} // namespace sim
