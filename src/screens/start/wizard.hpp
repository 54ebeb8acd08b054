// The first-run wizard: its steps, wired to their panels.
#pragma once

#include "stage/object.hpp"

namespace bingo::start {

void addWizard(Object& root);

}  // namespace bingo::start
