#pragma once

#include <QHash>
#include <QStringList>

/// The one table from key to display text, filled from the text tables of the current language.
class LocalizedDict {
public:
    static LocalizedDict& Ins();

    /// Adds a table. A key that is there already gets the new text.
    void Load(const QString& dictionaryPath);
    void UnLoad() { Dict.clear(); }

    /// The text with {0}, {1}, … filled in. A key without text is logged and stands for itself.
    QString Localized(const QString& key, const QStringList& args = {}) const;

    QHash<QString, QString> Dict;
};
