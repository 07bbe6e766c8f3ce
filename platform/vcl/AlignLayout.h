// Lays out the aligned children of a window control: alTop and alBottom
// take the full width of what is left, alLeft and alRight the full height,
// alClient the rest. Within one alignment the children keep the order of
// their positions (Top for alTop, Left for alLeft, from the far edge for
// alBottom and alRight); hidden children take no room.
#pragma once

class TWinControl;

void AlignChildren(TWinControl& parent);
