/*
 * Supplies the SQL and the write rule for the entry tax group of each supplier's product. The
 * selection and update definitions serve the list's dataset, the two lookup SELECTs share one
 * join, and IncluirProdutoTributacao changes or adds the row in the dataset it is given.
 */
#include "registers/parties/suppliers/ProdutoTributacaoFornecedor.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"

QString SelecaoProdutosFornecedor()
{
    // The descriptions come from subselects, so a row whose product or group no longer exists
    // still appears, with a null description. An inner join would drop it.
    return QStringLiteral("select fptforparcod, fptprocod, (select prodes from pro where procod = fptprocod) as prodes, fptgtentrcod, "
                          "(select gtentr_des from gtentr where gtentrcod = fptgtentrcod) as gtentr_des "
                          "from fpt where fptforparcod = :0 order by fptprocod");
}

TAtualizacaoSQL AtualizacaoProdutosFornecedor()
{
    return AtualizacaoTabela(QStringLiteral("fpt"), {QStringLiteral("fptforparcod"), QStringLiteral("fptprocod")},
                             {QStringLiteral("fptforparcod"), QStringLiteral("fptprocod"), QStringLiteral("fptgtentrcod")});
}

namespace {
QString juncaoFornecedorPrincipal(int empresa, int fornecedor)
{
    // Both callers append their where clause directly, so the spaces at the ends are needed. For
    // company 1 and supplier 25 the text ends in "fpeempparcod = 1 and fpeforparcod = 25 ", which
    // leaves :0 as the only parameter.
    return QStringLiteral(" join fpe on procod = fpeprocod and fpeempparcod = ") + QString::number(empresa) +
           QStringLiteral(" and fpeforparcod = ") + QString::number(fornecedor) + QStringLiteral(" ");
}
} // namespace

QString SQLDescricaoProdutoFornecedor(int empresa, int fornecedor)
{
    return QStringLiteral("select prodes as Descrição from pro") + juncaoFornecedorPrincipal(empresa, fornecedor) +
           QStringLiteral("where procod = :0 ");
}

QString SQLListaProdutosFornecedor(int empresa, int fornecedor)
{
    return QStringLiteral("select procod as Código,prodes as Descrição,proref as Referência from pro") +
           juncaoFornecedorPrincipal(empresa, fornecedor) + QStringLiteral("where prodes like :0 order by Descrição");
}

TInclusaoProduto IncluirProdutoTributacao(TDataSet &ds, bool fornecedorEmEdicao, int fornecedor, int produto, int grupo)
{
    if (produto <= 0) return TInclusaoProduto::FaltaProduto;
    if (!fornecedorEmEdicao) return TInclusaoProduto::ForaDeEdicao;
    // An edit still open is posted before the search moves to another row.
    if (ds.editando()) ds.gravar();
    // Keeps one row per product: with products 10 and 12 listed, 12 changes its row and 15 adds
    // one.
    const bool existe = !ds.vazio() && ds.localizar(QStringLiteral("fptprocod"), produto);
    if (existe) ds.editar();
    else ds.acrescentar();
    try {
        ds.campo(QStringLiteral("fptforparcod")).definirValor(fornecedor);
        ds.campo(QStringLiteral("fptprocod")).definirValor(produto);
        ds.campo(QStringLiteral("fptgtentrcod")).definirValor(grupo);
        // The descriptions are filled in by hand because the selection's subselects do not run for
        // a row edited in memory.
        ds.campo(QStringLiteral("prodes")).definirValor(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto)));
        ds.campo(QStringLiteral("gtentr_des"))
            .definirValor(ValorTexto(SelecionarValor(QStringLiteral("select gtentr_des from gtentr where gtentrcod = :0"), grupo)));
        ds.gravar();
    } catch (...) {
        // Any failure, including one in the two queries above, drops the half-filled row before
        // the caller sees the exception.
        ds.cancelar();
        throw;
    }
    return existe ? TInclusaoProduto::Alterada : TInclusaoProduto::Incluida;
}
