#pragma once
// The program: its units in the order they initialise, and its main body.

#include <vector>

#include "platform/app/program.h"

namespace project1 {

const std::vector<lcl::TUnit>& Units();
void MainBody();

}  // namespace project1
