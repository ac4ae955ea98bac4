/*
 * Loads the full column register merged with one book's settings, and stores the edited list back
 * row by row before having the book's prices updated. The offered flag decides on saving whether a
 * column's row is written or deleted.
 */
#include "pricing/registers/ColunasLivro.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

std::vector<TColunaLivro> LerColunasLivro(int livro)
{
    std::vector<TColunaLivro> r;
    // The book is tested in the join condition, not in a where clause, so columns the book does
    // not offer still come back, with a false flag and zeros. Values are read by position below,
    // so the select order matters.
    auto q = AbrirConsulta(QStringLiteral(
        "select c.clpcod, c.clpdes, c.clpqtdedias, l.lpclpclpcod is not null, coalesce(l.lpclpperc, 0), coalesce(l.lpclpdesc, 0), "
        "coalesce(l.lpclppercfin, 0), coalesce(l.lpclpprorrog, 0) "
        "from clp c left join lpclp l on l.lpclpclpcod = c.clpcod and l.lpclplpcod = :0 order by c.clpqtdedias, c.clpcod"),
                           livro);
    for (; !q->eof(); q->proximo()) {
        TColunaLivro c;
        c.coluna = q->valor(0).toInt();
        c.descricao = q->valor(1).toString();
        c.dias = q->valor(2).toInt();
        c.oferecida = q->valor(3).toBool();
        c.percentual = ValorDecimal(q->valor(4));
        c.desconto = ValorDecimal(q->valor(5));
        c.financeiro = ValorDecimal(q->valor(6));
        c.prorrogacao = q->valor(7).toInt();
        r.push_back(c);
    }
    return r;
}

void GravarColunasLivro(int livro, const std::vector<TColunaLivro> &colunas)
{
    for (const TColunaLivro &c : colunas) {
        // Only columns present in the list are touched. Deleting one that was never offered
        // affects no row.
        if (!c.oferecida) {
            ExecutarComando(QStringLiteral("delete from lpclp where lpclplpcod = :0 and lpclpclpcod = :1"), {livro, c.coluna});
            continue;
        }
        // The conflict clause turns a repeated save into an update; it needs a unique key on book
        // and column.
        ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc, lpclpdesc, lpclppercfin, lpclpprorrog) "
                                       "values (:0, :1, :2, :3, :4, :5) on conflict (lpclplpcod, lpclpclpcod) do update set "
                                       "lpclpperc = excluded.lpclpperc, lpclpdesc = excluded.lpclpdesc, "
                                       "lpclppercfin = excluded.lpclppercfin, lpclpprorrog = excluded.lpclpprorrog"),
                        {livro, c.coluna, QVariant::fromValue(c.percentual), QVariant::fromValue(c.desconto),
                         QVariant::fromValue(c.financeiro), c.prorrogacao});
    }
    // the book's column prices follow its columns
    ExecutarComando(QStringLiteral("select f_atualizar_tabelas_preco(:0, array(select precoprocod from preco where precolpcod = :0))"), livro);
}
