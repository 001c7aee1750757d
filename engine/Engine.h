// Everything that an ordinary screen needs. Labels, skeletons and the network are included by name.
#pragma once

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "base/Actor.h"
#include "base/Entropy.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "base/Singleton.h"
#include "rendering/TextureCache.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "storage/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Menu.h"
