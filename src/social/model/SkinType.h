#pragma once

#include "social/model/ItemType.h"

#include <QObject>

namespace GameClient {

// A namespace of its own is what lets a template write `SkinType.Background`.
namespace Skins {
Q_NAMESPACE

/// What a skin changes the look of: its slot.
enum class SkinType { None = 0, Background = 100, Chessboard = 200, Piece = 300 };
Q_ENUM_NS(SkinType)

} // namespace Skins

using Skins::SkinType;

inline constexpr SkinType SkinSlots[] = {SkinType::Background, SkinType::Chessboard, SkinType::Piece};

/// `None` for an item that is no skin.
constexpr SkinType SlotOf(ItemType type) {
    switch (type) {
    case ItemType::BackgroundSkin:
        return SkinType::Background;
    case ItemType::ChessSkin:
        return SkinType::Chessboard;
    case ItemType::PieceSkin:
        return SkinType::Piece;
    default:
        return SkinType::None;
    }
}

} // namespace GameClient
