#pragma once

#include <string>

// Sets the marks the three stopped reels show, as the slot model keeps them, from
// "L0L1L2", "C0C1C2", "R0R1R2" (bottom row first, one kind digit each).
void setMarksInView(const std::string& left, const std::string& centre, const std::string& right);
