/*
 * Pure functions over the four state flags of a received cheque: one finds a pair that may not
 * stand together, one derives which boxes are open, one works out the record after a tick. They
 * keep no state; ChequeService::validate runs the pair test again on the flags a save brings.
 */
#include "accounting/cheques/ChequeRules.h"
#include "accounting/cheques/ChequeTexts.h"

namespace tarvelo::accounting::cheques {

// The order of the tests decides the message: with bounced, collected and in collection all set,
// the text for bounced and collected comes back.
QString forbiddenPair(const ChequeFlags &f)
{
    if (f.bounced && f.collected)
        return texts::kBouncedAndCollected;
    if (f.collected && f.inCollection)
        return texts::kCollectedAndInCollection;
    if (f.bounced && f.inCollection)
        return texts::kBouncedAndInCollection;
    if (f.endorsed && f.inCollection)
        return texts::kEndorsedAndInCollection;
    if (f.endorsed && f.collected)
        return texts::kEndorsedAndCollected;
    return {};
}

ChequeBoxStates enabledBoxes(const ChequeFlags &f, bool entering)
{
    ChequeBoxStates s;
    if (!entering)
        return s;
    // With only endorsed ticked, bounced stays open while collected and in collection are locked.
    s.bounced = f.bounced || !(f.collected || f.inCollection);
    s.collected = f.collected || !(f.bounced || f.inCollection || f.endorsed);
    s.inCollection = f.inCollection || !(f.bounced || f.collected || f.endorsed);
    s.endorsed = f.endorsed || !(f.collected || f.inCollection);
    s.endorseeView = !f.collected;
    return s;
}

ChequeReaction react(const ChequeFlags &before, ChequeBox box, bool ticked)
{
    ChequeReaction r;
    // Starting from `before` carries over the flags a case leaves alone.
    r.flags = before;
    switch (box) {
    case ChequeBox::Bounced:
        r.flags.bounced = ticked;
        break;
    case ChequeBox::Endorsed:
        r.flags.endorsed = ticked;
        r.showEndorseeFrame = ticked;
        r.clearEndorsee = !ticked;
        break;
    case ChequeBox::Collected:
        r.flags.collected = ticked;
        if (ticked) {
            // A collected cheque is no longer with anyone else or on its way.
            r.flags.inCollection = false;
            r.flags.bounced = false;
            r.clearEndorsee = true;
        }
        break;
    case ChequeBox::InCollection:
        r.flags.inCollection = ticked;
        r.clearEndorsee = ticked;
        break;
    }
    return r;
}

} // namespace tarvelo::accounting::cheques
