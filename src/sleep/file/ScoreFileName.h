#pragma once

#include <string>

// The score file that belongs to a piezo recording: the recording's file name
// upper-cased (ASCII letters), with a ".ODF" in it removed, followed by
// ".psf", in the recording's folder, which keeps its case. RAT01.piz gives
// RAT01.PIZ.psf and M1.ODF gives M1.psf. When the folder already holds a file
// of that name in another letter case (of any letter, é as É), that file's
// name is returned, so score files written by other tools are found.
std::string ScoreFileNameOf(const std::string& piezoPath);
