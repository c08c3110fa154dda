#include "game/frame/singleton_component.h"
