#pragma once

#include <string>

// The score file that belongs to a piezo recording: the recording's file name
// upper-cased (every letter, é as É), with a ".ODF" in it removed, followed
// by ".psf", in the recording's folder, which keeps its case. RAT01.piz gives
// RAT01.PIZ.psf and M1.ODF gives M1.psf. When the folder already holds a file
// of that name in another letter case, that file's name is returned, so score
// files written by other tools are found.
std::string ScoreFileNameOf(const std::string& piezoPath);

// Whether opening the recording again would read scores saved at scorePath:
// ScoreFileNameOf(piezoPath) names that file once it is written.
bool ScoreFileLookupFinds(const std::string& piezoPath, const std::string& scorePath);
