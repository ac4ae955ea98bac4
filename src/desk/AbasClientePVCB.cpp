/*
 * Builds three read-only tabs about a representative or a customer and fills them from lookups.
 * Each constructor only lays out empty fields and grids, so a tab shows no data until its Carregar
 * runs, and calling Carregar again for another code overwrites what was there. The purchase
 * history also reloads itself: moving the selection in its upper grid loads that invoice's items
 * into the lower one. Widgets are created with the tab as parent, so Qt deletes them with it.
 */
#include "desk/AbasClientePVCB.h"

#include "desk/PedidoCesta.h"
#include "sales/invoicing/MontagemJanelaPedido.h"
#include "sales/orders/AnaliseCliente.h"
#include "sales/orders/GradeConsultaPedido.h"

#include "framework/data/FormatoCampo.h"
#include "framework/session/Sessao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString dinheiroAbaPVCB(const Decimal &v) { return FormatarNumero(QStringLiteral("#,##0.00"), v); }
// the hidden invoice code of the purchase history
constexpr int kColunaCodigoNotaPVCB = 11;

} // namespace

TAbaDebCredPVCB::TAbaDebCredPVCB(QWidget *pai) : QWidget(pai)
{
    auto *ld = new QHBoxLayout(this);
    EditPrevisto = EdicaoPedido("EditPrevisto", this, 120, true);
    EditAcumulado = EdicaoPedido("EditAcumulado", this, 120, true);
    EditPedido = EdicaoPedido("EditPedido", this, 120, true);
    // Kept out of sight but still filled by Carregar, so its text can be read even though the user
    // never sees it.
    EditPedido->hide();
    ld->addWidget(new QLabel(QStringLiteral("Previsto"), this));
    ld->addWidget(EditPrevisto);
    ld->addWidget(new QLabel(QStringLiteral("Acumulado"), this));
    ld->addWidget(EditAcumulado);
    ld->addWidget(EditPedido);
    ld->addStretch();
}

// Asks for one balance per field, each by its own type code, in the company current at the time of
// the call; changing company or representative needs a new call.
void TAbaDebCredPVCB::Carregar(int rca)
{
    EditPedido->setText(dinheiroAbaPVCB(SaldoDebitoCreditoCesta(EmpresaAtual, rca, QStringLiteral("DCP"))));
    EditPrevisto->setText(dinheiroAbaPVCB(SaldoDebitoCreditoCesta(EmpresaAtual, rca, QStringLiteral("PDC"))));
    EditAcumulado->setText(dinheiroAbaPVCB(SaldoDebitoCreditoCesta(EmpresaAtual, rca, QStringLiteral("FCC"))));
}

TAbaExtratoPVCB::TAbaExtratoPVCB(QWidget *pai) : QWidget(pai)
{
    auto *lx = new QVBoxLayout(this);
    auto *cabExt = new QGridLayout;
    EditExtCliente = EdicaoPedido("EditExtCliente", this, 0, true);
    EditExtPrimCompra = EdicaoPedido("EditExtPrimCompra", this, 100, true);
    EditExtUltCompra = EdicaoPedido("EditExtUltCompra", this, 100, true);
    EditExtMaiorCompra = EdicaoPedido("EditExtMaiorCompra", this, 110, true);
    EditExtMaiorAtraso = EdicaoPedido("EditExtMaiorAtraso", this, 70, true);
    EditExtVencido = EdicaoPedido("EditExtVencido", this, 110, true);
    EditExtBloq = EdicaoPedido("EditExtBloq", this, 0, true);
    {
        // Four label and field pairs per row, each pair taking two grid columns. For i = 5 the row
        // is 5 / 4 = 1, the label goes to column (5 % 4) * 2 = 2 and the field to column 3.
        int i = 0;
        // Only the first entry spells out the pair type; the list takes its element type from it,
        // so a new first entry must spell it too.
        for (const auto &[rotulo, w] : {std::pair<QString, QLineEdit *>{QStringLiteral("Cliente"), EditExtCliente},
                                        {QStringLiteral("Prim.Compra"), EditExtPrimCompra},
                                        {QStringLiteral("Ult.Compra"), EditExtUltCompra},
                                        {QStringLiteral("Maior.Compra"), EditExtMaiorCompra},
                                        {QStringLiteral("Maior.Atraso"), EditExtMaiorAtraso},
                                        {QStringLiteral("Vencido"), EditExtVencido},
                                        {QStringLiteral("Bloq"), EditExtBloq}}) {
            cabExt->addWidget(new QLabel(rotulo, this), i / 4, (i % 4) * 2);
            cabExt->addWidget(w, i / 4, (i % 4) * 2 + 1);
            ++i;
        }
    }
    lx->addLayout(cabExt);
    GradeExtrato = CriarGradeConsulta(this, QStringLiteral("GradeExtrato"));
    lx->addWidget(GradeExtrato, 1);
}

// One lookup supplies all the header fields, and the grid runs its own query by the same customer
// code.
void TAbaExtratoPVCB::Carregar(int cliente)
{
    const FigurasCliente f = FigurasAnaliseCliente(cliente);
    const auto data = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    // A code of 0 or less means no customer was found: this field and the block field stay blank,
    // while the amounts and the delay are still written.
    EditExtCliente->setText(f.codigo > 0 ? QString::number(f.codigo) + QStringLiteral(" - ") + f.nome : QString());
    EditExtPrimCompra->setText(data(f.primeiraCompra));
    EditExtUltCompra->setText(data(f.ultimaCompra));
    EditExtMaiorCompra->setText(dinheiroAbaPVCB(f.maiorCompra));
    EditExtMaiorAtraso->setText(QString::number(f.maiorAtraso));
    EditExtVencido->setText(dinheiroAbaPVCB(f.vencido));
    // Three outcomes: blank without a customer, "S - " and the reason when blocked, "N" otherwise.
    EditExtBloq->setText(f.codigo <= 0 ? QString() : f.bloqueado ? QStringLiteral("S - ") + f.observacaoBloqueio : QStringLiteral("N"));
    CarregarGradeConsulta(GradeExtrato, SQLExtratoAnaliseCliente(false), cliente,
                          {QStringLiteral("D.Venc"), QStringLiteral("D.Lan"), QStringLiteral("Carteira"), QStringLiteral("Sta"), QStringLiteral("COB"),
                           QStringLiteral("Valor"), QStringLiteral("Atraso"), QStringLiteral("Juros"), QStringLiteral("Vl+Juros"), QStringLiteral("Banco"),
                           QStringLiteral("Ag"), QStringLiteral("C.Corr")});
}

TAbaHistoricoPVCB::TAbaHistoricoPVCB(QWidget *pai) : QWidget(pai)
{
    auto *lh = new QVBoxLayout(this);
    GradeNF = CriarGradeConsulta(this, QStringLiteral("GradeNF"));
    GradeNFI = CriarGradeConsulta(this, QStringLiteral("GradeNFI"));
    lh->addWidget(GradeNF, 1);
    lh->addWidget(GradeNFI, 1);
    connect(GradeNF, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // Qt reports row -1 when no cell is current, and a cell may have no item yet; both end as
        // code 0 in the items query.
        const QTableWidgetItem *codigo = linha >= 0 ? GradeNF->item(linha, kColunaCodigoNotaPVCB) : nullptr;
        // The code is read back from the displayed text, so thousands points are removed first:
        // "12.345" becomes 12345. With the point left in, toInt would fail and give 0.
        CarregarGradeConsulta(GradeNFI, SQLItensNotaAnaliseCliente(), codigo ? codigo->text().remove(QLatin1Char('.')).toInt() : 0,
                              {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Un"), QStringLiteral("Qtde"), QStringLiteral("Vl.Unit"),
                               QStringLiteral("Vl.Total")});
    });
}

void TAbaHistoricoPVCB::Carregar(int cliente)
{
    // The invoice code must stay the twelfth column, index 11, because the selection handler reads
    // it there; inserting or moving a column means changing the constant too.
    CarregarGradeConsulta(GradeNF, SQLNotasAnaliseCliente(), cliente,
                          {QStringLiteral("Filial"), QStringLiteral("Cliente"), QStringLiteral("Razão Social"), QStringLiteral("Emissão"),
                           QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Valor"), QStringLiteral("Sta"), QStringLiteral("Opnf.Cód"),
                           QStringLiteral("Operação"), QStringLiteral("Opnf.Tipo"), QStringLiteral("Código")});
    // Hiding the column leaves its items in the grid, so the handler can still read the code.
    GradeNF->setColumnHidden(kColunaCodigoNotaPVCB, true);
    // A customer without invoices leaves no row to select, so the items are cleared here rather
    // than relying on a selection change; otherwise the previous customer's could remain.
    if (GradeNF->rowCount() == 0) GradeNFI->setRowCount(0);
}
