#pragma once
// The commission tables of one sales-staff category (cr): the lines per product commission
// category and company (comissao, with payment plan and customer group) and the lines per
// charge type and company (crtc). The windows keep a category's lines in memory while the
// user types and hand them whole to the saves below, each one short transaction.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct LinhaComissao {
    int codigo = 0;     // comisscod; 0 for a line not saved yet
    int ce = 0;         // comisscecod
    int empresa = 0;    // comissempparcod
    int plano = 0;      // comissplpgcod, 0 empty
    int grupo = 0;      // comissgrupoclicod, 0 empty
    QString sigla;      // comissgrupoclisigla
    Decimal perccom, percdesc, percinter, percded, percmin, percmax;
    QString cedes, plpgdes, gcdes, empdes;   // shown, not stored
};

struct LinhaCRTC {
    int tc = 0;         // crtctccod
    Decimal perccom, percdesc, percded;
    QString tcdes;      // shown, not stored
};

// "% Mínimo" <= "% Comissão" <= "% Máximo" (empty fields count as 0): empty when it holds,
// otherwise the warning of the entry line, figures as "#,##0.00".
QString RecusaFaixaComissao(const Decimal &perccom, const Decimal &percmin, const Decimal &percmax);

// The active lines of a category, by product category, with their descriptions.
QList<LinhaComissao> LerComissoes(int categoria);
// The descriptions of a line (product category, plan, group, company) read again.
void DescreverLinhaComissao(LinhaComissao &linha);

// Writes the category's lines in one transaction: the lines the user deleted (their codes in
// excluidas) go, lines with a code are updated, new ones inserted (the table numbers them);
// lines other users saved meanwhile are kept. Then the order windows' table (crce) of the
// category takes the same percentages. A new line for a product category and company that
// another user saved meanwhile refuses the whole save (kMensagemComissaoDuplicada) and writes
// nothing.
void GravarComissoes(int categoria, const QList<LinhaComissao> &linhas, const QList<int> &excluidas, int usuario);

QList<LinhaCRTC> LerComissoesTipoCobranca(int categoria, int empresa);
// Rewrites the category's lines of the company in one transaction.
void GravarComissoesTipoCobranca(int categoria, int empresa, const QList<LinhaCRTC> &linhas);

inline const QString kMensagemComissaoDuplicada = QStringLiteral(
    "Já existe comissão ativa desta categoria para a mesma Categoria de Comissão e Empresa, gravada por outro usuário. "
    "Busque a categoria novamente e refaça as alterações.");
