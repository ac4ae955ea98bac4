/*
 * Shows one order and lets its volumes and weights be changed in two steps: first unlock, then
 * save. A search or a typed code leads to AbrirPedido, which checks the order, fills m_pedido and
 * the widgets, and returns to viewing. From there m_pedido.pvcod and m_editando decide together
 * which buttons and boxes respond, through atualizarBotoes, so code that changes either must call
 * it afterwards. Saving writes a changed copy of m_pedido and then opens the order again, so the
 * screen shows what was stored.
 */
#include "logistics/loadings/FormManVolumePedido.h"

#include "framework/search/PesquisarCodigo.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Turns Brazilian number text into a Decimal by dropping the thousands dots first and then making
// the comma a point: "1.234,50" becomes "1234,50" and then "1234.50". In the opposite order the
// new decimal point would be removed as well, giving "123450". Text that cannot be read gives a
// default Decimal instead of an error.
Decimal decimalVolumes(const QLineEdit *e)
{
    Decimal d;
    QString t = e->text().trimmed();
    t.remove(u'.').replace(u',', u'.');
    return Decimal::tentarLer(t, d) ? d : Decimal();
}
} // namespace

TFormManVolumePedido::TFormManVolumePedido(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormManVolumePedido"));
    setWindowTitle(QStringLiteral("MANUTENÇÃO DE VOLUMES DE PEDIDOS[v17.05.16.01]"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAlterar, {"tbgravar", "&Gravar", "Grava as alterações"}, BotaoBuscar, BotaoSair}));
    auto *f = new QFormLayout;
    EditPedido = new QLineEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    LabelCliente = new QLabel(this);
    LabelEmissao = new QLabel(this);
    LabelValor = new QLabel(this);
    // One validator serves the three boxes and is owned by the window. It filters typing only, so
    // a minus sign or a dot cannot be typed, while text placed by setText is not checked against
    // it.
    const auto *numeros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), this);
    const auto campo = [&](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setValidator(numeros);
        return e;
    };
    EditVolumes = campo("EditVolumes");
    EditPesoLiq = campo("EditPesoLiq");
    EditPesoBruto = campo("EditPesoBruto");
    f->addRow(QStringLiteral("Pedido"), EditPedido);
    f->addRow(QStringLiteral("Cliente"), LabelCliente);
    f->addRow(QStringLiteral("Dt. Emissão"), LabelEmissao);
    f->addRow(QStringLiteral("Valor"), LabelValor);
    f->addRow(QStringLiteral("Qtde de Volumes"), EditVolumes);
    f->addRow(QStringLiteral("Peso Líq"), EditPesoLiq);
    f->addRow(QStringLiteral("Peso Bruto"), EditPesoBruto);
    v->addLayout(f);
    GradeItens = new QTableWidget(0, 6, this);
    GradeItens->setObjectName(QStringLiteral("GradeItens"));
    GradeItens->setHorizontalHeaderLabels({QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Qtde"),
                                           QStringLiteral("Valor"), QStringLiteral("Vl Total")});
    GradeItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(GradeItens, 1);
    resize(760, 560);
    LigarBotoesBarra(this, {{"tbAlterar", &TFormManVolumePedido::tbAlterarClick}, {"tbBuscar", &TFormManVolumePedido::tbBuscarClick}});
    connect(BotaoBarra(this, QStringLiteral("tbgravar")), &QToolButton::clicked, this, [this] { tbgravarClick(); });
    // the order's volumes and weights are only altered here
    protegerAcao(BotaoBarra(this, QStringLiteral("tbgravar")), TDireito::Alterar);
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(EditPedido, &QLineEdit::returnPressed, this, [this] { AbrirDigitado(); });
    atualizarBotoes();
}

// The window has three states. With no order open only search and exit work; with an order open,
// alter works too; while editing, only save is enabled and the three boxes accept typing. Search
// and exit stay off during editing so that typed values are not left behind by a stray click.
void TFormManVolumePedido::atualizarBotoes()
{
    BotaoBarra(this, QStringLiteral("tbAlterar"))->setEnabled(m_pedido.pvcod > 0 && !m_editando);
    BotaoBarra(this, QStringLiteral("tbgravar"))->setEnabled(m_editando);
    BotaoBarra(this, QStringLiteral("tbBuscar"))->setEnabled(!m_editando);
    BotaoBarra(this, QStringLiteral("tbSair"))->setEnabled(!m_editando);
    for (QLineEdit *e : {EditVolumes, EditPesoLiq, EditPesoBruto}) e->setReadOnly(!m_editando);
}

void TFormManVolumePedido::tbBuscarClick()
{
    // the company's orders of a sale operation, not invoiced nor excluded (200 rows at most)
    QLineEdit escolhido;
    // The typed search text fills :0 and EmpresaAtual fills :1. The box that receives the chosen
    // code is a local never shown on screen. Because of the &&, AbrirPedido runs only after a
    // choice, so leaving the dialog without one gives no message.
    if (PesquisarCodigoSemFonte({&escolhido}, {},
                                QStringLiteral("select pvcod, pvempparcod, pvcliparcod, pardes as razao, cast(pvcadhorario as date) as dt, pvvltotal"
                                               " from pv join par on parcod = pvcliparcod"
                                               " join opnf on opnfcod = pvopnfcod and opnfnat = 'S'"
                                               " where cast(pvcod as varchar(254)) like :0 and pvempparcod = :1 and pvsta not in ('FT', 'EX')"
                                               " order by pvcod"),
                                false, true, true, {EmpresaAtual}) &&
        !AbrirPedido(escolhido.text().toInt()))
        MostrarMensagem(QStringLiteral("Pedido não encontrado."), tmInformacao);
}

void TFormManVolumePedido::AbrirDigitado()
{
    // Empty or non-numeric text converts to 0, which the next test turns away without querying the
    // database.
    const int pvcod = EditPedido->text().trimmed().toInt();
    if (pvcod <= 0 || !AbrirPedido(pvcod)) MostrarMensagem(QStringLiteral("Pedido não encontrado."), tmInformacao);
}

// Repeats the conditions of the search because a code can also be typed or passed in by a caller.
// The existence test comes first and the || stops there, so volumes are read only for an order
// that passed it. Returns false, with no message of its own, when either step fails.
bool TFormManVolumePedido::AbrirPedido(int pvcod)
{
    // orders of the company with a sale operation, not invoiced nor excluded
    if (!ExisteRegistro(QStringLiteral("select 1 from pv join opnf on opnfcod = pvopnfcod and opnfnat = 'S' where pvcod = :0 and pvempparcod = :1"
                                       " and pvsta not in ('FT', 'EX')"),
                        {pvcod, EmpresaAtual}) ||
        !LerVolumesPedido(pvcod, EmpresaAtual, m_pedido)) {
        // Drops the previous order, so that a later alter or save cannot act on one that is no
        // longer the order asked for.
        m_pedido = {};
        atualizarBotoes();
        return false;
    }
    m_editando = false;
    EditPedido->setText(QString::number(pvcod));
    LabelCliente->setText(QString::number(m_pedido.pvcliparcod) + QStringLiteral(" - ") + m_pedido.cliente);
    LabelEmissao->setText(m_pedido.emissao.toString(QStringLiteral("dd/MM/yyyy")));
    LabelValor->setText(FormatarNumero(QStringLiteral("#,##0.00"), m_pedido.pvvltotal));
    EditVolumes->setText(QString::number(m_pedido.pvvol));
    EditPesoLiq->setText(m_pedido.pesoLiquido.paraTextoBR(4, false));
    EditPesoBruto->setText(m_pedido.pesoBruto.paraTextoBR(4, false));
    // The left join keeps items with no matching packaging row and shows that cell blank; an item
    // with no product row is left out by the inner join. The total is computed per row: 3 units at
    // 12.50 give 37.50.
    const auto q = AbrirConsulta(QStringLiteral("select procod, coalesce(prodes, '') as prodes, coalesce(uvedes, '') as uvedes, pviqtde, pvivlven,"
                                                " pviqtde * pvivlven as total from pvi join pro on procod = pviprocod"
                                                " left join uve on uveprocod = pviprocod and uvecod = pviuvecod"
                                                " where pvipvcod = :0 and pvipvempparcod = :1 order by prodes"),
                                 QVariantList{pvcod, EmpresaAtual});
    // Rows must exist before the loop, since QTableWidget does not place an item in a row outside
    // its range.
    GradeItens->setRowCount(q->quantidadeLinhas());
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const QStringList t{q->texto(QStringLiteral("procod")), q->texto(QStringLiteral("prodes")), q->texto(QStringLiteral("uvedes")),
                            q->decimal(QStringLiteral("pviqtde")).paraTextoBR(2), FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvivlven"))),
                            FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("total")))};
        for (int c = 0; c < t.size(); ++c) GradeItens->setItem(q->linha(), c, new QTableWidgetItem(t.at(c)));
    }
    atualizarBotoes();
    return true;
}

void TFormManVolumePedido::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_pedido.pvcod <= 0) return;
    m_editando = true;
    atualizarBotoes();
}

void TFormManVolumePedido::tbgravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_editando) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja salvar? "), tmConfirmacao) != mrYes) return;
    // Changes go into a copy, so if the write fails m_pedido still holds the values that were
    // read. The window then stays in editing with the typed text intact, ready for another try.
    TVolumesPedido v = m_pedido;
    v.pvvol = EditVolumes->text().trimmed().toInt();
    v.pesoLiquido = decimalVolumes(EditPesoLiq);
    v.pesoBruto = decimalVolumes(EditPesoBruto);
    try {
        GravarVolumesPedido(v);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
        return;
    }
    // Cleared here as well as in AbrirPedido, whose failure path returns before reaching its own
    // reset. If the order was invoiced in the meantime and no longer opens, the window still
    // leaves editing.
    m_editando = false;
    AbrirPedido(v.pvcod);
}
