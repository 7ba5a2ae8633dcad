/*
 * Decides what can be done with a collection item and carries it out. ControlOf picks the control,
 * while Buy and UnlockByReward are two ways into Grant, which marks the item as owned and then
 * equips it. Items are addressed by type and index, and the index counts within the list that
 * Items returns for the current scene.
 */
#include "screens/collection/collection_shop.h"

#include "engine/core/debug.h"
#include "engine/storage/prefs.h"
#include "game_services/common/constants.h"
#include "game_services/currency/currency_handler.h"
#include "game_services/localisation/localization_manager.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/data/data_holder.h"
#include "gameplay/data/progress.h"
#include "gameplay/flow/purlmoor_manager.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game::CollectionShop {

using namespace engine;
using namespace Generic;

namespace {

constexpr char kNotEnoughCoinsKey[] = "General_62";

// The theme lookup is given the length of the current scene's list, as the classic and challenge
// lists are separate.
int EquippedIndex(CollectionType type) {
  return type == CollectionType::spool ? Progress::SpoolSkin()
                                       : Progress::Theme(static_cast<int>(Items(type).size()));
}

}  // namespace

const std::vector<ItemDefaultData>& Items(CollectionType type) {
  const DataHolder& data = DataHolder::Instance();
  if (type == CollectionType::spool) return data.clasic_collectionData.spoolData;
  return PurlmoorManager::IsIn(SceneEnum::Challenge_scene) ? data.challenge_collectionData.themeData
                                                           : data.clasic_collectionData.themeData;
}

// The order of the tests matters. The equipped item is Selected whatever its state, and ownership
// then outranks the price: with item 1 equipped, an owned item 3 in state buy passes both
// ownership tests and ends as Equip. An index outside the list makes at() throw.
ItemControl ControlOf(CollectionType type, int index) {
  using EnumClass::CurrentState;
  if (index == EquippedIndex(type)) return ItemControl::Selected;
  const ItemDefaultData& item = Items(type).at(index);
  if (item.state == CurrentState::selected) return ItemControl::None;
  if (item.state == CurrentState::buy && !item.AlreadyBuy()) return ItemControl::Buy;
  if (item.state == CurrentState::Rv && !item.AlreadyBuy()) return ItemControl::Reward;
  return ItemControl::Equip;
}

void Equip(CollectionType type, int index) {
  // Outside these two scenes the choice is just stored, and GameManager isn't touched.
  const bool isPlaying = PurlmoorManager::IsIn(SceneEnum::Classic_scene) ||
                         PurlmoorManager::IsIn(SceneEnum::Challenge_scene);
  if (type == CollectionType::spool) {
    Prefs::SetInt(Constants::PLAYERPREFS_SelectedSpoolIndex, index);
    if (isPlaying) GameManager::Instance().ChangeReelType(index);
  } else {
    Prefs::SetInt(Constants::PLAYERPREFS_SelectedThemeIndex, index);
    if (isPlaying) GameManager::Instance().BackgroundChanger();
  }
}

void Grant(CollectionType type, int index) {
  Items(type).at(index).SetAlreadyBuy(true);
  Equip(type, index);
}

void Buy(CollectionType type, int index) {
  const IdleCurrency price = Items(type).at(index).price;
  CurrencyHandler& wallet = CurrencyHandler::Instance();
  // A balance equal to the price is enough: 500 coins buy an item for 500 and leave 0.
  if (wallet.Currency() >= price) {
    wallet.SubCurrency(price);
    Grant(type, index);
  } else {
    Debug::Log("Not Enough money");
    LoadPanel::Instance().NotifyMsg(LocalizationManager::Instance().GetText(kNotEnoughCoinsKey));
  }
}

void UnlockByReward(CollectionType type, int index, Action onGranted) {
  const char* placement = type == CollectionType::spool ? "collection_spool" : "collection_bg";
  // The callback holds copies of its arguments, as it may run after this function has returned.
  // Nothing is granted until it runs, and onGranted comes last so that a refresh sees the new
  // owner and choice.
  BVSDKManager::INSTANCE()->DisplayRV(placement, [=] {
    Grant(type, index);
    onGranted();
  });
}

}  // namespace game::CollectionShop
