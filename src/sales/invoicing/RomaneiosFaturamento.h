#pragma once
// The delivery manifests of the loadings invoiced in a period: which loadings (headless), and
// the dot-matrix layouts that print them, which belong to the delivery-papers module and are
// installed at start-up (the invoicing module reaches them only through this hook).
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// Prints the manifests of the loadings to the port (a CUPS queue or PortaArquivo), in the
// simple layout or the detailed one; reports an empty selection itself.
using ImpressaoRomaneiosTexto = std::function<void(const QList<int> &carregamentos, const QString &porta, bool simples)>;
void DefinirImpressaoRomaneiosTexto(ImpressaoRomaneiosTexto impressao);
// Raises "A impressão dos romaneios de entrega não está disponível nesta versão do Zorvane."
// when no layout was installed.
void ImprimirRomaneiosTexto(const QList<int> &carregamentos, const QString &porta, bool simples);

// The company's loadings not cancelled that got their invoicing row ("FT") within the period
// (dates only) and have no row of the hiding status: "AT" (dispatched) when the company
// dispatches through the gatehouse (confportaria "S"), else "EF" (settled); by code.
QList<int> CarregamentosFaturamentoDiario(int empresa, const QDate &inicio, const QDate &fim);

// The company's layout choice: true for the simple layout (conflayoutrom 1).
bool LayoutRomaneioSimples(int empresa);
