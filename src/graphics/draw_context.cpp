/*
 * Swaps a painter for the one its own HighLight answers.
 */
#include "graphics/draw_context.h"

#include "graphics/painter.h"

Painter* HighLightContext::Apply(Painter* painter) { return painter->HighLight(table_, level_); }
