#pragma once

#include "endgame/model/EndGameInfo.h"
#include "endgame/screens/EndGamePreviewChess.h"
#include "toolkit/widgets/Label.h"

namespace GameClient {

/// The daily endgame's panel: today's position, the tries left, the pass figures and the way in.
class DailyEndGame : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QString fen MEMBER fen)
    Q_PROPERTY(Toolkit::Label* challengeTimes MEMBER challengeTimes REQUIRED)
    Q_PROPERTY(Toolkit::Label* date MEMBER date REQUIRED)
    Q_PROPERTY(Toolkit::Label* detail1 MEMBER detail1 REQUIRED)
    Q_PROPERTY(Toolkit::Label* detail2 MEMBER detail2 REQUIRED)
    Q_PROPERTY(GameClient::EndGamePreviewChess* preview MEMBER preview REQUIRED)

public:
    /// The share of `passed` among `joined`, in whole per cent, halves to even.
    static int PassPercent(int passed, int joined);

    /// When the screen that holds it is shown.
    void SetData();
    void RefreshInfo();
    /// Also when the screen that holds it comes to the front again.
    void RefreshText();
    Q_INVOKABLE void EnterGame();

    std::shared_ptr<EndGameInfo> endGameInfo;
    QString fen;

private:
    void OfferTries();

    Toolkit::Label* challengeTimes = nullptr;
    Toolkit::Label* date = nullptr;
    Toolkit::Label* detail1 = nullptr;
    Toolkit::Label* detail2 = nullptr;
    EndGamePreviewChess* preview = nullptr;
};

} // namespace GameClient
