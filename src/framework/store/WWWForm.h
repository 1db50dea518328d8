#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Tessel::Http {

/// The fields of a form post: `WWWForm{{"name", name}, {"page", "1"}}`.
class WWWForm {
public:
    WWWForm() = default;
    WWWForm(std::initializer_list<std::pair<QString, QString>> fields) {
        for (const auto& [name, value] : fields)
            AddField(name, value);
    }

    void AddField(const QString& name, const QString& value) {
        if (!_body.isEmpty())
            _body += '&';
        _body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }

    /// The fields as application/x-www-form-urlencoded.
    const QByteArray& Body() const { return _body; }

private:
    QByteArray _body;
};

} // namespace Tessel::Http
