/*
 * Lists the customers of one loading and, for the current customer row, the invoice items of that
 * customer. A code accepted on leaving the field, or picked with the search button, leads to
 * AbrirClientes, which fills the upper grid and then has abrirItens fill the lower one. Both fills
 * read the loading number from EditCarCod at the moment they run, and nothing else remembers which
 * loading is on show.
 */
#include "logistics/maps/FormLCar.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "logistics/maps/ListagemCarregamento.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QTableWidget *GradeListagemCar(QWidget *pai, const QString &nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// Values go to columns by position, so a caller's list must follow the title order its grid was
// created with. The table takes ownership of the new items.
void LinhaListagemCar(QTableWidget *g, const QStringList &valores)
{
    const int linha = g->rowCount();
    g->insertRow(linha);
    for (int c = 0; c < valores.size(); ++c) g->setItem(linha, c, new QTableWidgetItem(valores[c]));
}

} // namespace

TFormLCar::TFormLCar(QWidget *pai) : TFormBase(pai)
{
    FormLCar = this;
    setObjectName(QStringLiteral("FormLCar"));
    setWindowTitle(QStringLiteral("Listagem de Carregamentos"));
    auto *v = new QVBoxLayout(corpo());
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Informe o Carregamento:"), corpo()));
    EditCarCod = new QLineEdit(corpo());
    EditCarCod->setObjectName(QStringLiteral("EditCarCod"));
    EditCarCod->setMaxLength(8);
    bbCar = new QToolButton(corpo());
    bbCar->setObjectName(QStringLiteral("bbCar"));
    bbCar->setText(QStringLiteral("..."));
    bbCar->setToolTip(QStringLiteral("Listagem de Carregamentos"));
    h->addWidget(EditCarCod);
    h->addWidget(bbCar);
    h->addStretch(1);
    v->addLayout(h);
    auto *clientes = new QGroupBox(QStringLiteral("Clientes"), corpo());
    (new QVBoxLayout(clientes))
        ->addWidget(GradeClientes = GradeListagemCar(clientes, QStringLiteral("DBGridCli"), {QStringLiteral("Código"), QStringLiteral("Descrição")}));
    v->addWidget(clientes, 1);
    auto *itens = new QGroupBox(QStringLiteral("Itens"), corpo());
    (new QVBoxLayout(itens))
        ->addWidget(GradeItens = GradeListagemCar(itens, QStringLiteral("DBGridItens"),
                                                  {QStringLiteral("Nota"), QStringLiteral("Série"), QStringLiteral("Pedido"), QStringLiteral("Ref."),
                                                   QStringLiteral("Prod."), QStringLiteral("Descrição"), QStringLiteral("Unid."),
                                                   QStringLiteral("Qtde.")}));
    v->addWidget(itens, 2);
    resize(900, 600);

    InstalarRotinaTecla(EditCarCod, [this](QChar &tecla) {
        AbrirPesquisaComEspaco(EditCarCod, tecla, bbCar);
        FiltrarTeclaNumerica(tecla);
    });
    // editingFinished comes on Enter and on loss of focus, even with unchanged text, so leaving
    // the field can run the lookup again for the same code.
    connect(EditCarCod, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { EditCarCodExit(); }); });
    connect(bbCar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbCarClick(); }); });
    // The signal also comes when only the column changes, so moving sideways within a customer's
    // row reloads the same items.
    connect(GradeClientes, &QTableWidget::currentCellChanged, this, [this](int, int, int anterior, int) {
        Q_UNUSED(anterior);
        ExecutarTratandoExcecao([this] { abrirItens(); });
    });
}

TFormLCar::~TFormLCar()
{
    if (FormLCar == this) FormLCar = nullptr;
}

void TFormLCar::showEvent(QShowEvent *evento)
{
    TFormBase::showEvent(evento);
    // Spontaneous events, such as a restore after minimising, are skipped. The test for " - ["
    // keeps a second showing from adding the user again: the title grows once, to "Listagem de
    // Carregamentos - [USER]".
    if (!evento->spontaneous() && !windowTitle().contains(QStringLiteral(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + QLatin1Char(']'));
}

void TFormLCar::EditCarCodExit()
{
    // An empty field is no error: the grids keep what they had and no lookup runs.
    if (EditCarCod->text().trimmed().isEmpty()) return;
    if (BuscarCodigoDigitado(&DMVenCarregamento().DsCar, EditCarCod, {}, SQLPesquisaListagemCarregamento(1, EmpresaAtual),
                             SQLPesquisaListagemCarregamento(2, EmpresaAtual), bbCar))
        AbrirClientes();
}

void TFormLCar::bbCarClick()
{
    if (PesquisarCodigo(&DMVenCarregamento().DsCar, {EditCarCod}, {}, SQLPesquisaListagemCarregamento(2, EmpresaAtual), false)) AbrirClientes();
}

void TFormLCar::AbrirClientes()
{
    GradeItens->setRowCount(0);
    GradeClientes->setRowCount(0);
    // With the grid's signals blocked, inserting rows and choosing the first one does not reach
    // the currentCellChanged slot, so the items are read once, by the explicit call at the end.
    // The table's model is a separate object and still tells the view about the new rows.
    const QSignalBlocker bloqueio(GradeClientes);
    for (const TClienteListagemCar &c : ClientesListagemCarregamento(EditCarCod->text().toInt(), EmpresaAtual))
        LinhaListagemCar(GradeClientes, {QString::number(c.cliparcod), c.pardes});
    if (GradeClientes->rowCount() > 0) GradeClientes->setCurrentCell(0, 0);
    // Needed with no customers too: the current row is then -1 and the items grid is left empty.
    abrirItens();
}

void TFormLCar::abrirItens()
{
    GradeItens->setUpdatesEnabled(false);
    GradeItens->setRowCount(0);
    const int linha = GradeClientes->currentRow();
    if (linha >= 0) {
        // The customer code is read back from the displayed text, so column 0 must stay a plain
        // number; text such as "1.234" would convert to 0.
        const int cliente = GradeClientes->item(linha, 0)->text().toInt();
        for (const TItemListagemCar &i : ItensListagemCarregamento(EditCarCod->text().toInt(), cliente, EmpresaAtual))
            LinhaListagemCar(GradeItens, {QString::number(i.nfinfnum), i.nfinfserie, QString::number(i.nfippcod), i.proref,
                                          QString::number(i.nfipprocod), i.descricao, i.nfipuveun,
                                          FormatarNumero(QStringLiteral("#,##0.00"), i.nfiqtde)});
    }
    GradeItens->setUpdatesEnabled(true);
}
