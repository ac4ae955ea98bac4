#pragma once
// The stock figures that queries over est (and uve) embed, written once:
// - ExpressaoEstoqueVenda: what is free for sale, in packagings (divided by uvemult; a
//   multiplier of 0 gives null rather than a division error);
// - ExpressaoEstoqueDisponivel: what is free for sale, in base units;
// - ExpressaoEstoqueSemPendente: the same without taking the pending quantity off;
// - ExpressaoEstoqueVendaSemNulos: free for sale in packagings where an empty quantity counts
//   as 0 and a multiplier of 0 or empty as 1, so it is never null.
// est and uve are the aliases of the two tables in the caller's query (empty: none); they are
// program text, refused unless plain names.
#include <QString>

QString ExpressaoEstoqueVenda(const QString &est = {}, const QString &uve = {});
QString ExpressaoEstoqueDisponivel(const QString &est = {});
QString ExpressaoEstoqueSemPendente(const QString &est = {});
QString ExpressaoEstoqueVendaSemNulos(const QString &est = {}, const QString &uve = {});
