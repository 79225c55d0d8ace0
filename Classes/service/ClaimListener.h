#pragma once

#include <string>

namespace engine {
class String;
}

// Where the controller tells the player how a claim of the treasure page ended (the push
// present, a server present, an invitation). The page subscribes while it is shown; with
// nobody subscribed the controller still credits what the server granted, and a failure to
// store it is told over the game's top layer.
class ClaimListener {
  public:
    // The listener subscribed now, or null.
    static ClaimListener* current();
    static void subscribe(ClaimListener* listener);
    // Leaves a later subscriber in place.
    static void unsubscribe(ClaimListener* listener);

    // The present whose row the player pressed last.
    virtual std::string getPressPresentId() = 0;
    // The jewels have been credited already when the claim is granted.
    virtual void pushPresentGet(bool gettable) = 0;
    virtual void presentGet(bool succeeded, const char* message) = 0;
    // The answer settled nothing; the message says why.
    virtual void claimUnsettled(const std::string& message) = 0;
    // A claim, or what it granted, could not be stored; `what` names it for the log.
    virtual void claimNotStored(const char* what) = 0;
    // Whether the entry for an inviter's id is open, to be told the invitation's answer.
    virtual bool hasInvitationEntry() = 0;
    virtual void invitationAnswered(bool succeeded, int jewels, engine::String* text) = 0;

  protected:
    ~ClaimListener() = default;
};
