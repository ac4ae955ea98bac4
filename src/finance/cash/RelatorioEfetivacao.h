#pragma once
// The report of effectivations ("Consulta" of the effectivation window), drawn in code and
// registered as "RelEfetivacao": the loadings of a period with their total, effectivated and
// open values, by loading, by driver or as one total, all or only (not) effectivated ones.
#include <QDate>
#include <QString>

struct TFiltroRelatorioEfetivacao {
    QDate de, ate;
    int motorista = 0;     // 0 all
    int carregamento = 0;  // 0 all
    int grupo = 1;         // 1 "Carregamento", 2 "Motorista", 3 "Geral"
    int situacao = 1;      // 1 "Todas", 2 "Somente Efetivadas", 3 "Somente Não Efetivadas"
};

// The print-manager parameters of the window (P_DTDE, P_DTATE, P_MOT, P_CAR, P_GRUPO,
// P_SITUACAO; missing ones take their defaults).
TFiltroRelatorioEfetivacao FiltroRelatorioEfetivacao(const QString &dtde, const QString &dtate, const QString &mot, const QString &car,
                                                     const QString &grupo, const QString &situacao);

// The report's body as HTML (tests read it); empty when nothing matches.
QString HtmlRelatorioEfetivacao(const TFiltroRelatorioEfetivacao &f);

// Registers the drawn report "RelEfetivacao".
void RegistrarRelatorioEfetivacao();
