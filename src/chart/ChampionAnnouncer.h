#pragma once

// Declares the champion: the bracket calls it when a final is decided.
class ChampionAnnouncer {
public:
    virtual ~ChampionAnnouncer() = default;
    // position: the position of the side that won the deciding match.
    virtual void AnnWinner(int position) = 0;
};
