#pragma once

/// The chance, in percent, that the next cloud carries a bomb. Two safe clouds follow every bomb, so there is always
/// a way on.
constexpr int bombChanceAfter(int safeClouds) {
    if (safeClouds < 2) {
        return 0;
    }
    if (safeClouds == 2) {
        return 20;
    }
    return safeClouds < 6 ? 30 : 50;
}
