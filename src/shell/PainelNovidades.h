#pragma once
// The news group of the start page: one card per item the user has not dismissed.
class QGroupBox;
class QScrollArea;

void PreencherPainelNovidades(QGroupBox *grupo, QScrollArea *caixa);
