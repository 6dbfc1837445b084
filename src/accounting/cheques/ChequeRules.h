#pragma once
#include <QString>

namespace tarvelo::accounting::cheques {

// The four states of a received cheque.
struct ChequeFlags {
    bool bounced = false;
    bool collected = false;
    bool inCollection = false;
    bool endorsed = false;
    bool operator==(const ChequeFlags &) const = default;
};

enum class ChequeBox { Bounced, Collected, InCollection, Endorsed };

// The refusal of the first forbidden pair the flags hold, or empty. Bounced
// together with endorsed is the only pair that may be saved.
QString forbiddenPair(const ChequeFlags &flags);

// Which state boxes may be changed while a cheque is typed: a ticked box
// always (so it can be cleared), any other only while no box it may not be
// combined with is ticked. Outside New and Edit every box is locked.
struct ChequeBoxStates {
    bool bounced = false;
    bool collected = false;
    bool inCollection = false;
    bool endorsed = false;
    bool endorseeView = false; // the endorsee frame button: not for a collected cheque
};
ChequeBoxStates enabledBoxes(const ChequeFlags &flags, bool entering);

// What a tick or untick by the user does to the rest of the record.
struct ChequeReaction {
    ChequeFlags flags;
    bool clearEndorsee = false;     // the endorsee's name and code go back to empty and 0
    bool showEndorseeFrame = false;
};
ChequeReaction react(const ChequeFlags &before, ChequeBox box, bool ticked);

} // namespace tarvelo::accounting::cheques
