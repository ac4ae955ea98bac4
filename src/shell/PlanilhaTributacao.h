#pragma once
// "Tributação dos Produtos": the worksheet of the company's products that still lack a state
// or an interstate tax group, a dot-matrix text with blank columns filled in by hand, and the
// list of tax groups to choose from.
#include <QByteArray>
#include <QString>

// Lines per page: before a line would be the 81st the page is closed.
inline constexpr int LinhasPaginaPlanilhaTributacao = 80;

// The worksheet's bytes (printer set-up codes, pages, a closing form feed), in Latin-1.
QByteArray PlanilhaTributacaoProdutos(int empresa);

// Writes the worksheet of the logged company to "TributacaoInv.txt" on the desktop (an older
// file is replaced), opens it and returns its path.
QString GravarPlanilhaTributacao();
