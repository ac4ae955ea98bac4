/*
 * Reduces the requested books to a usable target list, then builds two parameterised statements
 * around the same product subquery: a delete on the targets and an insert-select from the source.
 * Both run inside one transaction callback, delete first, since the reverse order would erase the
 * rows just inserted.
 */
#include "pricing/formation/CopiaLivroPreco.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QVariant>

int CopiarLivroPreco(const void *dono, int livroOrigem, const QList<int> &livrosAlvo, const TFiltroSQL &produtos, int usuario)
{
    if (livroOrigem <= 0) throw Excecao(QStringLiteral("Selecione o Livro Base."));
    QList<int> alvos;
    // Source 3 with targets 3, 5, 5, 0, 7 leaves 5 and 7. Keeping the source would delete the very
    // rows the insert reads, and a repeated target would insert each product twice.
    for (int l : livrosAlvo)
        if (l > 0 && l != livroOrigem && !alvos.contains(l)) alvos << l;
    if (alvos.isEmpty()) throw Excecao(QStringLiteral("Selecione o(s) livro(s) onde deseja aplicar a cópia"));
    int inseridos = 0;
    TControleTransacao::Executar(dono, [&] {
        const QDateTime agora = DataHoraServidor();
        TFiltroSQL apagar;
        apagar.sql = QStringLiteral("delete from preco where precolpcod = any(cast(:0 as integer[])) and precoprocod in (select t.procod from (");
        apagar.valores << ArrayInteirosSQL(alvos);
        JuntarFiltroSQL(apagar, QString(), produtos, QStringLiteral(") t)"));
        ExecutarComando(apagar.sql, QVariant(apagar.valores));
        TFiltroSQL inserir;
        // The cross join pairs each selected source row with each target: 10 rows and 2 targets
        // insert 20.
        inserir.sql = QStringLiteral("insert into preco (precocadusuparcod, precocadhorario, precoaltusuparcod, precoalthorario, acao,"
                                     " precolpcod, precoprocod, precodisp, precoperccom, precomargideal, precovlvendafuturo,"
                                     " precovlvendaatual, precopercdesc, precopercaum)"
                                     " select :0, :1, null, null, :2, a.lpcod, o.precoprocod, o.precodisp, o.precoperccom,"
                                     " o.precomargideal, o.precovlvendafuturo, o.precovlvendaatual, o.precopercdesc, o.precopercaum"
                                     " from preco o cross join unnest(cast(:3 as integer[])) as a(lpcod)"
                                     " where o.precolpcod = :4 and o.precoprocod in (select t.procod from (");
        // The values follow the placeholders :0 to :4, so their order must match the select.
        inserir.valores << usuario << agora << kAcaoCopiaLivro << ArrayInteirosSQL(alvos) << livroOrigem;
        JuntarFiltroSQL(inserir, QString(), produtos, QStringLiteral(") t) order by a.lpcod, o.precoprocod"));
        // Deleted rows are not counted, so 0 can still mean that target rows were removed.
        inseridos = ExecutarComando(inserir.sql, QVariant(inserir.valores));
    });
    return inseridos;
}
