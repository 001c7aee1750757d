// The coin balance. Each operation reads the store at that moment, so no screen can write back a stale number.
#pragma once

namespace coins {

int balance();

/// What the balance would be with `amount` more. It stays between 0 and the largest int.
int balanceWith(int amount);

/// Adds to the balance and flushes.
void earn(int amount);

/// Takes `price` and flushes, or answers false and changes nothing when the balance is short.
bool spend(int price);

/// Tells the coin bars on stage to read the balance again. `earn` and `spend` leave that to their caller.
void announce();

} // namespace coins
