#pragma once

#include "content/models/Stations.h"
#include "production/items/MedicineType.h"

// The colours in which the stands that hold an item kind are painted.
namespace velmora::content {

/// A shelf's tint: the colour of the medicine it holds.
Color TradeColor(MedicineType kind);

struct IngredientStyle {
    Color color;
    models::IngredientLook look;
};

/// How a dispenser's heap looks.
IngredientStyle IngredientStyleOf(MedicineType kind);

}  // namespace velmora::content
