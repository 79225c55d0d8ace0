#pragma once

// The party's hit points: the one count the battle decides a defeat by. Kept in single
// precision and worked in extended precision, as the party meter has always shown them,
// and held within 0 .. the maximum.
class PartyHitPoints {
  public:
    explicit PartyHitPoints(float maximum = 0) : maximum_(maximum), current_(maximum) {}
    PartyHitPoints(float maximum, float current) : maximum_(maximum), current_(current) {}

    float maximum() const { return maximum_; }
    float current() const { return current_; }
    bool isDown() const { return current_ <= 0; }
    // Adds `delta` (negative for a blow); true when that leaves them empty or full.
    bool add(long double delta);

  private:
    float maximum_;
    float current_;
};
