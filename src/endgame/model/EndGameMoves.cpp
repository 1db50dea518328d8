/*
 * Turns the text moves of a puzzle into integer codes, two board squares to a code, and stops with
 * an exception at the first bad entry.
 */
#include "endgame/model/EndGameMoves.h"

#include <stdexcept>

namespace GameClient {

namespace {

/// The square of "FR", or -1.
int PointToSquare(QStringView text) {
    if (text.size() != 2 || !text[0].isDigit() || !text[1].isDigit())
        return -1;
    const int file = text[0].digitValue();
    const int row = text[1].digitValue();
    if (file > 8 || row > 9)
        return -1;
    // The largest square, file 8 and row 9, is 11 + 16 * 12 = 203, so each fits in one byte.
    return (3 + file) + 16 * (3 + row);
}

} // namespace

std::vector<int> DecodeEndGameMoves(const JArray& moves) {
    std::vector<int> codes;
    for (const JToken entry : moves) {
        const QString text = entry.OptObject()["v"].OptString();
        const int from = text.size() == 5 && text[2] == '-' ? PointToSquare(QStringView(text).left(2)) : -1;
        const int to = from >= 0 ? PointToSquare(QStringView(text).right(2)) : -1;
        // A bad start leaves `to` at -1 as well, so this one test covers both points.
        if (to < 0 || to == from)
            throw std::runtime_error(("Move list format error: " + entry.ToJsonString()).toStdString());
        // "14-10" gives 116 and 52, hence 116 + 256 * 52 = 13428.
        codes.push_back(from + 256 * to);
    }
    return codes;
}

} // namespace GameClient
