#pragma once

#include "engine/Behaviour.h"
#include "engine/net/Socket.h"

/// A leftover of the older online Ludo service: it joins the service's socket, asks for a table and sends
/// rolls. Nothing in the current game opens it, and it changes no state of the game.
class LudoManager : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto CustomNamespace = "/ludo_old";

    LudoManager();
    ~LudoManager() override;

    /// Opens the link; on connecting it asks for a table at the chosen boot amount.
    void Play();
    void SendDiceRollong(int value);
    /// Sends a last roll of 5 and closes the link.
    void Disconnect();

    static inline LudoManager* instance = nullptr;
    QString selectedBootAmount;

private:
    std::unique_ptr<Socket> socket_;
};
