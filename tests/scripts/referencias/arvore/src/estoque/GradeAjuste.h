#pragma once
// the grid of the adjustment's items
void MontarGradeAjuste();
