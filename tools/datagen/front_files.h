// The smaller files of the data root: rank names, the difficulty chart, the country texts, the
// three empty score tables, the help pages and the display-mode script.
#pragma once

#include "file_output.h"

namespace kestrane::datagen {

void WriteRankNames(const OutputTree& out);
void WriteLevelChart(const OutputTree& out);
void WriteCountryTexts(const OutputTree& out);
void WriteEmptyScoreTables(const OutputTree& out);
void WriteHelpPages(const OutputTree& out);
void WriteDisplayModeScript(const OutputTree& out);

}  // namespace kestrane::datagen
