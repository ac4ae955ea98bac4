#include "stock/adjustments/GravacaoAjusteEst.h"

#include "framework/core/Excecao.h"
#include "framework/data/RetratoEdicao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "stock/adjustments/AjusteEstoque.h"
#include "stock/adjustments/DMAjusteEst.h"

namespace {

// Every item row carries the header's code and is posted; then the pending rows are applied.
void gravarItens(TDMAjusteEst &dm, int codigo)
{
    TDataSet &i = dm.QAjusteEstI;
    if (i.editando()) i.gravar();
    for (i.primeiro(); !i.eof(); i.proximo()) {
        if (i.campo(QStringLiteral("ajusteestiajusteestcod")).inteiro() == codigo) continue;
        i.editar();
        i.campo(QStringLiteral("ajusteestiajusteestcod")).definirValor(codigo);
        i.gravar();
    }
    if (i.atualizacoesPendentes()) i.aplicarAtualizacoes();
}

void lancarMovimentos(TDMAjusteEst &dm, int codigo, const TLancadorMovimentoAjuste &lancar)
{
    TDataSet &h = dm.QAjusteEst;
    TDataSet &i = dm.QAjusteEstI;
    const int empresa = h.campo(QStringLiteral("ajusteestempparcod")).inteiro();
    const QString especie = h.campo(QStringLiteral("ajusteestesp")).texto();
    // the items' stock rows all held first, in ascending product order as every save that
    // locks stock takes them, then each item checked and posted in its own order
    QStringList produtos;
    for (i.primeiro(); !i.eof(); i.proximo()) produtos << QString::number(i.campo(QStringLiteral("ajusteestiprocod")).inteiro());
    ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod = any (cast(string_to_array(:1, ',') as integer[])) "
                                   "order by estprocod for update"),
                    {empresa, produtos.join(QLatin1Char(','))});
    for (i.primeiro(); !i.eof(); i.proximo()) {
        TMovimentoEstoque m;
        m.empresa = empresa;
        m.produto = i.campo(QStringLiteral("ajusteestiprocod")).inteiro();
        m.embalagem = i.campo(QStringLiteral("ajusteestiuvecod")).inteiro();
        m.descricaoEmbalagem = i.campo(QStringLiteral("ajusteestiuvedes")).texto();
        m.unidade = i.campo(QStringLiteral("ajusteestiuveun")).texto();
        m.multiplicador = i.campo(QStringLiteral("ajusteestiuvemult")).decimal();
        m.natureza = i.campo(QStringLiteral("ajusteestinatureza")).texto();
        m.especie = especie;
        m.quantidade = i.campo(QStringLiteral("ajusteestiqtde")).decimal();
        m.origem = kTituloAjusteEstoque;
        m.historico = kHistoricoAjusteEstoque;
        m.documento = codigo;
        m.funcionario = ParceiroUsuarioLogado;
        // the check the item passed when typed, again under the stock row's lock: another
        // station may have taken the stock since
        TCampo &qtde = i.campo(QStringLiteral("ajusteestiqtde"));
        VerificarQuantidadeAjuste(&qtde, m.quantidade);
        VerificarDisponibilidadeAjuste(&qtde, LerSaldoAjuste(empresa, m.produto, true), m.multiplicador, m.natureza, m.quantidade);
        if (lancar)
            lancar(m);
        else
            LancarMovimentoEstoque(m);
    }
}

} // namespace

void GravarAjusteEstoque(TDMAjusteEst &dm, const void *dono, const TLancadorMovimentoAjuste &lancar)
{
    TDataSet &h = dm.QAjusteEst;
    TDataSet &i = dm.QAjusteEstI;
    if (!h.editando()) return;
    h.atualizarRegistro();
    const bool insercao = h.estado() == EstadoDataSet::Insercao;
    TRetratoEdicao retrato(h);
    dm.ManterItens = true;
    try {
        // run again whole when it meets another station's save of the same stock rows: a try
        // starts from the header as typed
        TControleTransacao::ExecutarRepetindo(dono, [&] {
            if (!h.editando()) retrato.Restaurar();
            h.campo(QStringLiteral("ajusteestacao"))
                .definirValor(insercao ? QStringLiteral("INSERCAO - inserindo ajuste de estoque")
                                       : QStringLiteral("ALTERACAO - alterando ajuste de estoque"));
            h.gravar();
            if (h.editando()) throw Abortar();   // the post was refused quietly
            if (h.atualizacoesPendentes()) h.aplicarAtualizacoes();
            const int codigo = h.campo(QStringLiteral("ajusteestcod")).inteiro();
            gravarItens(dm, codigo);
            lancarMovimentos(dm, codigo, lancar);
        });
    } catch (...) {
        // a failure after the header's post puts it back as typed; the items stay pending
        if (!h.editando()) retrato.Restaurar();
        dm.ManterItens = false;
        throw;
    }
    h.confirmarAtualizacoes();
    i.confirmarAtualizacoes();
    dm.ManterItens = false;
}
