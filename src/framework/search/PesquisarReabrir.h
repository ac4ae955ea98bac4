#pragma once
// The register search: the user picks a row of a list SELECT ("like :0", bound to "%"), and
// the caller's query is reopened with the chosen row's first columns as its parameters.
// limitarLinhas adds " limit 200" unless the SELECT has its own " limit ". An empty list is
// shown empty. True when a row was chosen; the given field then gets the focus.
#include "framework/db/FiltroSQL.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class TCampo;
class TFonteDados;

bool PesquisarReabrir(const QString &sql, TFonteDados *fonte, TCampo *campoFoco = nullptr, bool limitarLinhas = true);
// The same over a statement with more values bound: the first is the typed text's (":0",
// "%" to list all), the others stay as given whatever is typed.
bool PesquisarReabrir(const TFiltroSQL &consulta, TFonteDados *fonte, TCampo *campoFoco = nullptr, bool limitarLinhas = true);
bool BuscarRegistro(const QString &sql, TFonteDados *fonte, TCampo *campoFoco = nullptr, bool limitarLinhas = true);
// Rows coloured by the first of up to seven values their field equals (the supplier register
// paints inactive rows "I" in red); layoutFixo gives the ten-column layout of the party lists.
bool PesquisarReabrirDestacando(const QString &sql, TFonteDados *fonte, const QString &campoCor, const QStringList &valores,
                                const QList<QColor> &cores, TCampo *campoFoco = nullptr, bool limitarLinhas = true,
                                bool layoutFixo = false);
// The search of the cash-box and account registers: PesquisarReabrir with the rows whose
// field holds one of the values (inactive: "I") painted red.
bool PesquisarPreencherCampos(const QString &sql, TFonteDados *fonte, const QString &campoCor,
                              const QStringList &valores = {QStringLiteral("I")}, TCampo *campoFoco = nullptr,
                              bool limitarLinhas = true);

// The search dialog "Pesquisar" that reopens the register on the chosen row, rows drawn in the
// colour paired with their status (the field campoStatus; up to seven pairs, in order).
bool PesquisarPreencherCampos(const QString &sql, TFonteDados *fonte, const QString &campoStatus, TCampo *campoFoco,
                              const QList<QColor> &cores, const QStringList &status, bool limitarLinhas = true);
