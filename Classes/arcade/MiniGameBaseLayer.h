#pragma once

#include "kit_scene/PXKeyPadScence.h"

/// The base of the mini-games' screens. As in the hospital, the back key asks the host to confirm quitting.
class MiniGameBaseLayer : public PXKeyPadScence {};
