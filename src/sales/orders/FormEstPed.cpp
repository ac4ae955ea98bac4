/*
 * Finds an order, shows its main data and sends it back to quotation after a confirmation.
 * AbrirPedido fills or empties the form and sets m_pedido and m_empresa, the pair that
 * tbEstornarClick later passes to RetornarPedidoOrcamento. That function does the work and refuses
 * by exception, which is shown as a warning with the order still on the screen.
 */
#include "sales/orders/FormEstPed.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/orders/RetornoOrcamento.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The buttons are created by the bar and then fetched by object name, so the names in the list and
// in the BotaoBarra calls must match.
TFormEstPed::TFormEstPed(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEstPed"));
    setWindowTitle(QStringLiteral("ESTORNO DE PEDIDOS"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoBuscar, {"tbEstornar", "&Estornar", "Volta o pedido para orçamento"}, BotaoAjuda, BotaoSair}));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbEstornar = BotaoBarra(this, QStringLiteral("tbEstornar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("ESTORNO DE PEDIDOS"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    auto *f = new QFormLayout;
    EditPedido = new QLineEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    EditPedido->setReadOnly(true);
    LabelCliente = new QLabel(this);
    LabelStatus = new QLabel(this);
    LabelValor = new QLabel(this);
    f->addRow(QStringLiteral("Pedido"), EditPedido);
    f->addRow(QStringLiteral("Cliente"), LabelCliente);
    f->addRow(QStringLiteral("Status"), LabelStatus);
    f->addRow(QStringLiteral("Valor"), LabelValor);
    v->addLayout(f);
    v->addStretch(1);
    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbEstornar, &QToolButton::clicked, this, [this] { tbEstornarClick(); });
    // the return to quotation alters the order
    protegerAcao(tbEstornar, TDireito::Alterar);
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    resize(520, 240);
    // Starts empty, with the return button disabled.
    AbrirPedido(0);
}

// Code 0 is the way to empty the form: the constructor and a finished return both use it. A code
// that finds no row has the same effect.
void TFormEstPed::AbrirPedido(int pedido)
{
    // Forgotten before the query, so if it throws, no earlier order stays selected for a return.
    m_pedido = 0;
    m_empresa = 0;
    // The left join still finds an order whose customer has no par row; its name is then empty.
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod, coalesce(pardes, '') as pardes, pvsta, pvvt from pv left join par on parcod = pvcliparcod "
                                          "where pvcod = :0"),
                           pedido);
    EditPedido->clear();
    LabelCliente->clear();
    LabelStatus->clear();
    LabelValor->clear();
    if (!q->vazia()) {
        m_pedido = pedido;
        m_empresa = q->inteiro(QStringLiteral("pvempparcod"));
        // Pads with zeros to six digits, so 123 shows as 000123; a longer number is shown whole.
        EditPedido->setText(QStringLiteral("%1").arg(pedido, 6, 10, QLatin1Char('0')));
        LabelCliente->setText(q->texto(QStringLiteral("pardes")));
        LabelStatus->setText(q->texto(QStringLiteral("pvsta")));
        LabelValor->setText(FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvt"))));
    }
    tbEstornar->setEnabled(m_pedido > 0);
}

void TFormEstPed::tbBuscarClick()
{
    // A holder for the chosen code, never put on the screen; a cancelled search leaves the current
    // order as it is.
    QLineEdit codigo;
    if (PesquisarCodigoSemFonte({&codigo}, {}, SQLPesquisaRetornoOrcamento(), false, true, true,
                                {EhUsuarioZorvane(), ParceiroUsuarioLogado}))
        AbrirPedido(codigo.text().toInt());
}

// Tests the right and m_pedido itself, since it is public and can be called without the button,
// which is disabled when no order is open.
bool TFormEstPed::tbEstornarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (MostrarMensagem(QStringLiteral("Tem Certeza que deseja Estornar esse Pedido ?"), tmConfirmacao) != mrYes || m_pedido <= 0) return false;
    try {
        // Receives the same two session values as the search.
        RetornarPedidoOrcamento(m_empresa, m_pedido, ParceiroUsuarioLogado, EhUsuarioZorvane());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    MostrarMensagem(QStringLiteral("Pedido Estornado com sucesso."), tmInformacao);
    // Empties the form, so the same order cannot be returned again by a second click.
    AbrirPedido(0);
    return true;
}
