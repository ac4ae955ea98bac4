/*
 * Handles the reverse mappings through layouts, so that one set of functions serves three tables.
 * A layout names the table, its columns and the query that describes a code; from it come the
 * list's SELECT, its update statements, the lookup of a description and the search for a row.
 * IncluirMapeamento joins these to add or replace a pair in an open dataset, where it stays in the
 * cache.
 */
#include "registers/parties/suppliers/MapeamentoReverso.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/session/Sessao.h"

namespace {

// Column names are the prefix plus a suffix: "cst_ipi_rev_" and "cstcod" give
// "cst_ipi_rev_cstcod". The company and supplier suffixes are fixed, so a new table must follow
// the same naming.
TLayoutMapeamento criar(const char *nome, const char *tabela, const char *prefixo, const char *saida, const char *entrada,
                        bool textual, const QString &sqlDescricao, const QString &oQue)
{
    TLayoutMapeamento l;
    l.nome = QString::fromLatin1(nome);
    l.tabela = QString::fromLatin1(tabela);
    const QString p = QString::fromLatin1(prefixo);
    l.campoEmpresa = p + QStringLiteral("empparcod");
    l.campoFornecedor = p + QStringLiteral("forparcod");
    l.campoSaida = p + QString::fromLatin1(saida);
    l.campoEntrada = p + QString::fromLatin1(entrada);
    l.textual = textual;
    l.descricaoSaida = QStringLiteral("des_saida");
    l.descricaoEntrada = QStringLiteral("des_entrada");
    l.sqlDescricao = sqlDescricao;
    l.mensagemSaida = QStringLiteral("Preencha o ") + oQue + QStringLiteral(" de saída ( informado no XML da nota ).");
    l.mensagemEntrada = QStringLiteral("Preencha o ") + oQue + QStringLiteral(" de Entrada.");
    return l;
}

// the description expression of a code column, in the list's SELECT
QString expressaoDescricao(const TLayoutMapeamento &l, const QString &coluna)
{
    QString sql = l.sqlDescricao;
    // The parameters give way to column names, which turns the query into a subquery tied to the
    // outer row: for the outgoing CFOP it ends in "where cfopcod = cfoprevcfopcod". This leaves
    // ":0" and ":1" of the whole SELECT free for the company and the supplier.
    sql.replace(QStringLiteral(":1"), l.campoEmpresa);
    sql.replace(QStringLiteral(":0"), coluna);
    return QStringLiteral("(") + sql + QStringLiteral(")");
}

} // namespace

const TLayoutMapeamento &LayoutCFOPReverso()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TLayoutMapeamento l =
        criar("QueryCFOP_Reverso", "cfop_reverso", "cfoprev", "cfopcod", "cfopcodreverso", false,
              QStringLiteral("select cast(cfopdes as varchar(250)) from cfop where cfopcod = :0"), QStringLiteral("CFOP"));
    return l;
}

// "limit 1" keeps the query to one row, which it needs to serve as a column value in
// SelecaoMapeamento.
const TLayoutMapeamento &LayoutCSTReverso()
{
    // the description of the company's tax regime (a code exists once per regime)
    static const TLayoutMapeamento l = criar(
        "QueryCST_Reverso", "cst_reverso", "cstrev", "cstcod", "cstreverso", true,
        QStringLiteral("select cstpiscofins_descricao from cstpiscofins join emp on empregtribcod = cstpiscofins_regtribcod "
                       "where cstpiscofins_cod = :0 and empparcod = :1 limit 1"),
        QStringLiteral("CST ICMS"));
    return l;
}

const TLayoutMapeamento &LayoutCSTIPIReverso()
{
    static const TLayoutMapeamento l = criar("QueryCSTIPI_Reverso", "cst_ipi_reverso", "cst_ipi_rev_", "cstcod", "cstreverso", true,
                                             QStringLiteral("select cst_ipides from cst_ipi where cst_ipicod = :0"),
                                             QStringLiteral("CST IPI"));
    return l;
}

QString SelecaoMapeamento(const TLayoutMapeamento &l)
{
    // As subqueries, the descriptions cannot drop a row: a mapping whose code is unknown is still
    // listed, with a null description.
    return QStringLiteral("select ") + l.campoEmpresa + QStringLiteral(", ") + l.campoFornecedor + QStringLiteral(", ") + l.campoSaida +
           QStringLiteral(", ") + expressaoDescricao(l, l.campoSaida) + QStringLiteral(" as ") + l.descricaoSaida + QStringLiteral(", ") +
           l.campoEntrada + QStringLiteral(", ") + expressaoDescricao(l, l.campoEntrada) + QStringLiteral(" as ") + l.descricaoEntrada +
           QStringLiteral(" from ") + l.tabela + QStringLiteral(" where ") + l.campoEmpresa + QStringLiteral(" = :0 and ") +
           l.campoFornecedor + QStringLiteral(" = :1 order by ") + l.campoEmpresa + QStringLiteral(", ") + l.campoFornecedor +
           QStringLiteral(", ") + l.campoSaida;
}

TAtualizacaoSQL AtualizacaoMapeamento(const TLayoutMapeamento &l)
{
    // The two description columns are left out, as they are computed by the SELECT and do not
    // exist in the table.
    return AtualizacaoTabela(l.tabela, {l.campoEmpresa, l.campoFornecedor, l.campoSaida},
                             {l.campoEmpresa, l.campoFornecedor, l.campoSaida, l.campoEntrada});
}

QString DescricaoCodigoMapeamento(const TLayoutMapeamento &l, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) return QString();
    if (!l.textual) {
        bool ok = false;
        const int n = c.toInt(&ok);
        // Text that is not an integer, such as "12a", has no description and causes no query.
        if (!ok) return QString();
        return ValorTexto(SelecionarValor(l.sqlDescricao, n));
    }
    // The company is passed only when the layout's query has a place for it.
    if (l.sqlDescricao.contains(QStringLiteral(":1"))) return ValorTexto(SelecionarValor(l.sqlDescricao, {c, EmpresaAtual}));
    return ValorTexto(SelecionarValor(l.sqlDescricao, c));
}

bool LocalizarMapeamento(TDataSet &ds, const TLayoutMapeamento &l, const QString &saida)
{
    if (!ds.ativo() || ds.vazio()) return false;
    const QString c = saida.trimmed();
    // Textual codes are compared as typed, so "060" keeps its zero; in an integer layout "0510" is
    // searched as 510.
    if (l.textual) return ds.localizar(l.campoSaida, c);
    bool ok = false;
    const int n = c.toInt(&ok);
    return ok && ds.localizar(l.campoSaida, n);
}

// Missing codes are reported before the edit state is looked at, so those two answers can come
// even when the supplier is not being edited.
TInclusaoMapeamento IncluirMapeamento(TDataSet &ds, const TLayoutMapeamento &l, bool fornecedorEmEdicao, int empresa,
                                      int fornecedor, const QString &saida, const QString &entrada)
{
    const QString s = saida.trimmed(), e = entrada.trimmed();
    if (s.isEmpty()) return TInclusaoMapeamento::FaltaSaida;
    if (e.isEmpty()) return TInclusaoMapeamento::FaltaEntrada;
    if (!fornecedorEmEdicao) return TInclusaoMapeamento::ForaDeEdicao;
    // A row still open is posted before the search below moves to another one.
    if (ds.editando()) ds.gravar();
    const bool existe = LocalizarMapeamento(ds, l, s);
    if (existe) ds.editar();
    else ds.acrescentar();
    try {
        ds.campo(l.campoEmpresa).definirValor(empresa);
        ds.campo(l.campoFornecedor).definirValor(fornecedor);
        ds.campo(l.campoSaida).definirTexto(s);
        ds.campo(l.campoEntrada).definirTexto(e);
        // The subqueries of the SELECT ran when the list was opened, so a row written now needs
        // its descriptions filled in here.
        ds.campo(l.descricaoSaida).definirValor(DescricaoCodigoMapeamento(l, s));
        ds.campo(l.descricaoEntrada).definirValor(DescricaoCodigoMapeamento(l, e));
        ds.gravar();
    } catch (...) {
        // Drops the half-filled row, so that the list is not left in edit state, and lets the
        // caller see the error.
        ds.cancelar();
        throw;
    }
    return existe ? TInclusaoMapeamento::Alterada : TInclusaoMapeamento::Incluida;
}
