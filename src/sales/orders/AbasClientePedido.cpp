/*
 * Builds and fills three panels of the order window. The first shows a rep's balance before and
 * after a discount, the second lists a customer's titles, and the third pairs a grid of invoices
 * with a grid of the selected invoice's items. The first two are given their rep or customer on
 * each call, while the history panel asks a callback whenever it loads. None of them loads data on
 * construction, so the owner or the user has to trigger it.
 */
#include "sales/orders/AbasClientePedido.h"

#include "sales/orders/AnaliseCliente.h"
#include "sales/orders/GradeConsultaPedido.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/input/CompCtrl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString dinheiroAbaPV(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }
} // namespace

TPainelDebCredPV::TPainelDebCredPV(QWidget *pai) : QWidget(pai)
{
    auto *ld = new QGridLayout(this);
    LabelDCPedido = new QLabel(this);
    LabelDCAcumulado = new QLabel(this);
    LabelDCPrevisto = new QLabel(this);
    ld->addWidget(new QLabel(QStringLiteral("Pedido"), this), 0, 0);
    ld->addWidget(LabelDCPedido, 0, 1);
    ld->addWidget(new QLabel(QStringLiteral("Acumulado"), this), 1, 0);
    ld->addWidget(LabelDCAcumulado, 1, 1);
    ld->addWidget(new QLabel(QStringLiteral("Previsto"), this), 2, 0);
    ld->addWidget(LabelDCPrevisto, 2, 1);
    auto *flex = new QGroupBox(QStringLiteral("Flexível"), this);
    auto *lf = new QGridLayout(flex);
    LabelFlexSaldo = new QLabel(flex);
    LabelFlexDisponivel = new QLabel(flex);
    lf->addWidget(new QLabel(QStringLiteral("Saldo"), flex), 0, 0);
    lf->addWidget(LabelFlexSaldo, 0, 1);
    lf->addWidget(new QLabel(QStringLiteral("Disponível"), flex), 1, 0);
    lf->addWidget(LabelFlexDisponivel, 1, 1);
    // The box spans the three rows of labels in the third column. The stretch on the empty row and
    // column after it takes up the spare space, so the labels stay together at the top left.
    ld->addWidget(flex, 0, 2, 3, 1);
    ld->setRowStretch(3, 1);
    ld->setColumnStretch(3, 1);
}

// One balance feeds both groups, so Acumulado equals Saldo and Previsto equals Disponível: a
// balance of 500.00 with a discount of 120.00 shows 380.00 in the last two. The result is not held
// at zero, so a discount above the balance shows as negative. Without a rep the query is skipped.
void TPainelDebCredPV::Mostrar(int rca, const Decimal &desconto)
{
    Decimal saldo;
    if (rca > 0)
        saldo = ValorDecimal(SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(null, :0, null, null, null) where dc_rca_cod = :1"),
                                             {rca, rca}));
    LabelDCPedido->setText(dinheiroAbaPV(desconto));
    LabelDCAcumulado->setText(dinheiroAbaPV(saldo));
    LabelDCPrevisto->setText(dinheiroAbaPV(saldo - desconto));
    LabelFlexSaldo->setText(dinheiroAbaPV(saldo));
    LabelFlexDisponivel->setText(dinheiroAbaPV(saldo - desconto));
}

TPainelExtratoClientePV::TPainelExtratoClientePV(QWidget *pai) : QWidget(pai)
{
    auto *le = new QVBoxLayout(this);
    le->addWidget(new QLabel(QStringLiteral("Títulos Abertos"), this));
    DBGridRota = CriarGradeConsulta(this, QStringLiteral("DBGridRota"));
    le->addWidget(DBGridRota, 1);
    auto *leg = new QLabel(QStringLiteral("Docs em atraso (em vermelho)"), this);
    leg->setStyleSheet(QStringLiteral("color: red"));
    le->addWidget(leg);
}

void TPainelExtratoClientePV::Carregar(int cliente)
{
    // Emptying the grid comes before the customer check, so that switching to an order without a
    // customer doesn't leave the previous customer's titles on screen.
    DBGridRota->clear();
    DBGridRota->setRowCount(0);
    if (cliente <= 0) return;
    // the customer's open titles with the columns of the customer analysis; overdue in red
    constexpr int kColunaAtraso = 6;
    // kColunaAtraso is the zero-based position of "Atraso" in this list. Moving a column here or
    // in the query means changing the constant too, or the colouring would test another value.
    CarregarGradeConsulta(DBGridRota, SQLExtratoAnaliseCliente(), cliente,
                          {QStringLiteral("D.Venc"), QStringLiteral("D.Lan"), QStringLiteral("Carteira"), QStringLiteral("Sta"), QStringLiteral("COB"),
                           QStringLiteral("Valor"), QStringLiteral("Atraso"), QStringLiteral("Juros"), QStringLiteral("Vl+Juros"), QStringLiteral("Banco"),
                           QStringLiteral("Ag"), QStringLiteral("C.Corr")});
    for (int linha = 0; linha < DBGridRota->rowCount(); ++linha) {
        const QTableWidgetItem *atraso = DBGridRota->item(linha, kColunaAtraso);
        // The cell holds formatted text, so the dots are removed before converting: "1.234"
        // becomes 1234. Empty or non-numeric text converts to 0 and, like zero or negative days,
        // leaves the row in its normal colour.
        if (!atraso || atraso->text().remove(QLatin1Char('.')).toInt() <= 0) continue;
        for (int c = 0; c < DBGridRota->columnCount(); ++c)
            if (QTableWidgetItem *item = DBGridRota->item(linha, c)) item->setForeground(Qt::red);
    }
}

// The callback is kept and called on each load, so the history follows a change of customer in the
// order. Whatever it captures has to stay valid as long as this panel can load.
TPainelHistoricoClientePV::TPainelHistoricoClientePV(std::function<int()> cliente, QWidget *pai) : QWidget(pai), m_cliente(std::move(cliente))
{
    auto *lh = new QVBoxLayout(this);
    // the filters of the history: invoice, order, customer's order, product
    auto *filtros = new QHBoxLayout;
    // Makes one labelled filter box and adds it to the row, so the call order sets the order on
    // screen. Enter in any of the boxes does the same as the button.
    const auto filtro = [this, filtros](const QString &rotulo, const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(110);
        filtros->addWidget(new QLabel(rotulo, this));
        filtros->addWidget(e);
        connect(e, &QLineEdit::returnPressed, this, [this] { Carregar(); });
        return e;
    };
    EditHCNFnum = filtro(QStringLiteral("NF"), "EditHCNFnum");
    EditHCPVCod = filtro(QStringLiteral("Pedido"), "EditHCPVCod");
    EditHCPedCli = filtro(QStringLiteral("Ped.Cliente"), "EditHCPedCli");
    EditHCProCod = filtro(QStringLiteral("Produto"), "EditHCProCod");
    // Carregar reads these three as integers. The customer's order number is left out because it
    // is passed on as text.
    for (QLineEdit *e : {EditHCNFnum, EditHCPVCod, EditHCProCod}) TCompCtrl::Create(e)->SomenteNumeros();
    bbSelecionarHistorico = new QPushButton(QStringLiteral("&Selecionar"), this);
    bbSelecionarHistorico->setObjectName(QStringLiteral("bbSelecionarHistorico"));
    connect(bbSelecionarHistorico, &QPushButton::clicked, this, [this] { Carregar(); });
    filtros->addWidget(bbSelecionarHistorico);
    filtros->addStretch();
    lh->addLayout(filtros);
    GradeHistorico = CriarGradeConsulta(this, QStringLiteral("DBGridNF"));
    lh->addWidget(GradeHistorico, 1);
    // the items of the invoice the history is on
    GradeHistoricoItens = CriarGradeConsulta(this, QStringLiteral("DBGridNFI"));
    lh->addWidget(GradeHistoricoItens, 1);
    // The signal also fires with row -1 when no cell is current, and the cell may not exist yet;
    // both cases give invoice 0. The invoice code is read from the first column, so the history
    // query has to keep it there.
    connect(GradeHistorico, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const int nota = linha >= 0 && GradeHistorico->item(linha, 0) ? GradeHistorico->item(linha, 0)->text().toInt() : 0;
        // A table price of 10.00 sold at 9.00 for 5 units shows a discount of 5.00 and 10%. With a
        // table price of zero, nullif makes the percentage null instead of dividing by zero.
        CarregarGradeConsulta(GradeHistoricoItens,
                              QStringLiteral("select nfiprocod, prodes, coalesce(nfiuvedes, nfiuveun), nfiqtde, nfivltab, nfivlunit, "
                                             "round((nfivltab - nfivlunit) * nfiqtde, 2), round((nfivltab - nfivlunit) * 100 / nullif(nfivltab, 0), 2) "
                                             "from nfi left join pro on procod = nfiprocod where nfinfcod = :0 order by nfiprocod"),
                              nota,
                              {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Qtde"),
                               QStringLiteral("Vl.Tabela"), QStringLiteral("Valor"), QStringLiteral("Vl.Desconto"), QStringLiteral("% Desc.")});
    });
}

// An empty numeric box converts to 0. The customer is asked for at this point, and the values go
// bound beside the SQL text.
void TPainelHistoricoClientePV::Carregar()
{
    FiltroHistoricoCliente f;
    f.nota = EditHCNFnum->text().trimmed().toInt();
    f.pedido = EditHCPVCod->text().trimmed().toInt();
    f.pedidoCliente = EditHCPedCli->text();
    f.produto = EditHCProCod->text().trimmed().toInt();
    const TFiltroSQL c = ConsultaHistoricoCliente(m_cliente(), f);
    CarregarGradeConsulta(GradeHistorico, c.sql, c.valores,
                          {QStringLiteral("Código"), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Valor"), QStringLiteral("Status"),
                           QStringLiteral("Operação"), QStringLiteral("Vendedor"), QStringLiteral("Emissão"), QStringLiteral("Cobrança"),
                           QStringLiteral("Plano")});
    // With no invoice found there is no row to select, so the items of the previously selected
    // invoice are removed here.
    if (GradeHistorico->rowCount() == 0) GradeHistoricoItens->setRowCount(0);
}
