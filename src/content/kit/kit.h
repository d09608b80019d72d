// Everything that a model is made with, for the files that make models.
#pragma once

#include "content/kit/curves.h"
#include "content/kit/noise.h"
#include "content/kit/palette.h"
#include "content/kit/primitives.h"
#include "content/kit/shape.h"
