/*
 * Declares the dialog that shows one skin, with overloads of Show that take an item or a skin
 * record and reduce both to slot, id and title. The arguments end in OnUIShowArgs, which fills one
 * of three picture groups.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "social/model/ItemData.h"
#include "social/model/SkinData.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A large picture of a skin, owned or not.
class SkinViewDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bgObj MEMBER bgObj REQUIRED)
    Q_PROPERTY(QQuickItem* boardObj MEMBER boardObj REQUIRED)
    Q_PROPERTY(QQuickItem* pieceObj MEMBER pieceObj REQUIRED)
    Q_PROPERTY(QQmlListProperty<Toolkit::Image> bgViews READ BgViews REQUIRED)
    Q_PROPERTY(Toolkit::Image* boardView MEMBER boardView REQUIRED)
    Q_PROPERTY(Toolkit::Image* pieceView MEMBER pieceView REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)

public:
    using SkinType = GameClient::SkinType;

    static inline const QStringList UINames{"UI/AlphaBG", "UI/SkinViewDialog"};

    /// Only the Chinese editions show the title.
    static void Show(SkinType type, int skinId, const QString& title = {});
    static void Show(const GameClient::ItemData& data) {
        Show(GetSkinType(data.ItemType), data.ID, data.Name);
    }
    // Passes no title, so the label gets an empty string in every language.
    static void Show(const Info::SkinData& data) { Show(data.Type, data.SkinId); }

    static SkinType GetSkinType(GameClient::ItemType type) { return GameClient::SlotOf(type); }

    void OnUIShowArgs(SkinType type, int skinId, const QString& title);

private:
    // The list property works on bgViews itself, so images that QML adds land in the member that
    // OnUIShowArgs reads.
    QQmlListProperty<Toolkit::Image> BgViews() { return {this, &bgViews}; }

    QQuickItem* bgObj = nullptr;
    QQuickItem* boardObj = nullptr;
    QQuickItem* pieceObj = nullptr;
    // All of them get the same picture.
    QList<Toolkit::Image*> bgViews;
    Toolkit::Image* boardView = nullptr;
    Toolkit::Image* pieceView = nullptr;
    Toolkit::Label* labTitle = nullptr;
};

} // namespace UI
