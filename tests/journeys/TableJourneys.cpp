#include "game/screens/Qiyo.h"
#include "journeys/Journey.h"
#include "table/screens/GameBoard.h"

using Game::Qiyo;

namespace {

using TableJourney = Testing::Journey;

TEST_F(TableJourney, OpensATableAgainstTheComputer) {
    Begin({.language = "zh"});
    Choose("localGame");
    WaitFor("LocalSelectBoard");
    Snapshot("table", "local-select");
    Choose("easy");
    WaitFor("GameBoard");
    Snapshot("table", "start");
}

} // namespace
