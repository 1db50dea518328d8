#pragma once

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/ui/stack/UIGroup.h"
#include "journeys/Journey.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "toolkit/Node.h"

namespace Testing {

/// A journey that shows a page of the activities screen over the main menu, as that screen would.
class RewardPageTest : public Journey {
protected:
    ~RewardPageTest() override { Quit(); }

    /// Shows the page of that QML type on a screen of its own, as the activities screen would.
    QQuickItem* ShowPage(const QString& type, const QString& name) {
        ClosePage();
        _host = UI::ModMenu::Ins->Cover({"UI/ActivityPageHost"});
        Advance(0.5);
        Build(QString("Item { %1 { objectName: \"%2\"; anchors.fill: parent } }").arg(type, name),
              Get("pageHolder"));
        Advance(0.5);
        return Get(name);
    }
    void ClosePage() {
        if (_host)
            UI::ModMenu::Ins->BackTo(_host);
        if (_host)
            UI::ModMenu::Ins->Back();
        _host = nullptr;
        Advance(0.2);
    }

    /// What the bag holds of an item; 0 when it has no entry.
    static int Held(int item) {
        const GameClient::ItemInfo* held = GameClient::Client::Ins->Bag->AcquireItemInfo(item);
        return held ? held->Amount : 0;
    }
    static int Coins() {
        const GameClient::ItemInfo* held =
            GameClient::Client::Ins->Bag->AcquireItemInfo(GameClient::ItemType::Coin);
        return held ? held->Amount : 0;
    }

private:
    QPointer<Lumo::UIGroup> _host;
};

} // namespace Testing
