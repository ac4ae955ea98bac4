/*
 * Records and saves the count of a receiving through two datasets of the caller's data module,
 * QEntrCega for the receiving and QEntrCegaI for its items. Both are shared state: the receiving
 * must be open beforehand, and recording or clearing a count moves the item cursor. A barcode is
 * first resolved to a product and packaging, whose count is then applied at once; Gravar later
 * saves the header with whatever is still pending. The approval bypasses the datasets and updates
 * the table by code.
 */
#include "purchasing/entry/ConferenciaCega.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

int TConferenciaCega::ReceberDaNota(int nfcod)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select entrcegacodigo from entrcega where entrceganfcod = :0"), nfcod));
}

// Gives 0 when the receiving is closed or empty, and LocalizarProduto then searches with invoice
// code 0.
int TConferenciaCega::NotaFiscal() const
{
    if (!DM.QEntrCega.ativo() || DM.QEntrCega.vazio()) return 0;
    return DM.QEntrCega.campo(QStringLiteral("entrceganfcod")).inteiro();
}

// The packaging must be on the invoice for that same product and be available for sale, and the
// product must have an available stock row in the current company. When a barcode is on several
// packagings, the limit 1 has no order and may return whichever; embalagens tells the caller so.
// With one barcode on packagings 1 and 6 of a product, both invoiced, it is 2. A packaging
// repeated on two invoice lines counts once. A result with produto 0 means nothing was found.
TProdutoCega TConferenciaCega::LocalizarProduto(const QString &codigoBarras) const
{
    TProdutoCega p;
    if (codigoBarras.trimmed().isEmpty()) return p;
    auto q = AbrirConsulta(QStringLiteral("select prodes, uvecod, uvedes, uvecodbar, procod, "
                                          "(select count(distinct u2.uvecod) from uve u2 join nfi i2 on i2.nfinfcod = nf.nfcod "
                                          " and i2.nfiprocod = u2.uveprocod and i2.nfiuvecod = u2.uvecod where u2.uveprocod = procod "
                                          " and u2.uvecodbar = uve.uvecodbar and u2.uvedispven = 'S') as embalagens "
                                          "from pro join uve on uveprocod = procod and uvedispven = 'S' "
                                          "join est on estprocod = procod and estempparcod = :0 and estdispven = 'S' "
                                          "join nf on nfcod = :1 join nfi on nfinfcod = nfcod and nfiprocod = procod and nfiuvecod = uvecod "
                                          "where uvecodbar = Cast(:2 as VarChar(254)) limit 1;"),
                           {EmpresaAtual, NotaFiscal(), codigoBarras.trimmed()});
    if (q->vazia()) return p;
    p.produto = q->inteiro(QStringLiteral("procod"));
    p.embalagem = q->inteiro(QStringLiteral("uvecod"));
    p.descricao = q->texto(QStringLiteral("prodes")).trimmed();
    p.embalagemDes = q->texto(QStringLiteral("uvedes")).trimmed();
    p.codigoBarras = q->texto(QStringLiteral("uvecodbar")).trimmed();
    p.embalagens = q->inteiro(QStringLiteral("embalagens"));
    return p;
}

// The checks come before the dataset is edited, so a refusal leaves it without a half-filled row.
// What is limited is the net quantity: against 10 on the invoice, 12 counted with 2 returned
// passes, while 13 with 2 returned gives 11 and is refused. Items are found by product alone, so
// recording the same product again with another packaging overwrites the packaging on its row.
void TConferenciaCega::LancarItemConferido(int produto, int embalagem, const Decimal &conferida, const Decimal &devolvida)
{
    if (produto <= 0) throw Excecao(QStringLiteral("Informe o produto."));
    if (embalagem <= 0) throw Excecao(QStringLiteral("Informe a embalagem de venda."));
    if (!(conferida - devolvida > Decimal())) throw Excecao(QStringLiteral("A Qtde conferida menos a Qtde Devolvida deve ser maior que zero."));
    TDataSet &i = DM.QEntrCegaI;
    // Also places the cursor on the product's row; the limit check and editar below rely on that
    // position.
    const bool existe = i.localizar(QStringLiteral("entrcegaiprocod"), produto);
    if (existe && i.campo(QStringLiteral("entrcegaiqtdenf")).decimal() < conferida - devolvida)
        throw Excecao(QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!"));
    const QDateTime agora = DataHoraServidor();
    if (existe) {
        i.editar();
        i.campo(QStringLiteral("entrcegaialtusuparcod")).definirValor(ParceiroUsuarioLogado);
        i.campo(QStringLiteral("entrcegaialthorario")).definirValor(agora);
    } else {
        i.acrescentar();
        i.campo(QStringLiteral("entrcegaiqtdenf")).definirValor(0);
        i.campo(QStringLiteral("entrcegaicadusuparcod")).definirValor(ParceiroUsuarioLogado);
        i.campo(QStringLiteral("entrcegaicadhorario")).definirValor(agora);
    }
    i.campo(QStringLiteral("entrcegaientrcegacodigo")).definirValor(DM.QEntrCega.campo(QStringLiteral("entrcegacodigo")).valor());
    i.campo(QStringLiteral("entrcegaiprocod")).definirValor(produto);
    i.campo(QStringLiteral("entrcegaiuvecod")).definirValor(embalagem);
    // Replaced, not added to: a count of 5 followed by one of 3 leaves 3.
    i.campo(QStringLiteral("entrcegaiqtdeconfer")).definirValor(QVariant::fromValue(conferida));
    i.campo(QStringLiteral("entrcegaiqtdedevol")).definirValor(QVariant::fromValue(devolvida));
    i.gravar();
    i.aplicarAtualizacoes();
}

// The row itself stays, with its invoice quantity, so the product can be counted again under the
// same limit. A product without a row is ignored.
void TConferenciaCega::LimparConferenciaItem(int produto)
{
    TDataSet &i = DM.QEntrCegaI;
    if (!i.localizar(QStringLiteral("entrcegaiprocod"), produto)) return;
    i.editar();
    // emptied as zero: the columns take no null, and counted 0 is what hides an item
    i.campo(QStringLiteral("entrcegaiqtdeconfer")).definirValor(0);
    i.campo(QStringLiteral("entrcegaiqtdedevol")).definirValor(0);
    i.gravar();
    i.aplicarAtualizacoes();
    i.reabrir();
}

// Returns product codes, not row positions. Values are read by position, which leaves the cursor
// where the caller had it. A closed dataset gives an empty list, which Gravar refuses.
QList<int> TConferenciaCega::ItensConferidos() const
{
    QList<int> r;
    const TDataSet &i = DM.QEntrCegaI;
    if (!i.ativo()) return r;
    for (int k = 0; k < i.quantidadeRegistros(); ++k)
        if (ValorDecimal(i.valorNaPosicao(k, i.campo(QStringLiteral("entrcegaiqtdeconfer")))) > Decimal())
            r << ValorInteiro(i.valorNaPosicao(k, i.campo(QStringLiteral("entrcegaiprocod"))));
    return r;
}

void TConferenciaCega::Gravar()
{
    if (ItensConferidos().isEmpty()) throw Excecao(QStringLiteral("É necessário lançar pelo menos um item na conferência."));
    // The edits are posted to the datasets first, so that the transaction below has them to apply.
    if (!DM.QEntrCega.editando()) DM.QEntrCega.editar();
    DM.QEntrCega.gravar();
    if (DM.QEntrCegaI.editando()) DM.QEntrCegaI.gravar();
    const int codigo = DM.QEntrCega.campo(QStringLiteral("entrcegacodigo")).inteiro();
    TControleTransacao::Executar(this, [&] {
        DM.QEntrCega.aplicarAtualizacoes();
        if (DM.QEntrCegaI.atualizacoesPendentes()) DM.QEntrCegaI.aplicarAtualizacoes();
        // Written after the header's own changes, so that applying those cannot replace the action
        // text.
        ExecutarComando(QStringLiteral("update entrcega set entrcegaacao = :0 where entrcegacodigo = :1"),
                        {QStringLiteral("ALTERAÇÃO - LANÇAMENTO DE ENTRADA CEGA"), codigo});
    });
    // Reloads the receiving once the transaction is over, which brings the action text written by
    // the direct command into the datasets.
    DM.AbrirEntrada(codigo);
}

// The test for "P" is part of the update itself, so of two stations approving together one changes
// the row and the other matches none and gets false. An unknown code or another status gives false
// too. Open datasets are not refreshed.
bool TConferenciaCega::Aprovar(int codigo, const QString &rotina)
{
    // a receiving approved meanwhile by another station is not approved again
    return ExecutarComando(QStringLiteral("update entrcega set entrcegaacao = :0, entrcegasta = :1 where entrcegacodigo =:2 and entrcegasta = 'P'"),
                           {QStringLiteral("ALTERACAO - ENTRADA CEGA APROVADA NA ROTINA: ") + rotina, QStringLiteral("A"), codigo}) > 0;
}
