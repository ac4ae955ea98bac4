/*
 * Runs the window that turns a future sale into a delivery, holding the sale's items and lots in
 * m_carga and mirroring them row by row in two grids. m_venda and m_entrega decide the state: both
 * zero is an empty window, a sale alone is a delivery being typed, and a delivery number means a
 * saved one shown for reading. Novo and Buscar pick an invoice and load it, edits in the grids are
 * checked and written back to m_carga, and Gravar hands that data to the service and reloads the
 * result as a saved delivery. While code fills the grids, m_carregando keeps the cell handlers
 * from treating its writes as typing. After m_venda or m_entrega changes, atualizarEstado must run
 * so that buttons and fields match.
 */
#include "desk/FormVendFut.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "desk/FormLNFVF.h"
#include "sales/invoicing/FormCancNF.h"
#include "sales/invoicing/PaginasNotaVenda.h"
#include "sales/invoicing/SaidaComDigitacao.h"
#include "shell/DespachoRotinas.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order of these columns is also the order of the header texts in the constructor and of the
// textos lists in CarregarVenda, so a new column has to go into all three at the same position.
// The last name is the column count: 9 for items, 5 for lots.
enum { ciCodigo, ciRef, ciProduto, ciEmbalagem, ciTotal, ciDisp, ciEntrega, ciValor, ciCFOP, ciColunas };
enum { clCodigo, clLote, clQtde, clDisp, clEntrega, clColunas };

// Makes a display field, read only for good: atualizarEstado never unlocks one. The operation code
// is therefore built by hand in the constructor. A width of 0 leaves the field free to stretch.
QLineEdit *edicaoVF(const char *nome, QWidget *pai, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

// Reads a quantity typed with either a comma or a point, so "2,5" and "2.5" both give 2.5. A cell
// that does not exist or whose text is not a number counts as zero, which callers treat as nothing
// to deliver.
Decimal lerCelulaVF(const QTableWidget *g, int linha, int coluna)
{
    Decimal d;
    const QTableWidgetItem *c = g->item(linha, coluna);
    if (!c || !Decimal::tentarLer(c->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), d)) return Decimal();
    return d;
}

// Takes two grid columns, the label at coluna and the field at coluna + 1, so callers advance by
// two: 0, 2, 4.
void rotulado(QGridLayout *g, int linha, int coluna, const QString &rotulo, QWidget *w)
{
    g->addWidget(new QLabel(rotulo, w->parentWidget()), linha, coluna);
    g->addWidget(w, linha, coluna + 1);
}

} // namespace

TFormVendFut::TFormVendFut(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormVendFut"));
    setWindowTitle(QStringLiteral("Venda Futura"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1150, 680);
    auto *layout = new QVBoxLayout(corpo());
    MontarBarraNotaVenda(corpo(), layout, QString::fromUtf8(TServicoEntregaVendaFutura::Titulo),
                         {&tbNovo, &tbGravar, &tbExcluir, &tbImprimir, &tbBuscar, &tbSair});

    const TPaginasNotaVenda paginas = MontarPaginasNotaVenda(corpo(), layout);
    PageControl1 = paginas.paginas;
    QWidget *paginaNota = paginas.nota;
    QVBoxLayout *lnota = paginas.layoutNota;

    auto *venda = new QGroupBox(QStringLiteral("NF de Venda"), paginaNota);
    auto *gv = new QGridLayout(venda);
    EditVendaNum = edicaoVF("EditVendaNum", venda, 90);
    EditVendaSerie = edicaoVF("EditVendaSerie", venda, 50);
    EditVendaCli = edicaoVF("EditVendaCli", venda, 80);
    EditVendaCliDes = edicaoVF("EditVendaCliDes", venda);
    EditVendaVl = edicaoVF("EditVendaVl", venda, 110);
    EditVendaTipo = edicaoVF("EditVendaTipo", venda, 50);
    EditVendaSta = edicaoVF("EditVendaSta", venda, 50);
    rotulado(gv, 0, 0, QStringLiteral("Número"), EditVendaNum);
    rotulado(gv, 0, 2, QStringLiteral("Série"), EditVendaSerie);
    rotulado(gv, 0, 4, QStringLiteral("Cliente"), EditVendaCli);
    // Column 6 because the customer code and its label already take 4 and 5; the name goes without
    // a label of its own.
    gv->addWidget(EditVendaCliDes, 0, 6);
    rotulado(gv, 1, 0, QStringLiteral("Valor"), EditVendaVl);
    rotulado(gv, 1, 2, QStringLiteral("Tipo Operação"), EditVendaTipo);
    rotulado(gv, 1, 4, QStringLiteral("Status Operação"), EditVendaSta);
    lnota->addWidget(venda);

    auto *dev = new QGroupBox(QStringLiteral("NF de Devolução"), paginaNota);
    auto *gd = new QGridLayout(dev);
    EditDevCli = edicaoVF("EditDevCli", dev, 80);
    EditDevNum = edicaoVF("EditDevNum", dev, 90);
    EditDevSerie = edicaoVF("EditDevSerie", dev, 50);
    EditDevSta = edicaoVF("EditDevSta", dev, 50);
    EditDevData = edicaoVF("EditDevData", dev, 150);
    DBEditOPNFCod = new QLineEdit(dev);
    DBEditOPNFCod->setObjectName(QStringLiteral("DBEditOPNFCod"));
    DBEditOPNFCod->setMaximumWidth(80);
    // The upper limit fits in an int, so the toInt calls on this field cannot overflow. An empty
    // field reads as 0, meaning no operation.
    DBEditOPNFCod->setValidator(new QIntValidator(0, 999999999, DBEditOPNFCod));
    EditOPNFDes = new QLabel(dev);
    EditOPNFDes->setObjectName(QStringLiteral("EditOPNFDes"));
    bbOpnf = new QToolButton(dev);
    bbOpnf->setObjectName(QStringLiteral("bbOpnf"));
    bbOpnf->setText(QStringLiteral("..."));
    // Clicking the button leaves the focus where it is, so the click does not end the editing of
    // the code and set off sairOperacao before the list opens.
    bbOpnf->setFocusPolicy(Qt::NoFocus);
    rotulado(gd, 0, 0, QStringLiteral("Cliente"), EditDevCli);
    rotulado(gd, 0, 2, QStringLiteral("Número"), EditDevNum);
    rotulado(gd, 0, 4, QStringLiteral("Série"), EditDevSerie);
    rotulado(gd, 0, 6, QStringLiteral("Status"), EditDevSta);
    rotulado(gd, 1, 0, QStringLiteral("Data Lançamento"), EditDevData);
    auto *operacao = new QHBoxLayout;
    operacao->addWidget(DBEditOPNFCod);
    operacao->addWidget(bbOpnf);
    operacao->addWidget(EditOPNFDes, 1);
    gd->addWidget(new QLabel(QStringLiteral("Operação da Nota Fiscal"), dev), 1, 2);
    // Spans columns 3 to 7, to line up with the last field of the row above.
    gd->addLayout(operacao, 1, 3, 1, 5);
    lnota->addWidget(dev);
    auto *observacao = new QGroupBox(QStringLiteral("Observação"), paginaNota);
    auto *go = new QVBoxLayout(observacao);
    Mobs = new QPlainTextEdit(observacao);
    Mobs->setObjectName(QStringLiteral("Mobs"));
    go->addWidget(Mobs);
    lnota->addWidget(observacao, 1);

    const TGradesNotaVenda grades = MontarGradesNotaVenda(
        paginas.layoutItens, paginas.itens, "DBGridNFIDev",
        {QStringLiteral("Código"), QStringLiteral("Ref"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Qt.Total"),
         QStringLiteral("Qt.Disp.p/Entrega"), QStringLiteral("Qt.Entrega"), QStringLiteral("Vl.Entrega"), QStringLiteral("CFOP")},
        "DBGridLotes",
        {QStringLiteral("Cód.Lote"), QStringLiteral("Lote"), QStringLiteral("Qtde"), QStringLiteral("Qt.Disp.p/Entrega"), QStringLiteral("Qt.Entrega")});
    DBGridNFIDev = grades.itens;
    DBGridLotes = grades.lotes;
    GroupLotes = grades.grupoLotes;
    PainelTotal = new QLabel(QStringLiteral("Total: 0,00"), corpo());
    PainelTotal->setObjectName(QStringLiteral("PainelTotal"));
    layout->addWidget(PainelTotal);

    // only a delivery being entered
    ExigirOperacaoNotaVenda(this, PageControl1, DBEditOPNFCod, [this] { return Inserindo(); });
    // The grids and fields must exist before the connections below, and the closing call to
    // atualizarEstado touches nearly all of them.
    LigarBarraNotaVenda(this);
    // a delivery is only ever recorded new; "Excluir" sends it to cancellation
    protegerAcao(tbGravar, TDireito::Incluir);
    // cellChanged fires for changes made by code as well as by the user, hence the m_carregando
    // test in both handlers.
    connect(DBGridNFIDev, &QTableWidget::cellChanged, this, [this](int l, int c) { celulaItemAlterada(l, c); });
    connect(DBGridLotes, &QTableWidget::cellChanged, this, [this](int l, int c) { celulaLoteAlterada(l, c); });
    // The signal carries four numbers, and the lambda takes just the first, the new row. It is -1
    // when no cell is current.
    connect(DBGridNFIDev, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarLotesDoItem(linha); });
    connect(DBEditOPNFCod, &QLineEdit::editingFinished, this, &TFormVendFut::sairOperacao);
    connect(bbOpnf, &QToolButton::clicked, this, &TFormVendFut::ListarOperacoes);
    GroupLotes->setVisible(false);
    atualizarEstado();
}

// Sets every button and field from Inserindo and m_entrega alone, so it can be called at any time
// and as often as needed. While typing, only save is open among save, print, cancel, new and find;
// with a saved delivery it is the reverse; in an empty window just new and find remain.
void TFormVendFut::atualizarEstado()
{
    const bool entrando = Inserindo();
    tbNovo->setEnabled(!entrando);
    tbBuscar->setEnabled(!entrando);
    tbGravar->setEnabled(entrando);
    tbImprimir->setEnabled(!entrando && m_entrega > 0);
    tbExcluir->setEnabled(!entrando && m_entrega > 0);
    DBEditOPNFCod->setReadOnly(!entrando);
    bbOpnf->setEnabled(entrando);
    Mobs->setReadOnly(!entrando);
    // Without edit triggers the user cannot open a cell, but code can still write to it, which
    // CarregarEntrega relies on to show the delivered quantities.
    const auto gatilhos = entrando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
    DBGridNFIDev->setEditTriggers(gatilhos);
    DBGridLotes->setEditTriggers(gatilhos);
    // Single cells are selected while typing and whole rows while reading.
    DBGridNFIDev->setSelectionBehavior(entrando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGridLotes->setSelectionBehavior(entrando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

// Empties the fields, the grids and m_carga, but leaves m_venda, m_entrega and the total label
// alone. Callers set the numbers and then call atualizarTotal and atualizarEstado themselves.
void TFormVendFut::limpar()
{
    for (QLineEdit *e : {EditVendaNum, EditVendaSerie, EditVendaCli, EditVendaCliDes, EditVendaVl, EditVendaTipo, EditVendaSta, EditDevCli,
                         EditDevNum, EditDevSerie, EditDevSta, EditDevData, DBEditOPNFCod})
        e->clear();
    EditOPNFDes->clear();
    Mobs->clear();
    // A plain flag, not a counter: it is false again on leaving, even if a caller had raised it.
    // Raise it only after calling limpar or CarregarVenda.
    m_carregando = true;
    DBGridNFIDev->setRowCount(0);
    DBGridLotes->setRowCount(0);
    m_carregando = false;
    // The data goes together with the rows, since a grid row number is used directly as an index
    // into m_carga.
    m_carga = {};
    GroupLotes->setVisible(false);
}

// Shows the sale's header, asks the service for its items and lots, and fills the grids from them.
// CarregarEntrega uses it too, as the base it then overwrites with the figures of a saved
// delivery.
void TFormVendFut::CarregarVenda(int notaVenda, bool total)
{
    limpar();
    m_venda = notaVenda;
    // With a sale set and no delivery, Inserindo becomes true, so atualizarEstado at the end opens
    // the window for typing.
    m_entrega = 0;
    // Left joins keep the invoice in the result even if its customer or operation is not found.
    // The document kind is trimmed and put in capitals in the query, so the comparison with CF
    // below does not depend on how it was stored.
    auto v = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, pardes, nfvl, opnftopnfcod, opnfsta, nfempparcod, "
                                          "upper(trim(coalesce(opnfesp, ''))) as especie from nf left join par on parcod = nfparcod "
                                          "left join opnf on opnfcod = nfopnfcod where nfcod = :0"),
                           notaVenda);
    EditVendaNum->setText(v->texto(QStringLiteral("nfnum")));
    EditVendaSerie->setText(v->texto(QStringLiteral("nfserie")).trimmed());
    EditVendaCli->setText(v->texto(QStringLiteral("nfparcod")));
    EditVendaCliDes->setText(v->texto(QStringLiteral("pardes")));
    EditVendaVl->setText(v->decimal(QStringLiteral("nfvl")).paraTextoBR(2));
    EditVendaTipo->setText(v->texto(QStringLiteral("opnftopnfcod")).trimmed());
    EditVendaSta->setText(v->texto(QStringLiteral("opnfsta")).trimmed());
    // a fiscal coupon's delivery is the company's own
    EditDevCli->setText(v->texto(QStringLiteral("especie")) == QLatin1String("CF") ? v->texto(QStringLiteral("nfempparcod"))
                                                                                     : v->texto(QStringLiteral("nfparcod")));
    // If the first load fails, the user sees the message and the sale is loaded again without
    // prefilled quantities. That second call stands outside the try, so an error from it goes on
    // to the caller.
    try {
        m_carga = TServicoEntregaVendaFutura::Carregar(notaVenda, total, 0);
    } catch (const Excecao &e) {
        // a CFOP missing for "Total": the rows come empty, the message tells what to fix
        MostrarMensagem(e.mensagem(), tmInformacao);
        m_carga = TServicoEntregaVendaFutura::Carregar(notaVenda, false, 0);
    }
    Mobs->setPlainText(m_carga.observacao);
    m_carregando = true;
    // Rows are added in the order of m_carga.itens, so row l is always item l. The handlers depend
    // on this, and sorting or removing rows would make them change the wrong item.
    for (const auto &i : m_carga.itens) {
        const int l = DBGridNFIDev->rowCount();
        DBGridNFIDev->insertRow(l);
        // One text per column, in the order of the enum. A price of 10.50 and a quantity of 3 give
        // 31,50 in the value column; with no quantity the delivery cell stays blank and the value
        // is 0,00.
        const QStringList textos = {QString::number(i.produto), i.referencia, i.descricao, i.embalagemDes, i.vendida.paraTexto(),
                                    i.restante.paraTexto(), i.qtde > Decimal() ? i.qtde.paraTexto() : QString(),
                                    (i.precoUnitario * i.qtde).paraTextoBR(2), i.cfop > 0 ? QString::number(i.cfop) : QString()};
        // The last argument is true for the delivery column alone, the one column whose edits
        // celulaItemAlterada handles.
        for (int c = 0; c < ciColunas; ++c) DBGridNFIDev->setItem(l, c, CelulaNotaVenda(textos.at(c), c == ciEntrega));
    }
    for (const auto &lt : m_carga.lotes) {
        const int l = DBGridLotes->rowCount();
        DBGridLotes->insertRow(l);
        const QStringList textos = {QString::number(lt.lote), lt.loteDes, lt.vendida.paraTexto(), lt.restante.paraTexto(),
                                    lt.qtde > Decimal() ? lt.qtde.paraTexto() : QString()};
        for (int c = 0; c < clColunas; ++c) DBGridLotes->setItem(l, c, CelulaNotaVenda(textos.at(c), c == clEntrega));
    }
    m_carregando = false;
    atualizarTotal();
    // Starts on the quantity of the first item. The lots are then set explicitly, since a sale
    // without items has no row to select and needs -1.
    if (DBGridNFIDev->rowCount() > 0) DBGridNFIDev->setCurrentCell(0, ciEntrega);
    MostrarLotesDoItem(DBGridNFIDev->rowCount() > 0 ? 0 : -1);
    PageControl1->setCurrentIndex(0);
    atualizarEstado();
}

// Loads the sale behind the delivery first, then replaces quantities, values and CFOPs with those
// stored for this invoice. A number not found leaves the window as it was.
void TFormVendFut::CarregarEntrega(int nfcod)
{
    auto n = AbrirConsulta(QStringLiteral("select nfvendfutnfcod, nfopnfcod, nfparcod, nfnum, nfserie, nfsta, nfcadhorario, nfobs from nf "
                                          "where nfcod = :0"),
                           nfcod);
    if (n->vazia()) return;
    const int venda = n->inteiro(QStringLiteral("nfvendfutnfcod"));
    CarregarVenda(venda, false);
    // Has to come after CarregarVenda, which sets m_entrega to 0. From here on Inserindo is false,
    // and atualizarEstado at the end locks the fields that CarregarVenda had opened.
    m_entrega = nfcod;
    m_carregando = true;
    EditDevCli->setText(n->texto(QStringLiteral("nfparcod")));
    EditDevNum->setText(n->texto(QStringLiteral("nfnum")));
    EditDevSerie->setText(n->texto(QStringLiteral("nfserie")).trimmed());
    EditDevSta->setText(n->texto(QStringLiteral("nfsta")).trimmed());
    EditDevData->setText(n->dataHora(QStringLiteral("nfcadhorario")).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    DBEditOPNFCod->setText(n->texto(QStringLiteral("nfopnfcod")));
    EditOPNFDes->setText(ValorTexto(SelecionarValor(SqlOperacaoEntregaVendaFutura(), n->inteiro(QStringLiteral("nfopnfcod")))));
    // Replaces the note text that CarregarVenda took from the sale's load.
    Mobs->setPlainText(n->texto(QStringLiteral("nfobs")));
    // the quantities, values and CFOPs of this delivery in the item rows
    auto i = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, nfiqtde, nfivl, nficfopcod from nfi where nfinfcod = :0"), nfcod);
    // Each item is blanked first, so one that is not part of this delivery shows no quantity, 0,00
    // and no CFOP instead of what the sale's load put there.
    for (int l = 0; l < int(m_carga.itens.size()); ++l) {
        m_carga.itens[size_t(l)].qtde = Decimal();
        DBGridNFIDev->item(l, ciEntrega)->setText(QString());
        DBGridNFIDev->item(l, ciValor)->setText(Decimal().paraTextoBR(2));
        DBGridNFIDev->item(l, ciCFOP)->setText(QString());
        // The result is rewound for each item because the search for the previous one left it at
        // the end. Product and packaging must both match, as the same product can be sold in more
        // than one packaging.
        for (i->primeiro(); !i->eof(); i->proximo()) {
            if (m_carga.itens[size_t(l)].produto != i->inteiro(QStringLiteral("nfiprocod")) ||
                m_carga.itens[size_t(l)].embalagem != i->inteiro(QStringLiteral("nfiuvecod")))
                continue;
            m_carga.itens[size_t(l)].qtde = i->decimal(QStringLiteral("nfiqtde"));
            DBGridNFIDev->item(l, ciEntrega)->setText(i->decimal(QStringLiteral("nfiqtde")).paraTexto());
            DBGridNFIDev->item(l, ciValor)->setText(i->decimal(QStringLiteral("nfivl")).paraTextoBR(2));
            DBGridNFIDev->item(l, ciCFOP)->setText(i->texto(QStringLiteral("nficfopcod")));
        }
    }
    auto lt = AbrirConsulta(QStringLiteral("select nfiloteprocod, nfilotelotecod, nfiloteqtde from nfilote where nfilotenfcod = :0"), nfcod);
    // Lots are matched the same way, by product and lot number together.
    for (int l = 0; l < int(m_carga.lotes.size()); ++l) {
        DBGridLotes->item(l, clEntrega)->setText(QString());
        for (lt->primeiro(); !lt->eof(); lt->proximo())
            if (m_carga.lotes[size_t(l)].produto == lt->inteiro(QStringLiteral("nfiloteprocod")) &&
                m_carga.lotes[size_t(l)].lote == lt->inteiro(QStringLiteral("nfilotelotecod")))
                DBGridLotes->item(l, clEntrega)->setText(lt->decimal(QStringLiteral("nfiloteqtde")).paraTexto());
    }
    m_carregando = false;
    // The total comes from the quantities just put into m_carga, so it has to wait until the loop
    // above is done.
    atualizarTotal();
    atualizarEstado();
}

// Checks a typed delivery quantity and brings the item, its value, its CFOP and the total into
// line. With 10 remaining, 10 is accepted and 12 refused; a refusal, whether for the quantity or
// for the CFOP, sets the item back to zero. Other columns are ignored, as are writes made while
// loading.
void TFormVendFut::celulaItemAlterada(int linha, int coluna)
{
    if (m_carregando || coluna != ciEntrega || linha < 0 || linha >= int(m_carga.itens.size())) return;
    TItemEntregaVendaFutura &item = m_carga.itens[size_t(linha)];
    const Decimal qtde = lerCelulaVF(DBGridNFIDev, linha, ciEntrega);
    QString msg;
    TipoMensagem tipo = tmAdvertencia;
    // Stays 0 when the quantity is zero, so clearing a quantity also clears the item's CFOP.
    int cfop = 0;
    if (qtde > item.restante) {
        msg = QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida.");
    } else if (qtde > Decimal()) {
        try {
            // Depends on the operation typed at this moment; sairOperacao repeats the lookup when
            // the operation changes.
            cfop = TServicoEntregaVendaFutura::CfopEntrega(m_venda, DBEditOPNFCod->text().trimmed().toInt(), item.cfopVenda);
        } catch (const Excecao &e) {
            msg = e.mensagem();
            tipo = tmInformacao;
        }
    }
    item.qtde = msg.isEmpty() ? qtde : Decimal();
    item.cfop = msg.isEmpty() ? cfop : 0;
    // The writes below raise cellChanged again, and without the flag blanking the quantity would
    // call this handler from inside itself.
    m_carregando = true;
    if (!msg.isEmpty()) DBGridNFIDev->item(linha, ciEntrega)->setText(QString());
    DBGridNFIDev->item(linha, ciValor)->setText((item.precoUnitario * item.qtde).paraTextoBR(2));
    DBGridNFIDev->item(linha, ciCFOP)->setText(item.cfop > 0 ? QString::number(item.cfop) : QString());
    m_carregando = false;
    atualizarTotal();
    // The message comes last, when item, row and total already agree, so nothing stale is on
    // screen behind it.
    if (!msg.isEmpty()) {
        DBGridNFIDev->setCurrentCell(linha, ciEntrega);
        MostrarMensagem(msg, tipo);
    }
}

// Accepts up to the lot's remaining quantity: with 5 left, 5 is kept and 6 is blanked with a
// warning. The total is not touched, since it is worked out from the items.
void TFormVendFut::celulaLoteAlterada(int linha, int coluna)
{
    if (m_carregando || coluna != clEntrega || linha < 0 || linha >= int(m_carga.lotes.size())) return;
    TLoteEntregaVendaFutura &lote = m_carga.lotes[size_t(linha)];
    const Decimal qtde = lerCelulaVF(DBGridLotes, linha, clEntrega);
    if (qtde <= lote.restante) {
        lote.qtde = qtde;
        return;
    }
    lote.qtde = Decimal();
    m_carregando = true;
    DBGridLotes->item(linha, clEntrega)->setText(QString());
    m_carregando = false;
    DBGridLotes->setCurrentCell(linha, clEntrega);
    MostrarMensagem(QStringLiteral("Não se pode devolver mais do que a quantidade restante."), tmAdvertencia);
}

// Sums m_carga and not the cell texts, so an item's quantity must be stored before the call. Two
// units at 10.00 and three at 5.50 show as 36,50.
void TFormVendFut::atualizarTotal()
{
    Decimal total;
    for (const auto &i : m_carga.itens) total += i.precoUnitario * i.qtde;
    PainelTotal->setText(QStringLiteral("Total: ") + total.paraTextoBR(2));
}

// The shared helper sets up the lot rows for the item, and its result decides whether the group is
// visible at all.
void TFormVendFut::MostrarLotesDoItem(int linha)
{
    GroupLotes->setVisible(MostrarLotesDoItemNotaVenda(DBGridLotes, m_carga.itens, m_carga.lotes, linha));
}

// Starts a delivery from a sale chosen in the list. Cancelling the list changes nothing in the
// window.
void TFormVendFut::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    TFormLNFVF lista(this);
    lista.Modo = QLatin1Char('N');
    lista.EmissaoPropria = true;
    lista.Juncao = JuncaoNFeListaNF();
    if (lista.exec() != QDialog::Accepted) return;
    // The list is a local object, so the invoice number is read from its query before it goes out
    // of scope. A Devolucao of 0 asks for the remaining quantities to be filled in.
    CarregarVenda(lista.QueryNF().campo(QStringLiteral("nfcod")).inteiro(), lista.Devolucao() == 0);
}

void TFormVendFut::Buscar()
{
    TFormLNFVF lista(this);
    lista.Modo = QLatin1Char('L');
    lista.EmissaoPropria = true;
    if (lista.exec() != QDialog::Accepted) return;
    CarregarEntrega(lista.QueryNF().campo(QStringLiteral("nfcod")).inteiro());
}

// Collects the operation, note, items and lots, and has the service save them. It needs a delivery
// being typed, so a second call after a successful save returns false and does not record it
// twice.
bool TFormVendFut::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!Inserindo()) return false;
    PageControl1->setCurrentIndex(0);
    TDadosEntregaVendaFutura d;
    d.notaVenda = m_venda;
    // An empty operation goes to the service as 0.
    d.operacao = DBEditOPNFCod->text().trimmed().toInt();
    d.observacao = Mobs->toPlainText();
    d.itens = m_carga.itens;
    d.lotes = m_carga.lotes;
    return GravarNotaVenda([&] {
        TServicoEntregaVendaFutura s;
        // The service returns the number of the new invoice, and loading it ends the typing state.
        // If saving throws, the load is never reached and what was typed stays in the window.
        CarregarEntrega(s.Gravar(d));
    });
}

void TFormVendFut::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_entrega <= 0) return;
    // The status is read from the database again, not taken from the screen, as the invoice may
    // have been cancelled since it was loaded. It is trimmed because the column may be padded with
    // blanks.
    if (ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0 "), m_entrega)).trimmed() == QLatin1String("EX")) {
        MostrarMensagem(QStringLiteral("Esta nota fical já está cancelada"), tmInformacao);
        return;
    }
    // a delivery gives no return credit: nothing to check before its cancellation
    if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta nota fiscal?"), tmConfirmacao) != mrYes) return;
    // Kept apart so that the invoice opened for cancellation is the one just confirmed, whatever
    // happens to this window's state in between.
    const int nfcod = m_entrega;
    // the cancellation window (brought to the front when open) with this delivery in it
    if (auto *c = AbrirFormulario<TFormCancNF>()) c->CarregarNota(nfcod);
}

// Works only for a saved delivery, whose number is the report's one parameter. A report error
// becomes a warning and the window stays usable.
void TFormVendFut::Imprimir()
{
    if (m_entrega <= 0) return;
    try {
        TRelatorioVisualizador r(QStringLiteral("zb_mapa_sep_nf"));
        r.AdicionarParametro(QStringLiteral("P_NFCOD"), QString::number(m_entrega));
        r.Visualizar(frVisualizar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormVendFut::ListarOperacoes()
{
    if (!Inserindo()) return;
    // Text set by code does not raise editingFinished, so the handler is called by hand to bring
    // in the description and the CFOPs.
    if (PesquisarCodigoSemFonte({DBEditOPNFCod}, {}, SqlListaOperacoesEntregaVendaFutura(), false)) sairOperacao();
}

// Looks up the description of the typed operation, then gives the items the CFOPs that go with it.
// An unknown code is cleared with a warning, and the lookups below then run with operation 0.
void TFormVendFut::sairOperacao()
{
    if (!Inserindo()) return;
    const QString codigo = DBEditOPNFCod->text().trimmed();
    const QString descricao = codigo.isEmpty() ? QString() : ValorTexto(SelecionarValor(SqlOperacaoEntregaVendaFutura(), codigo.toInt()));
    if (!codigo.isEmpty() && descricao.isEmpty()) {
        DBEditOPNFCod->clear();
        MostrarMensagem(QStringLiteral("Registro não encontrado."), tmAdvertencia);
    }
    EditOPNFDes->setText(descricao);
    // the CFOPs of the quantities already typed follow the operation
    m_carregando = true;
    for (int l = 0; l < int(m_carga.itens.size()); ++l) {
        auto &i = m_carga.itens[size_t(l)];
        // Items without a quantity are skipped; celulaItemAlterada finds their CFOP once one is
        // typed.
        if (i.qtde <= Decimal()) continue;
        try {
            i.cfop = TServicoEntregaVendaFutura::CfopEntrega(m_venda, DBEditOPNFCod->text().trimmed().toInt(), i.cfopVenda);
        } catch (const Excecao &) {
            // A failed lookup leaves the CFOP blank but keeps the quantity, and no message is
            // shown. In celulaItemAlterada the same failure removes the quantity and is reported.
            i.cfop = 0;
        }
        DBGridNFIDev->item(l, ciCFOP)->setText(i.cfop > 0 ? QString::number(i.cfop) : QString());
    }
    m_carregando = false;
}

// When Esc has been dealt with as giving up the delivery, the base class does not see the key.
void TFormVendFut::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (EscDesisteDaEdicao(tecla, Inserindo(), [this] {
            // Inserindo turns false here, as limpar leaves the number alone. The total is worked
            // out after limpar, from an m_carga that is already empty, and goes back to 0,00.
            m_venda = 0;
            limpar();
            atualizarTotal();
            atualizarEstado();
        }))
        return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// If leaving is not confirmed, caNone keeps the window open and the base class is not called.
// Gravar is passed along so that the delivery can be saved from the question itself, and its
// result tells whether that worked.
void TFormVendFut::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!ConfirmarSaidaComDigitacao(Inserindo(), [this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
