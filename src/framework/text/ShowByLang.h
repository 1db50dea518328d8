#pragma once

#include "toolkit/Component.h"

namespace Tessel::Localization {

/// Shows its targets, or else the item it is written in, only in some languages or in all but those:
///
///     ShowByLang { langs: ["en", "vi"]; show: false }
class ShowByLang : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QStringList langs MEMBER langs)
    Q_PROPERTY(bool show MEMBER show)
    Q_PROPERTY(QQmlListProperty<QQuickItem> targets READ TargetList)

public:
    QStringList langs;
    bool show = true;
    QList<QQuickItem*> Targets;

protected:
    void Awake() override;

private:
    QQmlListProperty<QQuickItem> TargetList() { return {this, &Targets}; }
};

} // namespace Tessel::Localization
