#pragma once

#include <QByteArray>
#include <QUrl>

class QQmlComponent;
class QQmlContext;
class QQuickItem;

namespace Toolkit {

/// A QML file from which items are made. A cheap value; the compiled form is kept by the stage.
class Template {
public:
    /// A file of the app's resources, such as qrc:/assets/UI/CommonDialog.qml.
    explicit Template(QUrl url) : _url(std::move(url)) {}
    /// QML held in memory. `url` names it in messages and is the base of its relative paths.
    Template(QUrl url, QByteArray source) : _url(std::move(url)), _source(std::move(source)) {}

    QString Name() const;

    /// Makes an instance, named after the template, as a child of `parent`, which owns it.
    /// Throws std::runtime_error with Qt's messages when the template is faulty.
    QQuickItem* Instantiate(QQuickItem* parent) const;

    bool operator==(const Template&) const = default;

    /// The same for a `Component {}` written inside another template, in that template's context.
    static QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* parent);

private:
    static QQuickItem* Create(QQmlComponent& component, QQmlContext* context, QQuickItem* parent,
                              const QString& name);

    QUrl _url;
    QByteArray _source;
};

} // namespace Toolkit
