#pragma once

#include "client/core/BaseModule.h"

#include <QStringList>
#include <optional>

namespace GameClient {

/// Finds, and may mask, the words of a list that ships with the game, however a text spaces them or
/// writes their case. The server bounds and keeps every text itself; this only tells what a text holds.
class WordFilterModule : public BaseModule {
public:
    static inline const QString txtName = "WordFilter";

    void Ready() override;

    /// Whether a listed word was found (`checkOnly`), or else masked, in `content`. Up to `filterDeep` other
    /// characters may stand between two of a word's. Each masked character becomes `replace`, which is
    /// also left out of the words before they are looked for. `result` is the text as it came out, trimmed
    /// first when `trim` is set.
    bool Filter(const QString& content, QString& result, int filterDeep, bool checkOnly, bool trim,
                const QString& replace) const;

    /// The list, a word a line; none until it has been read.
    std::optional<QStringList> filterWords;
};

} // namespace GameClient
