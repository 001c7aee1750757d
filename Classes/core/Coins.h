// The coin balance. Each operation reads the store at that moment, so no screen can write back a stale number.
#pragma once

#include <functional>

namespace coins {

int balance();

/// What the balance would be with `amount` more. It stays between 0 and the largest int.
int balanceWith(int amount);

/// Adds to the balance, and commits it together with whatever `alongside` saves.
void earn(int amount, const std::function<void()>& alongside = {});

/// The one way to buy: takes `price` and runs `handOver`, which gives what was bought, and commits both together, so
/// that the store keeps either the whole purchase or none of it. When the balance is short, answers false and neither
/// takes nor hands over anything.
bool spend(int price, const std::function<void()>& handOver = {});

/// Tells the coin bars on stage to read the balance again. `earn` and `spend` leave that to their caller.
void announce();

} // namespace coins
