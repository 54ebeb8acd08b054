// The settings form: a country picker, then two fields, the light-version toggle and the go button.
#pragma once

#include "stage/object.hpp"

namespace bingo::start {

void addForm(Object& root);

}  // namespace bingo::start
