#pragma once
// The PIS/COFINS report drawn on A4: the summary ("Sintético": one line per invoice) or the
// detailed one ("Analítico": each invoice followed by its items), with the window's
// parameters (date line, period, invoice count, nature titles and the totals).
#include "books/listings/ConsultaPISCOFINS.h"
#include "framework/output/PaginaDesenhada.h"

struct TParametrosRelatorioPISCOFINS {
    QString Data;            // "<municipality>, 15 de março de 2024"
    QString Periodo;         // "Qualquer data" or "01/03/2024 a 31/03/2024"
    int QtdeClientes = 0;
    QString TituloCab;       // "Entrada" / "Saída"
    QString TituloItem;      // "Crédito" / "Débito"
    TResumoPISCOFINS resumo;
};

// The "Data" parameter: the company's municipality, then the date written out.
QString DataExtensoPISCOFINS(const QString &municipio, const QDate &data);

void DesenharRelatorioPISCOFINS(TPaginaDesenhada &p, const TParametrosRelatorioPISCOFINS &par, const QList<TNotaPISCOFINS> &notas,
                                const QList<TItemPISCOFINS> *itens);
