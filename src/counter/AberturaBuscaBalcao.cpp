/*
 * Links the counter order window to its product search: a row chosen in the search opens the
 * insert dialog, and the dialog's item is written into the window's own edits, so the window's
 * price load and IncluirItem process it.
 */
#include "counter/AberturaBuscaBalcao.h"

#include "framework/session/Sessao.h"
#include "counter/FormPVBalcao.h"
#include "counter/FormPVBalcaoBuscaPro.h"
#include "counter/FormPVBalcaoBuscaProInsert.h"
#include "counter/InsercaoItemBalcao.h"

#include <QLineEdit>

bool IncluirItemJanelaBalcao(TFormPVBalcao &janela, const TInsercaoItemBalcao &d)
{
    janela.EditProCod->setText(QString::number(d.item.produto));
    janela.EditEmbalagem->setText(QString::number(d.item.embalagem));
    // The load runs after the two codes it follows and before the chosen price, discount and
    // quantity, so those are written last. When it fails, nothing is included.
    if (!janela.CarregarPrecoProduto()) return false;
    janela.EditVlVenda->setText(d.item.venda.paraTextoBR(4, false));
    janela.EditPercDescAplicado->setText(d.item.percAplicado.paraTextoBR(4, false));
    janela.EditQtde->setText(d.item.quantidade);
    return janela.IncluirItem();
}

void AbrirBuscaProdutoBalcao(TFormPVBalcao &janela, const QString &codigoColuna, const QString &codigo)
{
    const TContextoItemPedido &ctx = janela.contexto();
    TContextoBuscaPro c;
    c.empresa = ctx.empresa > 0 ? ctx.empresa : EmpresaAtual;
    c.cliente = janela.EditCliente->text().toInt();
    c.rca = janela.EditRca->text().toInt();
    c.plano = janela.EditPlano->text().toInt();
    c.cobranca = janela.EditCobranca->text().toInt();
    // The callbacks hold the window by reference, which works because both dialogs are modal and
    // end before this function returns.
    TFormPVBalcaoBuscaPro busca(
        c,
        [&janela](const TLinhaBuscaPro &linha) {
            TFormPVBalcaoBuscaProInsert dialogo(janela.contexto(), linha,
                                                [&janela](const TInsercaoItemBalcao &d) { IncluirItemJanelaBalcao(janela, d); }, &janela);
            dialogo.exec();
        },
        &janela);
    if (!codigoColuna.isEmpty()) busca.DefinirBuscaCodigo(codigoColuna, codigo);
    busca.exec();
}
