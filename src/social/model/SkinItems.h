#pragma once

#include "social/model/ItemData.h"

namespace GameClient {

/// An item that changes the look of one slot. Using it puts it on, and does not use it up.
class SkinItem : public ItemData {
public:
    using ItemData::ItemData;
    void OnUse(int amount, const QStringList& args, OnDone onDone) override;
};

class BackgroundSkin final : public SkinItem {
public:
    using SkinItem::SkinItem;
};

class ChessSkin final : public SkinItem {
public:
    using SkinItem::SkinItem;
};

class PieceSkin final : public SkinItem {
public:
    using SkinItem::SkinItem;
};

} // namespace GameClient
