/*
 * Displays the figures that CalcularRodapePedido gives for the order and accepts a header discount
 * as a percentage or as an amount. Leaving either edit compares the typed number with a fresh
 * calculation, and only a different one goes on to AplicarDescontoRodape. That method applies the
 * discount and then calls back into the window, through m_aposAplicar on success or m_redesenhar
 * when it was declined or refused. The panel keeps no order number or figures of its own: m_pedido
 * and m_contexto are asked each time.
 */
#include "sales/orders/PainelRodapePedido.h"

#include "sales/orders/DescontoCabecalhoPedido.h"
#include "sales/orders/PoliticaPVI.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QString dinheiroRodapePV(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }
} // namespace

// The callbacks are called without a null test, so all four must be set.
TPainelRodapePedido::TPainelRodapePedido(std::function<std::pair<int, int>()> pedido, std::function<TContextoItemPedido()> contexto,
                                         std::function<void()> aposAplicar, std::function<void()> redesenhar, QWidget *pai)
    : QWidget(pai), m_pedido(std::move(pedido)), m_contexto(std::move(contexto)), m_aposAplicar(std::move(aposAplicar)),
      m_redesenhar(std::move(redesenhar))
{
    auto *rodape = new QGridLayout(this);
    rodape->setContentsMargins(0, 0, 0, 0);
    // Holds the addresses of the label members, so the loop below can create each label and store
    // it in its member.
    const struct {
        const char *titulo;
        QLabel **rotulo;
    } campos[] = {{"Vl Tabela", &LabelVlTabela}, {"(+)Seguro", &LabelSeguro},   {"Sub-Total.", &LabelSubTotal},
                  {"Índice", &LabelIndice},     {"Itens", &LabelItens},        {"(+)ST", &LabelST},
                  {"(+)IPI", &LabelIPI},        {"Vl. Total ", &LabelVlTotal}, {"(+)Frete", &LabelFrete}};
    // The counter runs through both loops: the two discounts take columns 0 and 1, the nine
    // figures columns 2 to 10.
    int c = 0;
    const struct {
        const char *titulo, *nome;
        QLineEdit **edit;
    } descontos[] = {{"%Desc", "EditTotalPercDesc", &EditTotalPercDesc}, {"(R$)Desc", "DBEdit17", &DBEdit17}};
    // The edits start read-only and stay so until DefinirEditavel(true).
    for (const auto &d : descontos) {
        rodape->addWidget(new QLabel(QString::fromUtf8(d.titulo), this), 0, c);
        *d.edit = new QLineEdit(this);
        (*d.edit)->setObjectName(QString::fromLatin1(d.nome));
        (*d.edit)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*d.edit)->setReadOnly(true);
        (*d.edit)->setMaximumWidth(90);
        rodape->addWidget(*d.edit, 1, c++);
    }
    DBEdit17->setToolTip(QStringLiteral("Este valor de desconto será aplicado proporcionalmente nos Itens da Nota Fiscal"));
    // editingFinished comes on Enter and on loss of focus, even when nothing was typed, so the
    // handlers must recognise an unchanged number.
    connect(EditTotalPercDesc, &QLineEdit::editingFinished, this, [this] { EditTotalPercDescExit(); });
    connect(DBEdit17, &QLineEdit::editingFinished, this, [this] { DBEdit17Exit(); });
    for (const auto &f : campos) {
        rodape->addWidget(new QLabel(QString::fromUtf8(f.titulo), this), 0, c);
        *f.rotulo = new QLabel(this);
        (*f.rotulo)->setFrameShape(QFrame::StyledPanel);
        (*f.rotulo)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rodape->addWidget(*f.rotulo, 1, c++);
    }
    LabelVlTotal->setObjectName(QStringLiteral("LabelVlTotal"));
}

// setText does not emit editingFinished, so filling the discount edits here cannot start an
// application of the discount.
TRodapePedido TPainelRodapePedido::Mostrar(int pedido, int empresa)
{
    const TRodapePedido r = CalcularRodapePedido(pedido, empresa);
    LabelVlTabela->setText(dinheiroRodapePV(r.tabela));
    LabelST->setText(dinheiroRodapePV(r.st));
    LabelIPI->setText(dinheiroRodapePV(r.ipi));
    LabelItens->setText(QString::number(r.itens));
    DBEdit17->setText(dinheiroRodapePV(r.desconto));
    LabelSubTotal->setText(dinheiroRodapePV(r.subTotal));
    LabelVlTotal->setText(dinheiroRodapePV(r.total));
    // With a list value of zero there is no base for a percentage, and the edit is left blank.
    EditTotalPercDesc->setText(r.tabela > Decimal() ? dinheiroRodapePV(r.percDesconto) : QString());
    LabelFrete->setText(dinheiroRodapePV(r.frete));
    LabelSeguro->setText(dinheiroRodapePV(r.seguro));
    LabelIndice->setText(FormatarNumero(QStringLiteral("#0.00"), r.indice));
    return r;
}

// Read-only rather than disabled, and the exit handlers use this same state to tell whether a
// discount may be applied.
void TPainelRodapePedido::DefinirEditavel(bool editavel)
{
    EditTotalPercDesc->setReadOnly(!editavel);
    DBEdit17->setReadOnly(!editavel);
}

void TPainelRodapePedido::EditTotalPercDescExit()
{
    // An order number of 0 or below means there is no order to apply a discount to.
    if (EditTotalPercDesc->isReadOnly() || m_pedido().first <= 0) return;
    const Decimal percentual = LerNumeroDigitado(EditTotalPercDesc->text());
    if (percentual == CalcularRodapePedido(m_pedido().first, m_pedido().second).percDesconto) return;
    // The lambda captures percentual by reference. That holds because AplicarDescontoRodape calls
    // it before returning and does not keep it.
    AplicarDescontoRodape(EditTotalPercDesc, [&](const TContextoItemPedido &ctx, const std::function<bool(const QString &)> &confirmar) {
        return AplicarPercentualDescontoPedido(ctx, percentual, confirmar);
    });
}

void TPainelRodapePedido::DBEdit17Exit()
{
    if (DBEdit17->isReadOnly() || m_pedido().first <= 0) return;
    const Decimal valor = LerNumeroDigitado(DBEdit17->text());
    // Compared with the discount amount, where the other edit compares with the percentage.
    // Tabbing through the field therefore changes nothing.
    if (valor == CalcularRodapePedido(m_pedido().first, m_pedido().second).desconto) return;
    AplicarDescontoRodape(DBEdit17, [&](const TContextoItemPedido &ctx, const std::function<bool(const QString &)> &confirmar) {
        return AplicarValorDescontoPedido(ctx, valor, confirmar);
    });
}

// Common path of both discounts. aplicar returns true when the discount was applied and false when
// the user answered No, and it reports a refusal by throwing Excecao.
void TPainelRodapePedido::AplicarDescontoRodape(QLineEdit *edit,
                                                const std::function<bool(const TContextoItemPedido &, const std::function<bool(const QString &)> &)> &aplicar)
{
    try {
        // The context is built inside the try, so an Excecao raised while reading the header is
        // shown like any other refusal.
        if (aplicar(m_contexto(), [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; })) {
            m_aposAplicar();
            return;
        }
        // No to the question: the number found on entering comes back
        m_redesenhar();
        // Focus returns to the edit after the redraw, ready for another number.
        edit->setFocus();
    } catch (const Excecao &e) {
        // The old number is restored before the message opens, so the footer behind it no longer
        // shows the refused one. Exceptions of other types pass through to the caller.
        m_redesenhar();
        edit->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
