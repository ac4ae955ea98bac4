/*
 * Turns the typed filters into SQL conditions and opens a count from them. acrescentar adds one
 * condition per filled code, CondicoesFiltroInventario gathers them, and produtosEscolhidos builds
 * on that the from/where text which AbrirInventario uses twice: to see that some product matches,
 * then as the source of the item insert. Values travel as numbered parameters beside the text, so
 * text and values must grow together. VerificarAberturaInventario just reads and returns messages;
 * AbrirInventario does not call it, so a caller that wants those checks runs it first.
 */
#include "stock/counts/AberturaInventario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"

namespace {

const QString kInventarioAberto = QStringLiteral("Primeiramente finalize o processo de contagem que está aberto!");

// Strict parse: after trimming, the whole text must be an integer from 0 up. " 12 " gives 12,
// while "12a", "-3" or a number too big for int raises the error, which carries campo so that the
// window can find the edit.
int codigoFiltro(const QString &texto, const char *campo)
{
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    if (!ok || codigo < 0)
        throw ErroFiltroInventario(QStringLiteral("Código inválido: ") + texto.trimmed(), QString::fromLatin1(campo));
    return codigo;
}

void acrescentar(TFiltroSQL &f, const QString &texto, const QString &coluna, const char *campo)
{
    // A blank filter means no restriction, and returning here keeps the empty text from
    // codigoFiltro, which would refuse it.
    if (texto.trimmed().isEmpty()) return;
    // The column name becomes part of the statement's text, while the code goes as a parameter, so
    // the name is checked before it is used.
    ExigirColunaFiltro(coluna);
    f.sql += QStringLiteral(" and ") + coluna + QStringLiteral(" = ") + ParametroSQL(f.valores, codigoFiltro(texto, campo));
}

// The conditions on est (estempparcod bound first as :0) and pro that the filters add.
TFiltroSQL produtosEscolhidos(int empresa, const TFiltroInventario &f)
{
    TFiltroSQL r;
    r.valores << empresa;
    r.sql = QStringLiteral(
        "from est join pro on procod = estprocod "
        "where estempparcod = :0 and estforalinha = 'N'");
    const QString produto = f.produto.trimmed();
    // The constant holds a letter outside ASCII, so it is read as UTF-8; read as Latin-1 it would
    // become other characters and the comparison would fail.
    if (produto == QString::fromUtf8(kProdutoVarios)) {
        r.sql += QStringLiteral(" and procod = any(cast(") + ParametroSQL(r.valores, ArrayInteirosSQL(f.produtos)) +
                 QStringLiteral(" as integer[]))");   // none chosen: no product
    } else {
        acrescentar(r, produto, QStringLiteral("procod"), "produto");
    }
    // The supplier is cleared in a copy because the exists added below covers it; left in, the
    // same subquery would appear twice. That exists is added even when no supplier was typed, so a
    // product with no principal supplier in the company is not chosen.
    TFiltroInventario semFornecedor = f;
    semFornecedor.fornecedor.clear();
    JuntarFiltroSQL(r, QString(), CondicoesFiltroInventario(semFornecedor));
    // a product with a principal supplier of the company (the chosen one, when given)
    r.sql += QStringLiteral(" and exists (select 1 from fpe where fpeprocod = estprocod and fpeempparcod = estempparcod "
                            "and fpetipo = 'P'");
    acrescentar(r, f.fornecedor, QStringLiteral("fpeforparcod"), "fornecedor");
    r.sql += QStringLiteral(")");
    return r;
}

} // namespace

// The result begins with " and ", so it must follow an existing where in a query that reads both
// est and pro. Here a supplier row is asked for only when a supplier was typed, unlike in
// produtosEscolhidos.
TFiltroSQL CondicoesFiltroInventario(const TFiltroInventario &f)
{
    TFiltroSQL r;
    acrescentar(r, f.aplicacao, QStringLiteral("estappcod"), "aplicacao");
    acrescentar(r, f.departamento, QStringLiteral("prodeppcod"), "departamento");
    acrescentar(r, f.secao, QStringLiteral("prosecpcod"), "secao");
    acrescentar(r, f.categoria, QStringLiteral("procatcod"), "categoria");
    acrescentar(r, f.subcategoria, QStringLiteral("proscatcod"), "subcategoria");
    acrescentar(r, f.marca, QStringLiteral("promarcascod"), "marca");
    acrescentar(r, f.familia, QStringLiteral("profamcod"), "familia");
    if (f.disponiveisVenda) r.sql += QStringLiteral(" and estdispven = 'S'");
    if (!f.fornecedor.trimmed().isEmpty()) {
        r.sql += QStringLiteral(" and exists (select 1 from fpe where fpeprocod = estprocod and fpeempparcod = estempparcod and fpetipo = 'P'");
        acrescentar(r, f.fornecedor, QStringLiteral("fpeforparcod"), "fornecedor");
        r.sql += QStringLiteral(")");
    }
    return r;
}

QStringList VerificarAberturaInventario(int empresa, bool rotativo)
{
    QStringList mensagens;
    if (ExisteRegistro(QStringLiteral("select 1 from inventario where inv_sta = 'AB' and inv_empparcod = :0"), empresa))
        mensagens << kInventarioAberto;
    // A rotating count is held back only by another open inventory; the checks on orders and on
    // blocked or divergent stock are for a full one.
    if (rotativo) return mensagens;

    // One pass over pv gives the three counts. The coalesce keeps orders whose pvsit is null: null
    // <> 'DIGITANDO' is not true, so without it they would go uncounted.
    const QVariantList pedidos = SelecionarValor(QStringLiteral(
        "select count(*) filter (where pvsta = 'AA'), count(*) filter (where pvsta = 'SP'), "
        "count(*) filter (where pvsta = 'MP') from pv "
        "where pvempparcod = :0 and pvsta in ('AA', 'SP', 'MP') and coalesce(pvsit, '') <> 'DIGITANDO'"), empresa).toList();
    const int aa = ValorInteiro(pedidos.value(0)), sp = ValorInteiro(pedidos.value(1)), mp = ValorInteiro(pedidos.value(2));
    // One order in any of the states is enough, and the message lists all three: with 2 approved,
    // 0 in separation and 1 loading the sum is 3 and the text shows 2, 0 and 1.
    if (aa + sp + mp > 0)
        mensagens << QStringLiteral("Inventário não pode ser aberto pois existem pedidos em andamento.\r\n") +
                         QString::number(aa) + QStringLiteral(": APROVADOS\r\n") + QString::number(sp) +
                         QStringLiteral(": EM SEPARAÇÃO\r\n") + QString::number(mp) +
                         QStringLiteral(": EM CARREGAMENTO(S)\r\n"
                                        "É necessário finalizar os pedidos para dar andamento ao processo de inventário.");

    // The blocked stock decides whether there is a message; the number of notes is only part of
    // its text, so the message appears even when that number is 0.
    if (ExisteRegistro(QStringLiteral("select 1 from est where estempparcod = :0 and estqtdebloq > 0"), empresa)) {
        const int notas = ValorInteiro(
            SelecionarValor(QStringLiteral("select count(*) from nf where nfempparcod = :0 and nfsta = 'NA'"), empresa));
        mensagens << QStringLiteral("Existem produtos com estoque aguardando atualização da entrada.\r\n") +
                         QString::number(notas) +
                         QStringLiteral(": NOTAS\r\n"
                                        "É necessário primeiro realizar a liberação do estoque das notas de entrada.\r\n"
                                        "Acesse rotina \"404 - Atualização de Entrada\".");
    }
    if (ExisteRegistro(QStringLiteral("select 1 from est where estempparcod = :0 and estqtdediverg > 0"), empresa))
        mensagens << QStringLiteral("Existem produtos com estoque 'DIVERGENTE'.\r\n"
                                    "É necessário analizar os produtos para dar andamento ao processo de inventário.");
    return mensagens;
}

int AbrirInventario(int empresa, int funcionario, bool rotativo, const TFiltroInventario &filtro, const void *dono)
{
    // Built before the transaction starts, so a bad code or an empty choice raises before anything
    // is written.
    const TFiltroSQL escolhidos = produtosEscolhidos(empresa, filtro);
    if (!ExisteRegistro(QStringLiteral("select 1 ") + escolhidos.sql + QStringLiteral(" limit 1"), escolhidos.valores))
        throw Excecao(QStringLiteral("Não foram encontrados produtos para os filtros selecionados.\r\r"
                                     "Verifique os filtros e selecione novamente.\r\r"
                                     "Verifique se os produtos selecionas tem pelo menos um FORNECEDOR cadastrado."));
    int inventario = 0;
    try {
        TControleTransacao::Executar(dono, [&] {
            // max over no rows is null, so the coalesce gives 0 for a company with no 'FA'
            // inventory yet.
            const int ultimo = ValorInteiro(SelecionarValor(
                QStringLiteral("select coalesce(max(inv_id), 0) from inventario where inv_empparcod = :0 and inv_sta = 'FA'"), empresa));
            inventario = ValorInteiro(SelecionarValor(
                QStringLiteral("insert into inventario (inv_empparcod, inv_dt, inv_usrid, inv_sta, inv_ultcont, inv_parcial) "
                               "values (:0, localtimestamp, :1, 'AB', :2, :3) returning inv_id"),
                {empresa, funcionario, ultimo, rotativo ? QStringLiteral("S") : QStringLiteral("N")}));
            // In this statement :0 is the inventory, while escolhidos was written with its own :0
            // for the company. That is why it goes through JuntarFiltroSQL with its values instead
            // of being appended as plain text.
            TFiltroSQL itens;
            itens.valores << inventario;
            itens.sql = QStringLiteral("insert into itens_inventario (i_inv_id, i_proid, i_estempparcod) select :0, estprocod, estempparcod ");
            JuntarFiltroSQL(itens, QString(), escolhidos);
            ExecutarComando(itens.sql, itens.valores);
            ExecutarComando(QStringLiteral(
                "insert into ilotes_inventario (ilinvcod, ilprocod, illotecod, ilestempparcod) "
                "select :0, loteprocod, lotecod, :1 from lote "
                "where exists (select 1 from est where estprocod = loteprocod and estempparcod = :1)"),
                {inventario, empresa});
        });
    } catch (const ErroBanco &e) {
        // the one-open-per-company index: another station opened one first
        if (e.sqlstate() == QLatin1String("23505")) throw Excecao(kInventarioAberto);
        // Other database errors go up unchanged, so that they are not mistaken for an inventory
        // already open.
        throw;
    }
    return inventario;
}
