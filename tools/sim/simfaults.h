#pragma once
// Chosen replies left out, held back or made to name another program,
// block or logo slice, and the mode in which processors answer only some
// commands. Rules pick replies by the request that they answer.

#include "simframe.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace sim
{

class Processor;

// Which requests a rule picks. -1 in program, block or slice means any.
struct ReplyPick {
    enum Kind { All, Command, Read, Write, Name, Logo };
    Kind kind = All;
    uint8_t cmd = 0; // the command a Command pick names
    int program = -1;
    int block = -1;
    int slice = -1;

    bool matches(const Frame &request) const;
};

struct ReplyRule {
    enum Action { Drop, Delay, Wrong };
    // What a wrong reply changes: the program and block (or slice) it
    // names, the processor it comes from, or its command code.
    enum Target { OtherProgram, OtherDevice, OtherCommand };
    Action action = Drop;
    ReplyPick pick;
    int delayMs = 0; // Delay: how long the reply is held back
    Target target = OtherProgram;
    int toProgram = 0;   // OtherProgram: the program (or slice) named
    int toBlock = 0;     // OtherProgram: the block named, for block commands
    uint8_t toModel = 0; // OtherDevice: model code and ID
    uint8_t toId = 0;
    uint8_t toCmd = 0;  // OtherCommand: the command code
    int remaining = -1; // replies still to take; -1: every one
};

// Parses the text of one --drop-reply, --delay-reply or --wrong-reply
// option; on failure returns nothing and says why in *error.
std::optional<ReplyRule> parseReplyRule(ReplyRule::Action action, const QString &text,
                                        QString *error);

// Parses the command list of --answer-only: hex codes separated by commas,
// or "none".
std::optional<QSet<uint8_t>> parseCommandList(const QString &text, QString *error);

// The reply that `processor` gives to `request` made wrong by the rule. To
// name another program and block (or slice): for block and name reads the
// processor's answer to that other request, for the others `reply` with its
// program, block or slice bytes changed. From another device or with
// another command code: `reply` with only those bytes changed.
Frame wrongReply(Processor &processor, const Frame &request, const Frame &reply,
                 const ReplyRule &rule);

// The rules in the order given. take() finds the first rule of an action
// that picks the request and still has replies to take, and counts one off.
class ReplyRules
{
public:
    void add(const ReplyRule &rule) { m_rules.push_back(rule); }
    const ReplyRule *take(ReplyRule::Action action, const Frame &request);

private:
    std::vector<ReplyRule> m_rules;
};

} // namespace sim
