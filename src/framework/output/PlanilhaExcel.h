#pragma once
// Export of a listing to an Excel workbook (.xlsx): sheet "Teste", the field labels in row
// 1, values from row 2, columns from 1. Numbers, dates and Booleans go as typed cells.
// Rows are streamed to the file (constant memory), and the workbook is written aside and
// put in place only when complete.
#include "framework/output/FonteExportacao.h"

#include <QString>

// Writes the workbook (replaced when it exists). Errors are raised; no partial file is left.
void GravarPlanilhaExcel(TFonteExportacao &fonte, const QString &arquivo);

// Writes the workbook, opens it on the desktop and tells the user where it went.
void ExportarPlanilhaExcel(TFonteExportacao &fonte, const QString &arquivo);
