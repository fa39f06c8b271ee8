// Draws a scene of the practice game onto the page: the title, the dialogs with their buttons,
// the board with its tiles in motion or at rest.
#pragma once

#include "practice/page_canvas.h"
#include "practice/practice_game.h"

namespace vorlint::practice {

void RenderScene(const Scene& scene, PageCanvas& canvas);

// The marking colour of a tile.
Pixel TileMark(const Tile& tile);

// Where a tile carries its marking colour, from the cell's origin.
PagePoint TileMarkPoint(const Tile& tile);

}  // namespace vorlint::practice
