/*
 * Lays out a row of filters over two stacked grids and fills them in two stages. The button
 * handler collects the filters and checks them, then loads the invoices into m_notas and draws
 * them; QueryNFAfterScroll turns a row number into that invoice's items in m_itens, which
 * mostrarItens draws. Row r of GridNF stands for m_notas[r], so the list and the grid have to
 * change together. While GridNF is being refilled or emptied its signals are blocked, and the
 * items are then loaded or cleared explicitly.
 */
#include "production/baskets/window/AbaHistoricoCompras.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "production/baskets/VendasAcumuladas.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Starts with no rows but with its columns already in place, since the column count comes from
// titulos. esticada must be a valid index into titulos: that column takes the width the others
// leave.
QTableWidget *GradeHistoricoCompras(QWidget *pai, const char *nome, const QStringList &titulos, int esticada)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(esticada, QHeaderView::Stretch);
    return g;
}

// The row must already exist, so callers set the row count first. setItem hands each item to the
// grid, which deletes the one it replaces, so refilling a row leaks nothing. aDireita holds column
// indexes, not a count.
void LinhaHistoricoCompras(QTableWidget *g, int linha, const QStringList &textos, const QList<int> &aDireita)
{
    for (int c = 0; c < textos.size(); ++c) {
        auto *item = new QTableWidgetItem(textos[c]);
        if (aDireita.contains(c)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(linha, c, item);
    }
}

} // namespace

TAbaHistoricoCompras::TAbaHistoricoCompras(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("TabHistoricoCompras"));
    auto *l = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Empresa"), this), 0, 0);
    EditEmpresa = new QLineEdit(this);
    EditEmpresa->setObjectName(QStringLiteral("EditEmpresaHist"));
    // Nine characters keep a typed code at 999999999 or less, which still fits a 32-bit int.
    EditEmpresa->setMaxLength(9);
    TCompCtrl::Create(EditEmpresa)->SomenteNumeros();
    bbEmpresa = new QToolButton(this);
    bbEmpresa->setObjectName(QStringLiteral("bbEmpresaHist"));
    bbEmpresa->setText(QStringLiteral("..."));
    EditEmpresaDes = new QLineEdit(this);
    EditEmpresaDes->setObjectName(QStringLiteral("EditEmpresaHistDes"));
    EditEmpresaDes->setReadOnly(true);
    // Without focus the Tab key passes over the description, which is filled from the code and not
    // typed.
    EditEmpresaDes->setFocusPolicy(Qt::NoFocus);
    g->addWidget(EditEmpresa, 0, 1);
    g->addWidget(bbEmpresa, 0, 2);
    g->addWidget(EditEmpresaDes, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 1, 0);
    auto *periodo = new QHBoxLayout;
    EditDe = new QDateEdit(this);
    EditDe->setObjectName(QStringLiteral("EditDeHist"));
    EditAte = new QDateEdit(this);
    EditAte->setObjectName(QStringLiteral("EditAteHist"));
    for (QDateEdit *d : {EditDe, EditAte}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        periodo->addWidget(d);
    }
    periodo->addStretch();
    g->addLayout(periodo, 1, 1, 1, 3);
    bbSelHist = new QPushButton(QStringLiteral("&Selecionar"), this);
    bbSelHist->setObjectName(QStringLiteral("bbSelHist"));
    g->addWidget(bbSelHist, 0, 4, 2, 1);
    g->setColumnStretch(3, 1);
    l->addLayout(g);

    auto *divisao = new QSplitter(Qt::Vertical, this);
    GridNF = GradeHistoricoCompras(divisao, "GridNF",
                                   {QStringLiteral("Parceiro"), QStringLiteral("Razão"), QStringLiteral("Dt. Emi."), QStringLiteral("Número"),
                                    QStringLiteral("Série"), QStringLiteral("Valor"), QStringLiteral("Sta."), QStringLiteral("Operação"),
                                    QStringLiteral("Descrição"), QStringLiteral("Tipo")},
                                   1);
    GridNFI = GradeHistoricoCompras(divisao, "GridNFI",
                                    {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                                     QStringLiteral("Vl.Un"), QStringLiteral("Valor")},
                                    1);
    // The order of these two calls puts the invoices above their items.
    divisao->addWidget(GridNF);
    divisao->addWidget(GridNFI);
    l->addWidget(divisao, 1);

    // every company; the server's current month
    ExecutarTratandoExcecao([this] {
        // The date comes from the server, so a wrong workstation clock does not shift the period.
        // On 15/02/2024 the fields become 01/02/2024 and 29/02/2024, because daysInMonth knows
        // leap years. If the server call throws, both fields keep the values they started with.
        const QDate hoje = DataHoraServidor().date();
        EditDe->setDate(QDate(hoje.year(), hoje.month(), 1));
        EditAte->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    });
    VincularLookupCodigo(EditEmpresa, bbEmpresa, SQLDescricaoEmpresaVendas(), SQLListaEmpresaVendas(), {EditEmpresaDes});
    connect(bbSelHist, &QPushButton::clicked, this, [this] { bbSelHistClick(); });
    // The signal also fires when only the column changes. Comparing the rows avoids querying the
    // same invoice's items again on each sideways move.
    connect(GridNF, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
        if (linha != anterior) ExecutarTratandoExcecao([this, linha] { QueryNFAfterScroll(linha); });
    });
}

// Works in two steps: the filters are checked first, with a refusal shown as a warning that leaves
// both grids as they were; only then are the invoices queried and drawn.
void TAbaHistoricoCompras::bbSelHistClick()
{
    TFiltroHistoricoCompras f;
    f.empresa = EditEmpresa->text();
    f.de = EditDe->date();
    f.ate = EditAte->date();
    // clienteProposta is optional, and calling an empty std::function would throw, so an unset one
    // counts as 0, no customer.
    f.cliente = clienteProposta ? clienteProposta() : 0;
    try {
        // The returned statement is dropped; the call is made for the Excecao it throws on a bad
        // filter.
        SQLHistoricoCompras(f);   // the filters checked before anything runs
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    // f is captured by value, so the query runs with the very filters that were just checked.
    ExecutarTratandoExcecao([this, f] {
        // The assignment happens only once the query has returned. If it throws, m_notas and the
        // rows drawn from it still agree.
        m_notas = ConsultarHistoricoCompras(f);
        const QString moeda = QStringLiteral("#,##0.00");
        // Resizing the grid and moving its current cell would emit currentCellChanged and query
        // items in the middle of the refill. Blocking leaves one load, the explicit one at the
        // end.
        GridNF->blockSignals(true);
        GridNF->setRowCount(int(m_notas.size()));
        for (int r = 0; r < m_notas.size(); ++r) {
            const TNotaHistoricoCompras &n = m_notas[r];
            LinhaHistoricoCompras(GridNF, r,
                                  {QString::number(n.fat_par_cod), n.fat_par_des, n.fat_nf_dtemi.toString(QStringLiteral("dd/MM/yyyy")),
                                   QString::number(n.fat_nf_num), n.fat_nf_serie, FormatarNumero(moeda, n.fat_vl), n.fat_nf_sta,
                                   QString::number(n.fat_opnf_cod), n.fat_opnf_des, n.fat_opnf_tipo},
                                  {0, 3, 5, 7});
        }
        if (!m_notas.isEmpty()) GridNF->setCurrentCell(0, 0);
        GridNF->blockSignals(false);
        // Called directly because the blocked signal cannot do it. With no invoices, -1 empties
        // the item grid, so items of an earlier selection do not stay on screen.
        QueryNFAfterScroll(m_notas.isEmpty() ? -1 : 0);
    });
}

// A row outside m_notas, such as the -1 Qt reports when there is no current cell, gives an empty
// list without a query. The items are found by fat_nf_cod, not by the invoice number shown in the
// grid.
void TAbaHistoricoCompras::QueryNFAfterScroll(int linha)
{
    m_itens = linha >= 0 && linha < m_notas.size() ? ItensNotaHistoricoCompras(m_notas[linha].fat_nf_cod) : QList<TItemHistoricoCompras>();
    mostrarItens();
}

// Draws m_itens as it stands and queries nothing. A line without a unit value gets an empty cell
// instead of a zero, so the two can be told apart. The quantity mask has up to four optional
// decimals, while the money mask has two fixed ones.
void TAbaHistoricoCompras::mostrarItens()
{
    const QString moeda = QStringLiteral("#,##0.00");
    GridNFI->setRowCount(int(m_itens.size()));
    for (int r = 0; r < m_itens.size(); ++r) {
        const TItemHistoricoCompras &i = m_itens[r];
        LinhaHistoricoCompras(GridNFI, r,
                              {QString::number(i.procod), i.prodes, i.nfipuveun, FormatarNumero(QStringLiteral("#,##0.####"), i.nfiqtde),
                               i.temValorUnitario ? FormatarNumero(moeda, i.v_un) : QString(), FormatarNumero(moeda, i.nfivt)},
                              {0, 3, 4, 5});
    }
}

// Leaves the filters as they are, so the next selection starts from the same company and period.
// The lists are cleared before the grids, and GridNF is silenced so that removing its rows does
// not call QueryNFAfterScroll. GridNFI needs no blocking, as no handler here listens to it.
void TAbaHistoricoCompras::Fechar()
{
    m_notas.clear();
    m_itens.clear();
    GridNF->blockSignals(true);
    GridNF->setRowCount(0);
    GridNF->blockSignals(false);
    GridNFI->setRowCount(0);
}
