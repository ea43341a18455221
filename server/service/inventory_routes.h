#pragma once
#include <memory>
#include <string_view>
#include <vector>
#include "records/web/offer_data.h"
#include "server/service/route_table.h"

namespace Quendra {

class InventoryStore;
class ShopCatalogue;

// The item, equipment, shop and chest routes over their own store and the catalogue.
void AddInventoryRoutes(RouteTable& table, std::shared_ptr<InventoryStore> store,
                        std::shared_ptr<const ShopCatalogue> catalogue);

// The route of our simulated real-money store: a signed receipt of a gold package, credited once.
inline constexpr std::string_view SimulatedStoreRoute = "payment/simulatedstore";

// The offers the catalogue makes every player, for the profile's lobby offers (empty before the routes
// were added).
std::vector<QuendraService::OfferData> ShopOffers();

} // namespace Quendra
