// The totals of the basket order window: the order's discount (percentage or value), freight,
// insurance and totals, and the reservation's hidden logs.
#include "desk/FormPVCB.h"

#include "desk/FormPVCBInterno.h"

#include "framework/core/Excecao.h"
#include "framework/crud/EventosForm.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/text/TextoParaValor.h"
#include "desk/ImportacaoCesta.h"
#include "desk/ReservaCesta.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/invoicing/MontagemJanelaPedido.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Lays out one row of labelled fields, all children of corpo(), and adds it to the given layout.
// mostrarTotais writes into them without a null check, so this must run before it, as must
// whatever creates DBEdit20, EditFlexSaldo and EditFlexDisponivel, which are not made here.
void TFormPVCB::montarTotais(QVBoxLayout *layout)
{
    // totals
    auto *totais = new QHBoxLayout;
    EditVlDesc = EdicaoPedido("EditVlDesc", corpo(), 70);
    DBEdit17 = EdicaoPedido("DBEdit17", corpo(), 90);
    EditSubTotal = EdicaoPedido("EditSubTotal", corpo(), 100, true);
    DBEdit5 = EdicaoPedido("DBEdit5", corpo(), 80);
    DBEdit18 = EdicaoPedido("DBEdit18", corpo(), 80);
    DBEditValor = EdicaoPedido("DBEditValor", corpo(), 110, true);
    DBEdit19 = EdicaoPedido("DBEdit19", corpo(), 110, true);
    DBEditIndice = EdicaoPedido("DBEditIndice", corpo(), 70);
    EditItens = EdicaoPedido("EditItens", corpo(), 50, true);
    EditItensAte = EdicaoPedido("EditItensAte", corpo(), 50, true);
    AdicionarRotulados(totais, corpo(),
                       {{QStringLiteral("%Desc"), EditVlDesc}, {QStringLiteral("(R$)Desc"), DBEdit17}, {QStringLiteral("Sub.Total"), EditSubTotal},
                        {QStringLiteral("(+)Frete"), DBEdit5}, {QStringLiteral("(+)Seguro"), DBEdit18}, {QStringLiteral("Total"), DBEditValor},
                        {QStringLiteral("Total.Atendido"), DBEdit19}, {QStringLiteral("Índice"), DBEditIndice}, {QStringLiteral("Itens"), EditItens},
                        {QStringLiteral("Itens.Ate"), EditItensAte}});
    totais->addStretch();
    layout->addLayout(totais);
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    Memo2 = new QPlainTextEdit(corpo());
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->hide();
}

// Copies the figures held in m_pedido to the screen and calculates none of the order's values
// itself, so it has to follow any change to the order.
void TFormPVCB::mostrarTotais()
{
    const TPedidoCesta &p = m_pedido;
    EditSubTotal->setText(FormatarNumero(QStringLiteral("#,#0.00"), p.subTotal));
    DBEditValor->setText(dinheiroCB(p.total));
    DBEdit19->setText(dinheiroCB(p.totalAtendido));
    DBEdit17->setText(dinheiroCB(p.desconto));
    DBEdit20->setText(dinheiroCB(p.desconto));
    // With a zero total the percentage is left blank rather than shown as 0,00.
    EditVlDesc->setText(p.total.ehZero() ? QString() : FormatarNumero(QStringLiteral("#,##0.00"), p.percentualDesconto));
    EditFlexSaldo->setText(dinheiroCB(m_saldoFlex));
    // What is left of the flex balance once this discount is taken: a balance of 500,00 and a
    // discount of 120,00 show 380,00. A discount above the balance shows as a negative figure.
    EditFlexDisponivel->setText(dinheiroCB(m_saldoFlex - p.desconto));
}

void TFormPVCB::SairPercDescPedido()
{
    if (!editando() || m_mostrando) return;
    // Text that did not change is not applied again, because the percentage on screen is rounded
    // to two places: 10,00 off 300,00 shows as 3,33, and 3,33% of 300,00 is only 9,99.
    if (EditVlDesc->text() == m_percDescEntrada) return;
    try {
        AplicarPercentualDescontoCesta(m_pedido, numeroCB(EditVlDesc));
    } catch (const ErroPedidoCesta &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        // A refusal puts back the text from before the edit and keeps the user in the field; the
        // lines and totals are not redrawn.
        EditVlDesc->setText(m_percDescEntrada);
        EditVlDesc->setFocus();
        return;
    }
    m_percDescEntrada = EditVlDesc->text();
    mostrarLinha();
    mostrarTotais();
}

// The counterpart of SairPercDescPedido for a discount typed as an amount. Either field changes
// the same m_pedido, and mostrarTotais then rewrites both, so percentage and amount stay in step.
void TFormPVCB::SairValorDescPedido()
{
    if (!editando() || m_mostrando) return;
    if (DBEdit17->text() == m_valorDescEntrada) return;
    try {
        AplicarValorDescontoCesta(m_pedido, numeroCB(DBEdit17));
    } catch (const ErroPedidoCesta &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        // Without lines the percentage is emptied as well, not only the amount put back.
        if (m_pedido.linhas.empty()) EditVlDesc->clear();
        DBEdit17->setText(m_valorDescEntrada);
        DBEdit17->setFocus();
        return;
    }
    m_valorDescEntrada = DBEdit17->text();
    mostrarLinha();
    mostrarTotais();
}
