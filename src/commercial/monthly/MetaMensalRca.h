#pragma once
// Monthly goals of a representative per business (company, department or supplier
// distribution, by the company setting conf_tipo_meta) and their split over the month's
// working days, headless.
//   - the daily goals are numeric to cents: each working day takes the month's amount divided
//     by the days, rounded down to the cent, and the last working day takes the remainder, so
//     the days add up to the month; a percentage premium ("P") repeats on every day;
//   - a save replaces the representative's goals of the month and kind, and their daily
//     goals, in one transaction serialized per representative: all or nothing.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

// Business kind of the company (conf.conf_tipo_meta): 0 company, 1 department, 2 distribution.
int TipoMetaNegocioEmpresa(int empresa);
// The goal query of a kind: every business with the stored goal of ":0" representative,
// ":1" month, ":2" year and ":3" kind; empty for an unknown kind.
QString SQLMetasNegocio(int tipoMeta);

struct TMetaNegocio {
    int codigo = 0;
    QString descricao;
    Decimal fatValor;
    QString fatTipoPremio;   // "P", "V" or ""
    Decimal fatPremio;
    Decimal mixValor;
    QString mixTipoPremio;
    Decimal mixPremio;
};
QList<TMetaNegocio> LerMetasNegocio(int tipoMeta, int rca, int mes, int ano);

// "Percentual" for "P", "Valor" for "V", "" otherwise; and back ("Percentual" → "P", else "V").
QString DescricaoTipoPremio(const QString &tipo);
QString TipoPremioDaDescricao(const QString &descricao);

// The month's amount over n days: n amounts to cents adding up to it (the remainder on the last).
QList<Decimal> DividirPorDias(const Decimal &total, int dias);

struct TMetaDia {
    QDate data;
    Decimal fatValor, fatPremio, mixValor, mixPremio;
};
// The daily goals of one business over the working days (day numbers) of the month.
QList<TMetaDia> MetasDiarias(const TMetaNegocio &m, int ano, int mes, const QList<int> &diasUteis);

// Checks of the selection (a year the calendar knows, 1583 to 9999): "Insira um Ano válido.", "Selecione um Mês válido.",
// "Selecione um R.C.A. válido." (the first failing one; 0 when all pass: 1 year, 2 month, 3 rca).
int ValidarSelecaoMetaMensal(int ano, int mes, int rca, QString &mensagem);

// Saves the goals of every business (and their daily goals) in one transaction owned by dono.
void GravarMetasMensais(const void *dono, int rca, int ano, int mes, int tipoMeta, const QList<int> &diasUteis,
                        const QList<TMetaNegocio> &metas);
