#pragma once
#include <memory>
#include "server/service/route_table.h"

namespace Quendra {

class InventoryStore;
class ShopCatalogue;

// The item, equipment, shop and chest routes over their own store and the catalogue.
void AddInventoryRoutes(RouteTable& table, std::shared_ptr<InventoryStore> store, std::shared_ptr<const ShopCatalogue> catalogue);

} // namespace Quendra
