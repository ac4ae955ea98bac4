/*
 * Shows a customer's purchase and debt figures, the financial statement and the invoices with
 * their items. CarregarCliente fills the header and two of the grids for one customer, and the
 * items grid follows the current row of the invoice grid through CarregarItensNota. The invoice's
 * code travels in a hidden column of that grid.
 */
#include "sales/orders/FormExt.h"

#include "framework/data/FormatoCampo.h"
#include "sales/orders/AnaliseCliente.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Position of "Código" among the titles given to GradeNotas, counting from 0: "Empresa" is 0 and
// "Código", the twelfth, is 11. It must move with any change to those columns.
constexpr int kColunaCodigoNota = 11;
}

TFormExt::TFormExt(int cliente, int empresa, QWidget *pai) : QDialog(pai)
{
    Q_UNUSED(empresa)
    setObjectName(QStringLiteral("FormExt"));
    setWindowTitle(QStringLiteral("Análise do Cliente"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("ANÁLISE DO CLIENTE [v22.06.03.01]"), this));
    auto *cabecalho = new QGridLayout;
    // Each pair takes two grid columns: pair 1 puts its title in column 2 and its value in column
    // 3. The value label is returned so that the caller can keep it.
    const auto rotulo = [this, cabecalho](const QString &texto, int linha, int coluna) {
        cabecalho->addWidget(new QLabel(texto, this), linha, coluna * 2);
        auto *valor = new QLabel(this);
        cabecalho->addWidget(valor, linha, coluna * 2 + 1);
        return valor;
    };
    LabelCliente = rotulo(QStringLiteral("Cliente"), 0, 0);
    LabelPrimeiraCompra = rotulo(QStringLiteral("Prim.Compra"), 0, 1);
    LabelUltimaCompra = rotulo(QStringLiteral("Ult.Compra"), 0, 2);
    LabelMaiorCompra = rotulo(QStringLiteral("Maior.Compra"), 1, 0);
    LabelMaiorAtraso = rotulo(QStringLiteral("Maior.Atraso"), 1, 1);
    LabelVencido = rotulo(QStringLiteral("Vencido"), 1, 2);
    LabelBloqueio = rotulo(QStringLiteral("Bloq"), 2, 0);
    layout->addLayout(cabecalho);
    Paginas = new QTabWidget(this);
    Grade = CriarGradeConsulta(this, QStringLiteral("Grade"));
    Paginas->addTab(Grade, QStringLiteral("Extrato Financeiro"));
    auto *historico = new QWidget(this);
    auto *lh = new QVBoxLayout(historico);
    lh->addWidget(new QLabel(QStringLiteral("Notas Fiscais"), historico));
    GradeNotas = CriarGradeConsulta(historico, QStringLiteral("GradeNotas"));
    lh->addWidget(GradeNotas, 2);
    GradeItensNota = CriarGradeConsulta(historico, QStringLiteral("GradeItensNota"));
    lh->addWidget(GradeItensNota, 1);
    Paginas->addTab(historico, QStringLiteral("Histórico de Compras"));
    layout->addWidget(Paginas, 1);
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    connect(sair, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(sair);
    // Connected before the first load, so the selection made by CarregarCliente already reaches
    // the items grid.
    connect(GradeNotas, &QTableWidget::currentCellChanged, this, [this] { CarregarItensNota(); });
    resize(900, 520);
    // Without a customer code the dialog opens with empty values, and CarregarCliente can fill it
    // later.
    if (cliente > 0) CarregarCliente(cliente);
}

// Replaces the whole content, so it can be called again for another customer.
void TFormExt::CarregarCliente(int cliente)
{
    const FigurasCliente f = FigurasAnaliseCliente(cliente);
    // A date that was never set shows as empty text.
    const auto data = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    // Without a customer found, the label is emptied instead of showing a code 0.
    LabelCliente->setText(f.codigo > 0 ? QString::number(f.codigo) + QStringLiteral(" - ") + f.nome : QString());
    LabelPrimeiraCompra->setText(data(f.primeiraCompra));
    LabelUltimaCompra->setText(data(f.ultimaCompra));
    LabelMaiorCompra->setText(FormatarNumero(QStringLiteral("#,##0.00"), f.maiorCompra));
    LabelMaiorAtraso->setText(QString::number(f.maiorAtraso));
    LabelVencido->setText(FormatarNumero(QStringLiteral("#,##0.00"), f.vencido));
    // The reason for the block is shown only for a blocked customer, after "S - "; otherwise just
    // "N".
    LabelBloqueio->setText(f.bloqueado ? QStringLiteral("S - ") + f.observacaoBloqueio : QStringLiteral("N"));
    CarregarGradeConsulta(Grade, SQLExtratoAnaliseCliente(), cliente,
                          {QStringLiteral("D.Venc"), QStringLiteral("D.Lan"), QStringLiteral("Carteira"), QStringLiteral("Sta"), QStringLiteral("COB"),
                           QStringLiteral("Valor"), QStringLiteral("Atraso"), QStringLiteral("Juros"), QStringLiteral("Vl+Juros"), QStringLiteral("Banco"),
                           QStringLiteral("Ag"), QStringLiteral("C.Corr")});
    CarregarGradeConsulta(GradeNotas, SQLNotasAnaliseCliente(), cliente,
                          {QStringLiteral("Empresa"), QStringLiteral("Cliente"), QStringLiteral("Razão Social"), QStringLiteral("D.Emissão"),
                           QStringLiteral("NF"), QStringLiteral("Série"), QStringLiteral("Valor"), QStringLiteral("Sta"), QStringLiteral("Opnf.Cód"),
                           QStringLiteral("Opnf.Descrição"), QStringLiteral("Opnf.Tipo"), QStringLiteral("Código")});
    // Hidden from the user but still read by CarregarItensNota, so the column must stay in the
    // query.
    GradeNotas->setColumnHidden(kColunaCodigoNota, true);
    if (GradeNotas->rowCount() > 0) GradeNotas->setCurrentCell(0, 0);
    // Called directly as well, because with no invoices no row is selected and no signal would
    // come to replace the items of the customer shown before.
    CarregarItensNota();
}

// Runs on each change of the current cell and at the end of a load, reading the code from the grid
// and not from a member.
void TFormExt::CarregarItensNota()
{
    const int linha = GradeNotas->currentRow();
    // No current row gives -1 and no item, and the query then runs with code 0.
    const QTableWidgetItem *codigo = linha >= 0 ? GradeNotas->item(linha, kColunaCodigoNota) : nullptr;
    // The cell holds display text, so thousands dots are removed before the conversion: "12.345"
    // becomes 12345, while toInt() on the dotted text would give 0.
    CarregarGradeConsulta(GradeItensNota, SQLItensNotaAnaliseCliente(), codigo ? codigo->text().remove(QLatin1Char('.')).toInt() : 0,
                          {QStringLiteral("Produto.Cód"), QStringLiteral("Produto.Descrição"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                           QStringLiteral("Vl.Un"), QStringLiteral("Valor")});
}
