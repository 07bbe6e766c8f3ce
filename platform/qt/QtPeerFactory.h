// Chooses and makes the Qt peer of a component by its class (by name, since
// the component may come from another library's copy of the layer).
#pragma once

#include <memory>

#include "platform/vcl/Peers.h"

class TComponent;
class TQtBackend;

// The peer, having read every stored value; nullptr for a component that
// shows nothing (an image list, a save dialog).
std::unique_ptr<TControlPeer> CreateQtPeer(TComponent& component, TQtBackend& backend);
