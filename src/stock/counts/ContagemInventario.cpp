/*
 * Guards and stores the typing of counts 1 and 2 on the company's open inventory. The hold is a
 * pair of columns per count in the inventory row, the employee and the program run: TomarContagem
 * sets it, LiberarContagem clears it when the user gives up, and GravarContagem checks it again,
 * writes the rows and clears it in one transaction. VerificarQuantidadeContagem is separate and
 * GravarContagem does not call it, so the caller applies it to the typed rows before saving.
 */
#include "stock/counts/ContagemInventario.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QStringList>

namespace {

// The hold columns of count n: only the fixed pair reaches the statements' text.
struct ColunasContagem {
    QString funcionario, sessao;
};
ColunasContagem colunas(int contagem)
{
    if (contagem == 1) return {QStringLiteral("inv_funparcod_contando_1"), QStringLiteral("inv_sessao_contando_1")};
    if (contagem == 2) return {QStringLiteral("inv_funparcod_contando_2"), QStringLiteral("inv_sessao_contando_2")};
    // Any other number stops here, before a statement is built.
    throw Excecao(QStringLiteral("Contagem inválida: %1").arg(contagem));
}

// Answers 0 when there is no database object, the same value that a freed hold has in its session
// column.
int sessaoAtual()
{
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    return banco ? banco->sessao() : 0;
}

// Reads the holder only to name it in the message, and ends in a throw on every path. The left
// join with coalesce still gives the employee's code when par has no row for it, with an empty
// name.
[[noreturn]] void recusarContagem(int inventario, int contagem)
{
    const ColunasContagem c = colunas(contagem);
    const QVariantList dono = SelecionarValor(
        QStringLiteral("select i.") + c.funcionario + QStringLiteral(", coalesce(p.pardes, '') from inventario i "
                                                                     "left join par p on p.parcod = i.") +
            c.funcionario + QStringLiteral(" where i.inv_id = :0"),
        inventario).toList();
    throw Excecao(QStringLiteral("A contagem %1 já está sendo realizada pelo usuário: %2 - %3")
                      .arg(contagem)
                      .arg(ValorInteiro(dono.value(0)))
                      .arg(ValorTexto(dono.value(1))));
}

QString texto(const Decimal &d)
{
    return d.paraTexto().replace(u'.', u',');
}

// Array parameter texts for unnest: codes, and quantities with NULL for an empty one.
QString arrayProdutos(const QList<TLinhaContagem> &linhas)
{
    // The arrays are paired by position in unnest, so this one and arrayQuantidades must walk the
    // same list in the same order: products 12 and 15 with counts 3.5 and none give {12,15} and
    // {3.5,NULL}.
    QStringList p;
    for (const TLinhaContagem &l : linhas) p << QString::number(l.produto);
    return u'{' + p.join(u',') + u'}';
}
QString arrayQuantidades(const QList<TLinhaContagem> &linhas, bool estoque)
{
    QStringList p;
    for (const TLinhaContagem &l : linhas)
        p << (estoque ? l.estoque.paraTexto() : (l.quantidade ? l.quantidade->paraTexto() : QStringLiteral("NULL")));
    return u'{' + p.join(u',') + u'}';
}

} // namespace

TInventarioAberto LerInventarioAberto(int empresa)
{
    const QVariantList r = SelecionarValor(
        QStringLiteral("select inv_id, inv_parcial from inventario where inv_sta = 'AB' and inv_empparcod = :0"), empresa).toList();
    // With no row the list is empty and the defaults give number 0 and not rotating, so callers
    // test the number.
    return {ValorInteiro(r.value(0)), ValorTexto(r.value(1)) == QLatin1String("S")};
}

void TomarContagem(int inventario, int contagem, int funcionario)
{
    const ColunasContagem c = colunas(contagem);
    // Test and take are one update, so two stations cannot both find the count free. It succeeds
    // when the employee column is 0, when the same employee holds it, even from another run, or
    // when the holder's run is gone; the session column then moves to this run.
    const int tomadas = ExecutarComando(
        QStringLiteral("update inventario set ") + c.funcionario + QStringLiteral(" = :0, ") + c.sessao +
            QStringLiteral(" = :1 where inv_id = :2 and inv_sta = 'AB' and (") + c.funcionario + QStringLiteral(" in (0, :0) or not f_sessao_viva(") +
            c.sessao + QStringLiteral("))"),
        {funcionario, sessaoAtual(), inventario});
    // No row changed has two possible causes, told apart here: the inventory is no longer open, or
    // another employee's live run holds the count.
    if (tomadas == 0) {
        if (!ExisteRegistro(QStringLiteral("select 1 from inventario where inv_id = :0 and inv_sta = 'AB'"), inventario))
            throw Excecao(QStringLiteral("Primeiramente deve se iniciar o processo de contagem na tela Controle de Estoque."));
        recusarContagem(inventario, contagem);
    }
}

void LiberarContagem(int inventario, int contagem, int funcionario)
{
    // Both employee and session must match. If the same employee has since taken the count from
    // another run, the older run's release changes nothing and the newer hold stays.
    const ColunasContagem c = colunas(contagem);
    ExecutarComando(QStringLiteral("update inventario set ") + c.funcionario + QStringLiteral(" = 0, ") + c.sessao +
                        QStringLiteral(" = 0 where inv_id = :0 and ") + c.funcionario + QStringLiteral(" = :1 and ") + c.sessao +
                        QStringLiteral(" = :2"),
                    {inventario, funcionario, sessaoAtual()});
}

void VerificarQuantidadeContagem(const Decimal &comprometido, const std::optional<Decimal> &quantidade)
{
    // Equal is allowed: with 5 committed, a count of 5 passes and 4 is refused. A count of 0 is a
    // typed count and is checked; only an empty one is let through.
    if (!quantidade || *quantidade >= comprometido) return;
    throw Excecao(QStringLiteral("As quantidades das contagens não podem ser menores do que a soma das quantidades reservadas, "
                                 "bloqueadas e pendentes para esse produto.\r\nSoma: ") +
                  texto(comprometido) + QStringLiteral("\r\nContagem: ") + texto(*quantidade));
}

void GravarContagem(int empresa, int contagem, int funcionario, const QList<TLinhaContagem> &linhas, const void *dono)
{
    const ColunasContagem c = colunas(contagem);
    TControleTransacao::Executar(dono, [&] {
        // The row lock lasts to the end of the transaction, so taking the count or closing the
        // inventory from another station waits until this save is done.
        const QVariantList inv = SelecionarValor(
            QStringLiteral("select inv_id, ") + c.funcionario + QStringLiteral(", ") + c.sessao +
                QStringLiteral(" from inventario where inv_sta = 'AB' and inv_empparcod = :0 for update"),
            empresa).toList();
        const int inventario = ValorInteiro(inv.value(0));
        if (inventario == 0)
            throw Excecao(QStringLiteral("Primeiramente deve se iniciar o processo de contagem na tela Controle de Estoque."));
        const int detentor = ValorInteiro(inv.value(1));
        // Same rule as in TomarContagem: only another employee with a live run blocks the save. A
        // count that nobody holds, or whose holder's run is gone, can be saved.
        if (detentor != 0 && detentor != funcionario &&
            ValorInteiro(SelecionarValor(QStringLiteral("select f_sessao_viva(:0)::int"), ValorInteiro(inv.value(2)))) != 0)
            recusarContagem(inventario, contagem);
        ExecutarComando(QStringLiteral("update inventario set inv_ultcont = :0 where inv_id = :1"), {contagem, inventario});
        // An empty list skips the item update, but the hold below is still freed.
        if (!linhas.isEmpty()) {
            // placeholders bind in order of occurrence
            const QString atribuicao = contagem == 1
                ? QStringLiteral("i_qtde1 = v.q, i_usr1 = :0, i_dif_estoque = v.q - v.e")
                : QStringLiteral("i_qtde2 = v.q, i_usr2 = :0");
            // Rows match by product: an item not in the list keeps its values, and a listed
            // product outside the inventory changes nothing. For count 1, a count of 8 against a
            // listed stock of 10 stores -2; an empty count stores NULL in both columns, which
            // erases an earlier one. Each product should be listed once, because PostgreSQL
            // applies just one of several matching rows.
            ExecutarComando(QStringLiteral("update itens_inventario i set ") + atribuicao +
                                QStringLiteral(" from unnest(cast(:1 as integer[]), cast(:2 as numeric[]), cast(:3 as numeric[])) as v(p, q, e) "
                                               "where i.i_inv_id = :4 and i.i_proid = v.p"),
                            {funcionario, arrayProdutos(linhas), arrayQuantidades(linhas, false), arrayQuantidades(linhas, true),
                             inventario});
        }
        // Freed in the same transaction as the rows, so a failed save also leaves the hold as it
        // was.
        ExecutarComando(QStringLiteral("update inventario set ") + c.funcionario + QStringLiteral(" = 0, ") + c.sessao +
                            QStringLiteral(" = 0 where inv_id = :0"),
                        inventario);
    });
}
