#pragma once

// Everything that templates are made of; docs/kit.md lists the pieces and the sprites.
#include "kit/buttons.h"
#include "kit/dialog_card.h"
#include "kit/effects.h"
#include "kit/labels.h"
#include "kit/pictures.h"
#include "kit/screen.h"
#include "kit/theme.h"
#include "kit/widgets.h"
