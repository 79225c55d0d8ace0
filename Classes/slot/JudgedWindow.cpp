/*
 * Judges a window of three by three marks once, in the constructor, and answers later questions
 * from the stored result.
 */
#include "slot/JudgedWindow.h"

JudgedWindow::JudgedWindow() {
    for (auto& reel : cells_)
        reel.fill(kNoMark);
    lineKinds_.fill(kNoMark);
}

JudgedWindow::JudgedWindow(const Cells& cells) : cells_(cells) {
    for (int line = 0; line < kLines; ++line) {
        const int left = cells_[0][kLineRows[line][0]];
        const int centre = cells_[1][kLineRows[line][1]];
        const int right = cells_[2][kLineRows[line][2]];
        lineKinds_[line] = left != kNoMark && left == centre && left == right ? left : kNoMark;
    }
}

int JudgedWindow::linesOf(int kind) const {
    // lineKinds_ holds kNoMark for every unaligned line, so without this check those lines would
    // be counted as matches.
    if (kind == kNoMark)
        return 0;
    int lines = 0;
    for (int lineKind : lineKinds_)
        lines += lineKind == kind ? 1 : 0;
    return lines;
}

int JudgedWindow::cellsOf(int kind) const {
    if (kind == kNoMark)
        return 0;
    int count = 0;
    for (const auto& reel : cells_)
        for (int mark : reel)
            count += mark == kind ? 1 : 0;
    return count;
}
