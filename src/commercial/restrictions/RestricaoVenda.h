#pragma once
// The sales restrictions of a company (restrvenda): for a product and packaging, the largest
// quantity one customer may receive within a number of days. The window keeps the company's
// whole list and its save rewrites it; saves of one company are serialised, and a list read
// before another user's save is refused instead of silently dropping that user's rows.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct LinhaRestricaoVenda {
    int produto = 0;
    int embalagem = 0;
    Decimal quantidade;
    int dias = 0;
    QString descricao, referencia, embalagemDescricao;   // shown, not stored
};

struct RestricoesVenda {
    QList<LinhaRestricaoVenda> linhas;   // ordered by description
    QString versao;                      // what the save compares with the stored list
};

RestricoesVenda LerRestricoesVenda(int empresa);

// Rewrites the company's restrictions with the lines, in one transaction, when the stored list
// is still the one read (versaoLida); otherwise refuses (Excecao) and writes nothing.
void GravarRestricoesVenda(int empresa, const QList<LinhaRestricaoVenda> &linhas, const QString &versaoLida);

inline const QString kMensagemRestricoesAlteradas =
    QStringLiteral("As restrições de venda desta empresa foram alteradas por outro usuário. Abra a janela novamente e refaça as alterações.");
