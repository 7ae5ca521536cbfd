#pragma once

#include "content/common/inputs.h"
#include "content/common/source.h"

namespace content {

// The quiz rounds, from quiz.txt.
Json BuildQuiz(const Inputs& inputs);

}  // namespace content
