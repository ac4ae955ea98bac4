/*
 * Fills in what a declaration left empty, so that the generic window finds a search SELECT and at
 * least one input row.
 */
#include "registers/parties/simple/DefinicaoCadastro.h"

TDefinicaoCadastro CompletarDefinicao(TDefinicaoCadastro d)
{
    // Key av_codigo of area_venda gives "av_codigo,av_descricao from area_venda"; of several keys
    // the last is taken.
    const QString codigoDescricao = d.chaves.value(d.chaves.size() - 1) + u',' + d.campoDescricao + QStringLiteral(" from ") + d.tabela;
    if (d.sqlBusca.isEmpty())
        d.sqlBusca = QStringLiteral("select ") + codigoDescricao + QStringLiteral(" where ") + d.campoDescricao +
                     QStringLiteral(" like :0 order by ") + d.campoDescricao;
    // Without a listing title no SELECT is made.
    if (d.sqlListagem.isEmpty() && !d.tituloListagem.isEmpty())
        d.sqlListagem = QStringLiteral("select ") + codigoDescricao + QStringLiteral(" order by ") + d.campoDescricao;
    if (d.entradas.empty())
        d.entradas.push_back({.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = d.campoDescricao,
                              .tamanho = 40, .obrigatorio = true});
    return d;
}
