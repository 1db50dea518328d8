/*
 * Takes the coin and bamboo entries from the bag and only then fires EvtGetData, so listeners find
 * both pointers set.
 */
#include "social/model/MeInfo.h"

#include "social/model/BagModule.h"

namespace GameClient {

void MeInfo::InitInfo() {
    Coin = Client::Ins->Bag->AcquireItemInfo(ItemType::Coin);
    Bamboo = Client::Ins->Bag->AcquireItemInfo(ItemType::Bamboo);
    EvtGetData.Trigger();
}

} // namespace GameClient
