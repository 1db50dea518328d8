#include "social/model/WordFilterModule.h"

#include "framework/store/UResources.h"

namespace GameClient {

namespace {

struct Span {
    qsizetype first;
    qsizetype last;
};

/// Where `key` first matches in `content` at or after `from`: each character at its first place after
/// the one before, with at most `deep` others between. A character found too far ends the search, without
/// trying a later place for those before it.
std::optional<Span> Match(const QString& content, const QString& key, qsizetype from, int deep) {
    Span span{-1, from - 1};
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (span.last + 1 >= content.size())
            return std::nullopt;
        const qsizetype at = content.indexOf(key[i], span.last + 1, Qt::CaseInsensitive);
        if (at < 0 || (i > 0 && at - span.last > deep + 1))
            return std::nullopt;
        if (i == 0)
            span.first = at;
        span.last = at;
    }
    return span;
}

} // namespace

void WordFilterModule::Ready() {
    Tessel::Update::UResources::LoadAsync<TextAsset>(txtName, {this, [this](std::optional<TextAsset> asset) {
                                                                   if (asset)
                                                                       filterWords =
                                                                           asset->Text().split("\r\n");
                                                               }});
}

bool WordFilterModule::Filter(const QString& content, QString& result, int filterDeep, bool checkOnly,
                              bool trim, const QString& replace) const {
    QString text = trim ? content.trimmed() : content;
    result = text;
    if (!filterWords)
        return false;

    bool replaced = false;
    for (const QString& word : *filterWords) {
        const QString key = replace.isEmpty() ? word : QString(word).remove(replace);
        if (key.isEmpty())
            continue;
        // The search goes on after each mask, so that a mask which holds a letter of the word is not
        // found again, and a mask of nothing, which shortens the text, ends too.
        for (qsizetype from = 0; const std::optional<Span> span = Match(text, key, from, filterDeep);) {
            if (checkOnly)
                return true;
            const qsizetype length = span->last - span->first + 1;
            const QString mask = replace.repeated(length);
            text.replace(span->first, length, mask);
            from = span->first + mask.size();
            replaced = true;
        }
    }
    result = text;
    return replaced;
}

} // namespace GameClient
