/*
 * Drives the entry, display and cancelling of a customer return made against one sale invoice. Two
 * codes hold the state: a sale without a return means a return is being typed, and a return code
 * means a saved one is shown and the inputs are locked. Loading a sale fills the item and batch
 * grids with what is left to return, and the cell handlers keep the typed quantities within those
 * limits. Saving hands the typed data to the service and then reloads the form from the recorded
 * return; cancelling reloads it too, so the screen follows the database. The grids run parallel to
 * the item, batch and price lists by row index, so rows must not be sorted or removed on one side
 * alone.
 */
#include "sales/invoicing/FormDevNF.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/FormLNF.h"
#include "sales/invoicing/PaginasNotaVenda.h"
#include "sales/invoicing/PreChecagensNF.h"
#include "sales/invoicing/SaidaComDigitacao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// item columns
enum { ciCodigo, ciRef, ciProduto, ciEmbalagem, ciTotal, ciDisp, ciDevolver, ciAvariada, ciReprocesso, ciValor, ciCFOP, ciCST, ciColunasItens };
// batch columns
enum { clCodigo, clLote, clQtde, clDisp, clDevolver, clAvariada, clColunasLotes };

// A width of 0 leaves the field free to stretch with its layout; only a positive width sets a
// maximum.
QLineEdit *edicaoDevNF(const char *nome, QWidget *pai, bool somenteLeitura, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

// Reads a quantity as typed by the user. A cell that does not exist yet, is blank or cannot be
// parsed counts as zero, so the callers can compare and multiply without testing first.
Decimal lerCelulaDevNF(const QTableWidget *g, int linha, int coluna)
{
    Decimal d;
    const QTableWidgetItem *c = g->item(linha, coluna);
    if (!c || !Decimal::tentarLer(c->text().trimmed(), d)) return Decimal();
    return d;
}

} // namespace

TFormDevNF::TFormDevNF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormDevNF"));
    setWindowTitle(QStringLiteral("Devolução sem documento do Cliente"));
    // Closing destroys the form, so nothing may keep using it after an accepted close. FormClose
    // can still stop the close by answering caNone.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1200, 690);
    auto *layout = new QVBoxLayout(corpo());
    // The bar receives the addresses of the button members and fills them, so it has to be built
    // before protegerAcao and atualizarEstado use tbGravar and the others.
    MontarBarraNotaVenda(corpo(), layout, QString::fromUtf8(TServicoDevolucaoCliente::Titulo),
                         {&tbNovo, &tbGravar, &tbExcluir, &tbImprimir, &tbBuscar, &tbSair});
    // "Nota Fiscal": the sale, the return's header and observation; "Itens da Nota": the items
    // and their batches
    const TPaginasNotaVenda paginas = MontarPaginasNotaVenda(corpo(), layout);
    PageControl1 = paginas.paginas;
    QVBoxLayout *lnota = paginas.layoutNota;

    auto *venda = new QGroupBox(QStringLiteral("NF de Venda"), corpo());
    auto *gv = new QHBoxLayout(venda);
    EditVendaNum = edicaoDevNF("EditVendaNum", venda, true, 90);
    EditVendaSerie = edicaoDevNF("EditVendaSerie", venda, true, 50);
    EditVendaCli = edicaoDevNF("EditVendaCli", venda, true);
    EditVendaVl = edicaoDevNF("EditVendaVl", venda, true, 100);
    gv->addWidget(new QLabel(QStringLiteral("Número"), venda));
    gv->addWidget(EditVendaNum);
    gv->addWidget(new QLabel(QStringLiteral("Série"), venda));
    gv->addWidget(EditVendaSerie);
    gv->addWidget(new QLabel(QStringLiteral("Cliente"), venda));
    gv->addWidget(EditVendaCli, 1);
    gv->addWidget(new QLabel(QStringLiteral("Valor"), venda));
    gv->addWidget(EditVendaVl);
    lnota->addWidget(venda);

    auto *dev = new QGroupBox(QStringLiteral("NF de Devolução"), corpo());
    auto *gd = new QGridLayout(dev);
    DBEditOPNFCod = edicaoDevNF("DBEditOPNFCod", dev, false, 80);
    LabelOpDes = new QLabel(dev);
    DBEditTDVNFCod = edicaoDevNF("DBEditTDVNFCod", dev, false, 80);
    LabelTDVNFDes = new QLabel(dev);
    LabelPenalidade = new QLabel(dev);
    LabelPenalidade->setObjectName(QStringLiteral("LabelPenalidade"));
    EditChave = edicaoDevNF("EditChave", dev, false);
    // The access key of an NF-e has 44 digits, so longer input is cut while typing.
    EditChave->setMaxLength(44);
    EditNum = edicaoDevNF("EditNum", dev, false, 90);
    EditSerie = edicaoDevNF("EditSerie", dev, false, 50);
    EditStatus = edicaoDevNF("EditStatus", dev, true, 50);
    bbOpnf = new QToolButton(dev);
    bbOpnf->setObjectName(QStringLiteral("bbOpnf"));
    bbTDVNF = new QToolButton(dev);
    bbTDVNF->setObjectName(QStringLiteral("bbTDVNF"));
    for (QToolButton *b : {bbOpnf, bbTDVNF}) {
        b->setText(QStringLiteral("..."));
        // Without focus of its own, a list button does not take the focus from the code field when
        // clicked. Otherwise the field would fire editingFinished first, and a half-typed
        // operation code would be looked up and refused before the list opened.
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto *operacao = new QHBoxLayout;
    operacao->addWidget(DBEditOPNFCod);
    operacao->addWidget(bbOpnf);
    auto *motivo = new QHBoxLayout;
    motivo->addWidget(DBEditTDVNFCod);
    motivo->addWidget(bbTDVNF);
    gd->addWidget(new QLabel(QStringLiteral("Operação da Nota Fiscal"), dev), 0, 0);
    gd->addLayout(operacao, 0, 1);
    gd->addWidget(LabelOpDes, 0, 2);
    gd->addWidget(new QLabel(QStringLiteral("Motivo da Devolução"), dev), 0, 3);
    gd->addLayout(motivo, 0, 4);
    gd->addWidget(LabelTDVNFDes, 0, 5);
    gd->addWidget(new QLabel(QStringLiteral("Penalidade"), dev), 0, 6);
    gd->addWidget(LabelPenalidade, 0, 7);
    gd->addWidget(new QLabel(QStringLiteral("Chave"), dev), 1, 0);
    gd->addWidget(EditChave, 1, 1, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Número"), dev), 1, 3);
    gd->addWidget(EditNum, 1, 4);
    gd->addWidget(EditSerie, 1, 5);
    gd->addWidget(new QLabel(QStringLiteral("Status"), dev), 1, 6);
    gd->addWidget(EditStatus, 1, 7);
    lnota->addWidget(dev);
    auto *observacao = new QGroupBox(QStringLiteral("Observação"), corpo());
    auto *go = new QHBoxLayout(observacao);
    Mobs = new QPlainTextEdit(observacao);
    Mobs->setObjectName(QStringLiteral("Mobs"));
    Mobs->setReadOnly(true);
    Mobs2 = new QPlainTextEdit(observacao);
    Mobs2->setObjectName(QStringLiteral("Mobs2"));
    for (QPlainTextEdit *m : {Mobs, Mobs2}) m->setMaximumHeight(50);
    go->addWidget(Mobs);
    go->addWidget(Mobs2);
    lnota->addWidget(observacao);
    lnota->addStretch();

    // The titles stand in the order of the ci and cl enums, because cells are written and read
    // through those indexes. A new column has to be added at the same position in the enum, in
    // these titles and in the text lists of CarregarVenda.
    const TGradesNotaVenda grades = MontarGradesNotaVenda(
        paginas.layoutItens, corpo(), "GridItens",
        {QStringLiteral("Código"), QStringLiteral("Ref"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Qt.Total"),
         QStringLiteral("Qt.Disp.p/Devol"), QStringLiteral("Qt.Devolver"), QStringLiteral("Qt.Avariada"), QStringLiteral("Qt.Reprocesso"),
         QStringLiteral("Vl.Devolver"), QStringLiteral("CFOP"), QStringLiteral("CST")},
        "GridLotes",
        {QStringLiteral("Cód.Lote"), QStringLiteral("Lote"), QStringLiteral("Qtde"), QStringLiteral("Qt.Disp.p/Devol"), QStringLiteral("Qt.Devolver"),
         QStringLiteral("Qt.Avariada")});
    GridItens = grades.itens;
    GridLotes = grades.lotes;
    GroupLotes = grades.grupoLotes;
    LabelTotal = new QLabel(corpo());
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    layout->addWidget(LabelTotal);

    // the items need the return operation first
    ExigirOperacaoNotaVenda(this, PageControl1, DBEditOPNFCod);
    LigarBarraNotaVenda(this);
    // a return is only ever recorded new; "Excluir" cancels it
    protegerAcao(tbGravar, TDireito::Incluir);
    // cellChanged also fires when the code itself writes a cell, not only when the user types. The
    // handler therefore ignores changes while m_carregando is set, and every block that fills
    // cells has to set that flag.
    connect(GridItens, &QTableWidget::cellChanged, this, [this](int l, int c) { celulaItemAlterada(l, c); });
    connect(GridLotes, &QTableWidget::cellChanged, this, [this](int l, int c) { celulaLoteAlterada(l, c); });
    // the batches shown are those of the item under the cursor
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this](int linha) { MostrarLotesDoItem(linha); });
    connect(DBEditOPNFCod, &QLineEdit::editingFinished, this, &TFormDevNF::sairOperacao);
    connect(DBEditTDVNFCod, &QLineEdit::editingFinished, this, &TFormDevNF::sairMotivo);
    // The lambda drops the bool of ValidarNF; here the check acts through its message and by
    // giving the focus back to the series.
    connect(EditSerie, &QLineEdit::editingFinished, this, [this] { ValidarNF(); });
    connect(bbOpnf, &QToolButton::clicked, this, &TFormDevNF::ListarOperacoes);
    connect(bbTDVNF, &QToolButton::clicked, this, &TFormDevNF::ListarMotivos);
    // Runs last because it touches the buttons, fields and grids created above.
    atualizarEstado();
}

// Derives what is enabled from m_venda, m_devolucao, the status and the operation. It has to run
// after any of these changes: both loaders and sairOperacao end with it.
void TFormDevNF::atualizarEstado()
{
    // With sale 500 and return 0 the form is in entry: saving is on, printing and cancelling are
    // off. Once return 730 is loaded for that sale it is the reverse, except that a return with
    // status "EX" cannot be cancelled again.
    const bool entrando = m_venda > 0 && m_devolucao == 0;
    tbGravar->setEnabled(entrando);
    tbImprimir->setEnabled(m_devolucao > 0);
    tbExcluir->setEnabled(m_devolucao > 0 && EditStatus->text() != QLatin1String("EX"));
    for (QLineEdit *e : {DBEditOPNFCod, DBEditTDVNFCod}) e->setReadOnly(!entrando);
    for (QToolButton *b : {bbOpnf, bbTDVNF}) b->setEnabled(entrando);
    // the key, number and series of the customer's own invoice: typed only for an operation
    // issued by the other party
    for (QLineEdit *e : {EditChave, EditNum, EditSerie}) e->setReadOnly(!(entrando && emissaoTerceiros()));
    Mobs2->setReadOnly(!entrando);
    GridItens->setEditTriggers(entrando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridLotes->setEditTriggers(entrando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Starts a new return for a sale and drops whatever the form showed before. With total set, the
// typed quantities start at all that remains; otherwise they start at zero. CarregarDevolucao also
// uses it as the base on which it lays a saved return.
void TFormDevNF::CarregarVenda(int notaVenda, bool total)
{
    // Mutes the cell handlers while the grids are filled; they would otherwise check half-built
    // rows and show warnings.
    m_carregando = true;
    m_venda = notaVenda;
    m_devolucao = 0;
    // The coalesce keeps the customer code visible when the name is null, since joining text with
    // null gives null for the whole expression.
    const QVariantList v = SelecionarValor(QStringLiteral("select nfnum, nfserie, nfparcod || ' - ' || coalesce(pardes, ''), nfvl from nf "
                                                          "left join par on parcod = nfparcod where nfcod = :0"),
                                           notaVenda)
                               .toList();
    EditVendaNum->setText(ValorTexto(v.value(0)));
    EditVendaSerie->setText(ValorTexto(v.value(1)));
    EditVendaCli->setText(ValorTexto(v.value(2)));
    EditVendaVl->setText(ValorDecimal(v.value(3)).paraTextoBR(2));
    for (QLineEdit *e : {DBEditOPNFCod, DBEditTDVNFCod, EditChave, EditNum, EditSerie, EditStatus}) e->clear();
    LabelOpDes->clear();
    LabelTDVNFDes->clear();
    LabelPenalidade->clear();
    Mobs2->clear();
    // The fixed observation shows the reference to the sale during entry. What the user adds goes
    // into Mobs2, and only that text is sent by Gravar.
    Mobs->setPlainText(ReferenciaDevolucaoCliente(notaVenda));
    m_itens = TServicoDevolucaoCliente::RestantesItens(notaVenda);
    m_lotes = TServicoDevolucaoCliente::RestantesLotes(notaVenda);
    // Cleared together with the grid rows, because m_precos is read by the same row index as
    // m_itens.
    m_precos.clear();
    GridItens->setRowCount(0);
    auto dados = AbrirConsulta(QStringLiteral("select distinct on (nfiprocod, nfiuvecod) nfiprocod, nfiuvecod, pro.proref, pro.prodes, nfiuvedes, "
                                              "nfivlunit, nficfopcod, nficstcod from nfi left join pro on procod = nfiprocod "
                                              "where nfinfcod = :0 order by nfiprocod, nfiuvecod, nfiseq nulls last"),
                               notaVenda);
    for (const auto &r : m_itens) {
        QString ref, des, emb, cfop, cst;
        Decimal preco;
        // At most one row can match, since the query gives each product and packaging pair once.
        // Without a match the texts stay empty and the price stays at its default, but the row is
        // still added, which keeps grid and lists aligned.
        for (dados->primeiro(); !dados->eof(); dados->proximo()) {
            if (dados->inteiro(QStringLiteral("nfiprocod")) != r.produto || dados->inteiro(QStringLiteral("nfiuvecod")) != r.embalagem) continue;
            ref = dados->texto(QStringLiteral("proref"));
            des = dados->texto(QStringLiteral("prodes"));
            emb = dados->texto(QStringLiteral("nfiuvedes"));
            preco = dados->decimal(QStringLiteral("nfivlunit"));
            cfop = dados->texto(QStringLiteral("nficfopcod"));
            cst = dados->texto(QStringLiteral("nficstcod"));
        }
        m_precos.push_back(preco);
        const int l = GridItens->rowCount();
        GridItens->insertRow(l);
        // For an item with 10 sold, 7 remaining and a price of 2.50, a total return starts with 7
        // to return and a value of 17.50; a partial one starts with 0 and 0.00.
        const Decimal qtde = total ? r.restante : Decimal();
        const QStringList textos = {QString::number(r.produto), ref, des, emb, r.vendida.paraTexto(), r.restante.paraTexto(), qtde.paraTexto(),
                                    QStringLiteral("0"), QStringLiteral("0"), (preco * qtde).paraTextoBR(2), cfop, cst};
        // The flag is true only for the three quantities the user types; price, total and
        // remaining columns come from the sale and are not meant to be edited.
        for (int c = 0; c < ciColunasItens; ++c)
            GridItens->setItem(l, c, CelulaNotaVenda(textos.at(c), c == ciDevolver || c == ciAvariada || c == ciReprocesso));
    }
    GridLotes->setRowCount(0);
    // Batches of all items go into one grid, in the order of m_lotes. MostrarLotesDoItem later
    // picks the ones to show, and Gravar reads them back by the same index.
    for (const auto &r : m_lotes) {
        const int l = GridLotes->rowCount();
        GridLotes->insertRow(l);
        const QString des = ValorTexto(SelecionarValor(QStringLiteral("select lotedes from lote where lotecod = :0"), r.lote));
        const QStringList textos = {QString::number(r.lote), des, r.vendida.paraTexto(), r.restante.paraTexto(),
                                    (total ? r.restante : Decimal()).paraTexto(), QStringLiteral("0")};
        for (int c = 0; c < clColunasLotes; ++c) GridLotes->setItem(l, c, CelulaNotaVenda(textos.at(c), c == clDevolver || c == clAvariada));
    }
    m_carregando = false;
    atualizarTotal();
    // The lots are shown by a direct call as well, because setCurrentCell signals only when the
    // current cell really changes. Row -1 stands for a sale with no items.
    if (GridItens->rowCount() > 0) {
        GridItens->setCurrentCell(0, 0);
        MostrarLotesDoItem(0);
    } else {
        MostrarLotesDoItem(-1);
    }
    atualizarEstado();
}

// Shows a saved return: first the sale it came from, then the header and quantities of the return
// on top. It serves the search as well as the reload after saving and cancelling.
void TFormDevNF::CarregarDevolucao(int nfcod)
{
    m_carregando = true;
    auto n = AbrirConsulta(QStringLiteral("select nfdevolnfcod, nfopnfcod, nfmotivdevolnfcod, nfnum, nfserie, nfsta, nfobs, "
                                          "(select nfechave from nfe where nfenfcod = nfcod) as chave from nf where nfcod = :0"),
                           nfcod);
    // An unknown code leaves the form as it was; only the loading flag has to be released, or
    // later typing would be ignored.
    if (n->vazia()) {
        m_carregando = false;
        return;
    }
    CarregarVenda(n->inteiro(QStringLiteral("nfdevolnfcod")), false);
    // CarregarVenda has just released the flag and set m_devolucao to 0, so both are set again,
    // after it and not before. With the flag off, the saved quantities would be checked against
    // the remaining ones and could be reset to zero.
    m_carregando = true;
    m_devolucao = nfcod;
    DBEditOPNFCod->setText(n->texto(QStringLiteral("nfopnfcod")));
    DBEditTDVNFCod->setText(n->texto(QStringLiteral("nfmotivdevolnfcod")));
    EditNum->setText(n->texto(QStringLiteral("nfnum")));
    EditSerie->setText(n->texto(QStringLiteral("nfserie")).trimmed());
    // Trimmed because atualizarEstado compares the whole text with "EX"; with trailing blanks a
    // cancelled return would still offer "Excluir".
    EditStatus->setText(n->texto(QStringLiteral("nfsta")).trimmed());
    EditChave->setText(n->texto(QStringLiteral("chave")));
    Mobs->setPlainText(n->texto(QStringLiteral("nfobs")));
    Mobs2->clear();
    // the returned quantities of this return in the typed columns
    auto i = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, nfiqtde, nfiqtdedevolpend, nfiqtdedevolreprocesso from nfi where nfinfcod = :0"),
                           nfcod);
    for (i->primeiro(); !i->eof(); i->proximo())
        for (int l = 0; l < int(m_itens.size()); ++l)
            if (m_itens[size_t(l)].produto == i->inteiro(QStringLiteral("nfiprocod")) &&
                m_itens[size_t(l)].embalagem == i->inteiro(QStringLiteral("nfiuvecod"))) {
                // The cell handler is muted here, so the value column is worked out in this loop
                // too, with the price taken from the sale.
                GridItens->item(l, ciDevolver)->setText(i->decimal(QStringLiteral("nfiqtde")).paraTexto());
                GridItens->item(l, ciAvariada)->setText(i->decimal(QStringLiteral("nfiqtdedevolpend")).paraTexto());
                GridItens->item(l, ciReprocesso)->setText(i->decimal(QStringLiteral("nfiqtdedevolreprocesso")).paraTexto());
                GridItens->item(l, ciValor)->setText((m_precos[size_t(l)] * i->decimal(QStringLiteral("nfiqtde"))).paraTextoBR(2));
            }
    // Setting a text in code does not fire editingFinished, so it is emitted by hand; this is how
    // sairMotivo fills the description and penalty of the reason.
    for (QLineEdit *e : {DBEditOPNFCod, DBEditTDVNFCod}) emit e->editingFinished();
    m_carregando = false;
    atualizarTotal();
    atualizarEstado();
}

// Checks a typed quantity against the limits of its row, in order: returned against remaining,
// then damaged and reprocessed against returned. The first limit broken resets its own cell to
// zero, which need not be the cell just edited. With 5 returned and 3 damaged, lowering the
// returned quantity to 2 keeps the 2 and resets the damaged 3 to 0.
void TFormDevNF::celulaItemAlterada(int linha, int coluna)
{
    if (m_carregando || linha < 0 || linha >= int(m_itens.size())) return;
    if (coluna != ciDevolver && coluna != ciAvariada && coluna != ciReprocesso) return;
    const Decimal qtde = lerCelulaDevNF(GridItens, linha, ciDevolver);
    QString msg;
    int campo = coluna;
    if (qtde > m_itens[size_t(linha)].restante) {
        msg = QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.");
        campo = ciDevolver;
    } else if (lerCelulaDevNF(GridItens, linha, ciAvariada) > qtde) {
        msg = QStringLiteral("A Quantidade devolvida pendente não pode ser maior que a quantidade devolvida.");
        campo = ciAvariada;
    } else if (lerCelulaDevNF(GridItens, linha, ciReprocesso) > qtde) {
        msg = QStringLiteral("A Quantidade devolvida para Reprocesso não pode ser maior que a quantidade devolvida.");
        campo = ciReprocesso;
    }
    // The corrections below write into the same grid; the flag keeps them from calling this method
    // again.
    m_carregando = true;
    if (!msg.isEmpty()) GridItens->item(linha, campo)->setText(QStringLiteral("0"));
    GridItens->item(linha, ciValor)->setText((m_precos[size_t(linha)] * lerCelulaDevNF(GridItens, linha, ciDevolver)).paraTextoBR(2));
    m_carregando = false;
    atualizarTotal();
    // The warning comes last, when the row and the total already agree with the corrected quantity
    // and the cursor is on the cell to retype.
    if (!msg.isEmpty()) {
        GridItens->setCurrentCell(linha, campo);
        MostrarMensagem(msg, tmAdvertencia);
    }
}

// The same rules for a batch, without reprocessing. Batches carry no value of their own, so the
// total is not touched, and a valid entry ends without any write.
void TFormDevNF::celulaLoteAlterada(int linha, int coluna)
{
    if (m_carregando || linha < 0 || linha >= int(m_lotes.size())) return;
    if (coluna != clDevolver && coluna != clAvariada) return;
    const Decimal qtde = lerCelulaDevNF(GridLotes, linha, clDevolver);
    QString msg;
    int campo = coluna;
    if (qtde > m_lotes[size_t(linha)].restante) {
        msg = QStringLiteral("Não se pode devolver mais do que a quantidade restante.");
        campo = clDevolver;
    } else if (lerCelulaDevNF(GridLotes, linha, clAvariada) > qtde) {
        msg = QStringLiteral("A quantidade devolvida pendente não se pode ser maior que a quantidade devolvida.");
        campo = clAvariada;
    }
    if (msg.isEmpty()) return;
    m_carregando = true;
    GridLotes->item(linha, campo)->setText(QStringLiteral("0"));
    m_carregando = false;
    GridLotes->setCurrentCell(linha, campo);
    MostrarMensagem(msg, tmAdvertencia);
}

// Adds price times quantity from the numbers themselves and not from the formatted value column.
// The double limit keeps the index inside m_precos as well as inside the grid.
void TFormDevNF::atualizarTotal()
{
    Decimal total;
    for (int l = 0; l < GridItens->rowCount() && l < int(m_precos.size()); ++l) total += m_precos[size_t(l)] * lerCelulaDevNF(GridItens, l, ciDevolver);
    LabelTotal->setText(QStringLiteral("Total: ") + total.paraTextoBR(2));
}

// The user picks the sale in the list; leaving the list without accepting keeps the current
// content. A Devolucao() of 0 in the list asks for the whole remainder to be filled in.
void TFormDevNF::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    TFormLNF lista(this);
    lista.Modo = QLatin1Char('N');
    if (lista.exec() != QDialog::Accepted) return;
    CarregarVenda(lista.QueryNF().campo(QStringLiteral("nfcod")).inteiro(), lista.Devolucao() == 0);
}

void TFormDevNF::Buscar()
{
    TFormLNF lista(this);
    lista.Modo = QLatin1Char('L');
    if (lista.exec() != QDialog::Accepted) return;
    CarregarDevolucao(lista.QueryNF().campo(QStringLiteral("nfcod")).inteiro());
}

// Collects the form into one record and lets the service record it. A return already saved is
// refused, so the same entry cannot be recorded twice from this form. The service talks to the
// user only through the two callbacks, confirmar for questions and avisar for notices.
bool TFormDevNF::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (m_venda <= 0 || m_devolucao > 0) return false;
    TDadosDevolucaoCliente d;
    d.notaVenda = m_venda;
    d.operacao = DBEditOPNFCod->text().trimmed().toInt();
    d.motivo = DBEditTDVNFCod->text().trimmed().toInt();
    d.chave = EditChave->text();
    d.numero = EditNum->text().trimmed().toInt();
    d.serie = EditSerie->text().trimmed();
    d.observacao = Mobs2->toPlainText();
    d.confirmar = [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
    d.avisar = [](const QString &aviso) { MostrarMensagem(aviso, tmInformacao); };
    // Every item is sent, even with zero quantities, while batches below are sent only when
    // something is returned from them.
    for (int l = 0; l < int(m_itens.size()); ++l)
        d.itens.push_back({m_itens[size_t(l)].produto, m_itens[size_t(l)].embalagem, lerCelulaDevNF(GridItens, l, ciDevolver),
                           lerCelulaDevNF(GridItens, l, ciAvariada), lerCelulaDevNF(GridItens, l, ciReprocesso)});
    for (int l = 0; l < int(m_lotes.size()); ++l)
        if (lerCelulaDevNF(GridLotes, l, clDevolver) > Decimal())
            d.lotes.push_back({m_lotes[size_t(l)].produto, m_lotes[size_t(l)].embalagem, m_lotes[size_t(l)].lote,
                               lerCelulaDevNF(GridLotes, l, clDevolver), lerCelulaDevNF(GridLotes, l, clAvariada)});
    return GravarNotaVenda([&] {
        TServicoDevolucaoCliente s;
        // The service gives back the code of the new return. Loading it sets m_devolucao, which
        // locks the inputs and turns on printing and cancelling.
        CarregarDevolucao(s.Gravar(d));
    });
}

// Cancels the return on screen after the right, the status and the credit have been checked. Any
// refusal or failure ends without reloading, so the form keeps its content.
void TFormDevNF::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_devolucao <= 0) return;
    // The status is read again from the database, since the field on screen only holds what was
    // true when the return was loaded.
    const QVariantList n = SelecionarValor(QStringLiteral("select nfsta, nfdevolnfcod, nfvlcreddevolgerado from nf where nfcod = :0 "), m_devolucao)
                               .toList();
    if (ValorTexto(n.value(0)).trimmed() == QLatin1String("EX")) {
        MostrarMensagem(QStringLiteral("Esta nota fical já está cancelada"), tmInformacao);
        return;
    }
    try {
        // Checked before the question, so the user is not asked to confirm something that would
        // then be refused. It receives the code of the sale and the credit generated by this
        // return.
        if (!CreditoDevolucaoDisponivel(ValorInteiro(n.value(1)), ValorDecimal(n.value(2)))) return;
        if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar esta nota fiscal?"), tmConfirmacao) != mrYes) return;
        TServicoDevolucaoCliente s;
        s.Cancelar(m_devolucao);
    } catch (const Abortar &) {
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Nota Fiscal cancelada."), tmInformacao);
    // Reloading brings in the new status, which in turn updates the buttons.
    CarregarDevolucao(m_devolucao);
}

void TFormDevNF::Imprimir()
{
    if (m_devolucao < 1) {
        MostrarMensagem(QStringLiteral("Selecione pelo menos uma nota!"), tmAdvertencia);
        return;
    }
    // The report receives its parameter as name and value in one text, for example P_NFCOD=730.
    AbrirGerenciadorImpressao(QStringLiteral("NF_DEVOLUCAO_CLI"), QStringLiteral("P_NFCOD=") + QString::number(m_devolucao));
}

void TFormDevNF::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // a return being entered (a sale chosen, not yet saved)
    if (!ConfirmarSaidaComDigitacao(m_venda > 0 && m_devolucao == 0, [this] { return Gravar(); })) {
        // Refusing the close keeps the window and the typed data; the base class is not called in
        // that case.
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

// Tells whether the operation typed now is issued by the other party. The operation is loaded anew
// at each call, so the answer follows the field without a cached copy; an empty or non-numeric
// code gives false.
bool TFormDevNF::emissaoTerceiros() const
{
    const int operacao = DBEditOPNFCod->text().trimmed().toInt();
    if (operacao <= 0) return false;
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(operacao, op);
    return op.tipoEmissao == 1;
}

void TFormDevNF::sairOperacao()
{
    // the entry operations of the sale's status and of a return type that fits the sale
    if (m_venda <= 0 || m_devolucao > 0) return;
    // The lookup is limited to the operations allowed for this sale, so a code that exists but
    // does not fit comes back empty too and is treated as not found. A blank field skips the query
    // and simply clears the label.
    const QString descricao =
        DBEditOPNFCod->text().trimmed().isEmpty()
            ? QString()
            : ValorTexto(SelecionarValor(SqlOperacaoDevolucaoCliente(m_venda), DBEditOPNFCod->text().trimmed().toInt()));
    if (!DBEditOPNFCod->text().trimmed().isEmpty() && descricao.isEmpty()) {
        DBEditOPNFCod->clear();
        MostrarMensagem(QStringLiteral("Registro não encontrado."), tmAdvertencia);
    }
    LabelOpDes->setText(descricao);
    // The operation decides whether key, number and series may be typed, so the state is worked
    // out again after each change.
    atualizarEstado();
}

// Row -1 or an item without batches must not leave another item's batches on screen, so the
// group's visibility follows the result of the helper.
void TFormDevNF::MostrarLotesDoItem(int linha) { GroupLotes->setVisible(MostrarLotesDoItemNotaVenda(GridLotes, m_itens, m_lotes, linha)); }

// Returns true when there is nothing to check: no entry under way, series locked, or no number
// yet. Only an invoice already recorded for the same company, number, series and party gives
// false.
bool TFormDevNF::ValidarNF()
{
    // the customer's own invoice (external issue): its number and series once per party
    if (m_venda <= 0 || m_devolucao > 0 || EditSerie->isReadOnly()) return true;
    const int numero = EditNum->text().trimmed().toInt();
    if (numero <= 0) return true;
    // The party depends on the species of the sale's operation: for "CF", in any case and with
    // blanks around it, it is nfempparcod, otherwise the customer in nfparcod.
    const int parceiro = ValorInteiro(SelecionarValor(
        QStringLiteral("select case when upper(trim(coalesce(o.opnfesp, ''))) = 'CF' then v.nfempparcod else v.nfparcod end "
                       "from nf v left join opnf o on o.opnfcod = v.nfopnfcod where v.nfcod = :0"),
        m_venda));
    if (!ExisteRegistro(QStringLiteral("select nfcod from nf where nfempparcod = :0 and nfnum = :1 and nfserie = :2 and nfparcod = :3"),
                        {EmpresaAtual, numero, EditSerie->text().trimmed(), parceiro}))
        return true;
    MostrarMensagem(QStringLiteral("Nota fiscal já cadastrada."), tmInformacao);
    EditSerie->setFocus();
    return false;
}

void TFormDevNF::ListarOperacoes()
{
    if (m_venda <= 0 || m_devolucao > 0) return;
    // The list writes the chosen code without firing editingFinished, so the leave handler is
    // called directly to check it and show its description.
    if (PesquisarCodigoSemFonte({DBEditOPNFCod}, {}, SqlListaOperacoesDevolucaoCliente(m_venda), false)) sairOperacao();
}

void TFormDevNF::ListarMotivos()
{
    if (m_venda <= 0 || m_devolucao > 0) return;
    if (PesquisarCodigoSemFonte({DBEditTDVNFCod}, {}, QString::fromLatin1(SqlListaMotivosDevolucaoCliente), false)) sairMotivo();
}

// Has no guard on a saved return, unlike sairOperacao, because CarregarDevolucao relies on it to
// fill the labels.
void TFormDevNF::sairMotivo()
{
    const QVariantList m = SelecionarValor(QStringLiteral("select tdvnf_descricao,tdvnf_penalidade from tdvnf where tdvnf_id =:0"),
                                           DBEditTDVNFCod->text().toInt())
                               .toList();
    LabelTDVNFDes->setText(ValorTexto(m.value(0)));
    // A null penalty leaves the label blank, which keeps it apart from a recorded penalty of zero,
    // shown with two decimals.
    LabelPenalidade->setText(m.value(1).isNull() ? QString() : ValorDecimal(m.value(1)).paraTextoBR(2));
}
