/*
 * Records a return of goods to a supplier against one of the supplier's invoices, and shows
 * returns already recorded. After Novo the user gives supplier, operation and invoice, in that
 * order; CarregarNotaDevolvida loads its items and batches into m_carga, the grids show them row
 * for row, and typed quantities go back into the same positions. Gravar hands the whole to
 * TServicoDevolucaoFornecedor and locks the window. A valid m_criacao with m_nfcod 0 means a
 * return being typed; m_nfcod above 0 means a stored one. m_carregando keeps the cell handlers
 * quiet while code fills the grids.
 */
#include "sales/invoicing/FormNFDev.h"

#include "framework/grid/EditorCelula.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/FormLNF.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// item columns
enum { fiCodigo, fiRef, fiCodForn, fiProduto, fiEmbalagem, fiQtdeNota, fiDisp, fiDevolver, fiPendDisp, fiPendDevolver, fiEstoque, fiValor, fiCFOP,
       // Being last, this is the number of columns, 13. The titles of GridItens and the row lists
       // in AbrirNota and CarregarNotaDevolvida follow the same order, so a new column has to be
       // added in all of them.
       fiColunas };
// batch columns
enum { flProduto, flLote, flDes, flDisp, flDevolver, flPendDevolver, flColunas };

QPushButton *botaoNFDev(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// A largura of 0 sets no maximum and leaves the width to the layout.
QLineEdit *edicaoNFDev(const char *nome, QWidget *pai, bool somenteLeitura, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

// The table takes ownership of the new item and deletes the one it replaces. Setting an item fires
// cellChanged, so a caller filling GridItens or GridLotes sets m_carregando first.
void celulaNFDev(QTableWidget *g, int l, int c, const QString &texto, bool editavel)
{
    auto *i = new QTableWidgetItem(texto);
    if (!editavel) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    g->setItem(l, c, i);
}

// A missing cell and a text that is not a number both count as zero, so a mistyped quantity means
// nothing to return instead of an error.
Decimal lerNFDev(const QTableWidget *g, int l, int c)
{
    Decimal d;
    const QTableWidgetItem *i = g->item(l, c);
    if (!i || !Decimal::tentarLer(i->text().trimmed(), d)) return Decimal();
    return d;
}

// The description of an instalment's charge type.
QString descricaoCobrancaNFDev(int tipoCobranca)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod=:0"), tipoCobranca));
}

// Unreadable text gives zero here too; LancarParcela relies on that to refuse it together with a
// value of 0.
Decimal lerEdicaoNFDev(const QLineEdit *e)
{
    Decimal d;
    return Decimal::tentarLer(e->text().trimmed(), d) ? d : Decimal();
}

} // namespace

TFormNFDev::TFormNFDev(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormNFDev"));
    setWindowTitle(QStringLiteral("Devolução de Notas Fiscais p/ Fornecedor"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1250, 690);
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(TituloPainel, corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbNovo = botaoNFDev("tbNovo", QStringLiteral("&Novo"), corpo());
    tbGravar = botaoNFDev("tbGravar", QStringLiteral("&Gravar"), corpo());
    tbImprimir = botaoNFDev("tbImprimir", QStringLiteral("&Imprimir Mapa"), corpo());
    tbBuscar = botaoNFDev("tbBuscar", QStringLiteral("&Buscar"), corpo());
    tbSair = botaoNFDev("tbSair", QStringLiteral("&Sair"), corpo());
    for (QPushButton *b : {tbNovo, tbGravar, tbImprimir, tbBuscar, tbSair}) barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);

    auto *cab = new QGridLayout;
    EditForn = edicaoNFDev("EditForn", corpo(), false, 80);
    LabelFornDes = new QLabel(corpo());
    EditOp = edicaoNFDev("EditOp", corpo(), false, 80);
    LabelOpDes = new QLabel(corpo());
    EditMotivo = edicaoNFDev("EditMotivo", corpo(), false, 80);
    LabelMotivoDes = new QLabel(corpo());
    EditNFDevolNum = edicaoNFDev("EditNFDevolNum", corpo(), true, 90);
    EditNFDevolSerie = edicaoNFDev("EditNFDevolSerie", corpo(), true, 50);
    bbLnf = botaoNFDev("bbLnf", QStringLiteral("..."), corpo());
    EditNfnum = edicaoNFDev("EditNfnum", corpo(), true, 90);
    EditSaida = edicaoNFDev("EditSaida", corpo(), false, 90);
    // With a mask the edit returns its slashes even when nothing is typed, so isEmpty() cannot
    // tell a missing date. The code parses the text and tests isValid() instead.
    EditSaida->setInputMask(QStringLiteral("99/99/9999"));
    LabelPenalidade = new QLabel(corpo());
    LabelPenalidade->setObjectName(QStringLiteral("LabelPenalidade"));
    RadioCIF = new QRadioButton(QStringLiteral("CIF"), corpo());
    RadioFOB = new QRadioButton(QStringLiteral("FOB"), corpo());
    RadioCIF->setChecked(true);
    RadioCIF->setToolTip(QStringLiteral("CIF: Frete pago pelo fornecedor    FOB: Frete pago pela empresa"));
    // The button is passed by reference to the member pointer, so the lambda creates it and stores
    // it in one go. Without a focus policy, a click on it does not take the focus from the edit
    // being typed.
    const auto lista = [this](QToolButton *&b, const char *nome) {
        b = new QToolButton(corpo());
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
    };
    lista(bbForn, "bbForn");
    lista(bbOpNF, "bbOpNF");
    lista(bbTDVNF, "bbTDVNF");
    lista(bbTC, "bbTC");
    const auto comLista = [](QLineEdit *e, QToolButton *b) {
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(b);
        return h;
    };
    cab->addWidget(new QLabel(QStringLiteral("Fornecedor"), corpo()), 0, 0);
    cab->addLayout(comLista(EditForn, bbForn), 0, 1);
    cab->addWidget(LabelFornDes, 0, 2);
    cab->addWidget(new QLabel(QStringLiteral("Operação"), corpo()), 0, 3);
    cab->addLayout(comLista(EditOp, bbOpNF), 0, 4);
    cab->addWidget(LabelOpDes, 0, 5);
    cab->addWidget(new QLabel(QStringLiteral("Motivo da Devolução"), corpo()), 1, 0);
    cab->addLayout(comLista(EditMotivo, bbTDVNF), 1, 1);
    auto *motivo = new QHBoxLayout;
    motivo->addWidget(LabelMotivoDes, 1);
    motivo->addWidget(new QLabel(QStringLiteral("Penalidade"), corpo()));
    motivo->addWidget(LabelPenalidade);
    cab->addLayout(motivo, 1, 2);
    cab->addWidget(new QLabel(QStringLiteral("Dt.Saída"), corpo()), 2, 0);
    cab->addWidget(EditSaida, 2, 1);
    cab->addWidget(new QLabel(QStringLiteral("NF.A.Devolver"), corpo()), 1, 3);
    auto *nota = new QHBoxLayout;
    nota->addWidget(EditNFDevolNum);
    nota->addWidget(new QLabel(QStringLiteral("Série"), corpo()));
    nota->addWidget(EditNFDevolSerie);
    nota->addWidget(bbLnf);
    nota->addWidget(new QLabel(QStringLiteral("NF.Gerada"), corpo()));
    nota->addWidget(EditNfnum);
    nota->addWidget(new QLabel(QStringLiteral("Tipo de Frete"), corpo()));
    nota->addWidget(RadioCIF);
    nota->addWidget(RadioFOB);
    cab->addLayout(nota, 1, 4, 1, 2);
    layout->addLayout(cab);
    MemoObs = new QPlainTextEdit(corpo());
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(50);
    layout->addWidget(MemoObs);

    GridItens = new QTableWidget(0, fiColunas, corpo());
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Ref"), QStringLiteral("Cód.Forn"), QStringLiteral("Produto"),
                                          QStringLiteral("Embalagem"), QStringLiteral("Qtde NF"), QStringLiteral("Qt.Disp.Devol"),
                                          QStringLiteral("Qt.Devolver"), QStringLiteral("Qt.Pend.Disp"), QStringLiteral("Qt.Pend.Devolver"),
                                          QStringLiteral("Estoque Disp."), QStringLiteral("Vl.Devolver"), QStringLiteral("CFOP")});
    layout->addWidget(GridItens, 3);
    auto *baixo = new QHBoxLayout;
    GridLotes = new QTableWidget(0, flColunas, corpo());
    GridLotes->setObjectName(QStringLiteral("GridLotes"));
    GridLotes->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Lote"), QStringLiteral("Descrição"), QStringLiteral("Qt.Disp.Devol"),
                                          QStringLiteral("Qt.Devolver"), QStringLiteral("Qt.Pend.Devolver")});
    baixo->addWidget(GridLotes, 1);
    auto *pagamento = new QGroupBox(QStringLiteral("Condições de Pagamento"), corpo());
    auto *gp = new QGridLayout(pagamento);
    GridParcelas = new QTableWidget(0, 5, pagamento);
    GridParcelas->setObjectName(QStringLiteral("GridParcelas"));
    GridParcelas->setHorizontalHeaderLabels(
        {QStringLiteral("Parc."), QStringLiteral("Cobr."), QStringLiteral("Descrição"), QStringLiteral("Valor"), QStringLiteral("Vencimento")});
    GridParcelas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EditParc = edicaoNFDev("EditParc", pagamento, false, 50);
    EditTCCod = edicaoNFDev("EditTCCod", pagamento, false, 60);
    Edit17 = edicaoNFDev("Edit17", pagamento, false, 90);
    MkVenc = edicaoNFDev("MkVenc", pagamento, false, 90);
    MkVenc->setInputMask(QStringLiteral("99/99/9999"));
    // the instalment number takes digits, the value a decimal without sign
    EditParc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), EditParc));
    // The comma is the decimal sign and dots are accepted as separators: 1.234,56 can be typed,
    // while in 1,234 the third decimal is refused. An empty text also passes, and LancarParcela
    // catches it later.
    Edit17->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,12}(,[0-9]{0,2})?")), Edit17));
    gp->addWidget(GridParcelas, 0, 0, 1, 8);
    gp->addWidget(new QLabel(QStringLiteral("Parcela"), pagamento), 1, 0);
    gp->addWidget(EditParc, 1, 1);
    gp->addWidget(new QLabel(QStringLiteral("Tipo de Cobrança"), pagamento), 1, 2);
    EditTCDes = new QLabel(pagamento);
    EditTCDes->setObjectName(QStringLiteral("EditTCDes"));
    auto *cobranca = comLista(EditTCCod, bbTC);
    cobranca->addWidget(EditTCDes);
    gp->addLayout(cobranca, 1, 3);
    gp->addWidget(new QLabel(QStringLiteral("Valor"), pagamento), 1, 4);
    gp->addWidget(Edit17, 1, 5);
    gp->addWidget(new QLabel(QStringLiteral("Vencimento"), pagamento), 1, 6);
    gp->addWidget(MkVenc, 1, 7);
    baixo->addWidget(pagamento, 1);
    layout->addLayout(baixo, 2);
    LabelTotal = new QLabel(corpo());
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    layout->addWidget(LabelTotal);

    connect(tbNovo, &QPushButton::clicked, this, [this] { Novo(); });
    // Esc while a new return is typed asks to give it up; closing asks to save it first
    declararEdicaoRegistro({.editando = [this] { return m_criacao.isValid() && m_nfcod == 0; },
                            .gravar = [this] { return Gravar(); },
                            .desistir = [this] { LimparNota(); }});
    // The button has no use for the result of Gravar; the gravar entry above passes it on, so the
    // leaving question can learn whether the return was stored.
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(tbSair, &QPushButton::clicked, this, [this] { close(); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(bbTDVNF, &QToolButton::clicked, this, &TFormNFDev::ListarMotivos);
    connect(bbOpNF, &QToolButton::clicked, this, &TFormNFDev::ListarOperacoes);
    connect(bbForn, &QToolButton::clicked, this, &TFormNFDev::ListarFornecedores);
    connect(bbTC, &QToolButton::clicked, this, &TFormNFDev::ListarTiposCobranca);
    // Setting the code from program code does not fire editingFinished, which is why
    // ListarTiposCobranca emits it to reach this lookup.
    connect(EditTCCod, &QLineEdit::editingFinished, this, [this] {
        EditTCDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), EditTCCod->text().trimmed().toInt())));
    });
    // a return to the supplier is only ever recorded new
    protegerAcao(tbGravar, TDireito::Incluir);
    connect(bbLnf, &QPushButton::clicked, this, [this] { EscolherNotaDevolvida(); });
    // The edit is read-only but still receives key presses; the filter turns a space in it into
    // the list of invoices.
    EditNFDevolNum->installEventFilter(this);
    // MkVenc is the last of the four instalment edits, and Enter in it adds the instalment. Qt
    // emits returnPressed only when the mask is complete, so a half-typed date does nothing here.
    connect(MkVenc, &QLineEdit::returnPressed, this, [this] { LancarParcela(); });
    // cellChanged also fires when code writes a cell. celulaItemAlterada and celulaLoteAlterada
    // tell the two apart by m_carregando.
    connect(GridItens, &QTableWidget::cellChanged, this, [this](int l, int c) { celulaItemAlterada(l, c); });
    connect(GridLotes, &QTableWidget::cellChanged, this, [this](int l, int c) { celulaLoteAlterada(l, c); });
    // editingFinished comes on Enter and again on leaving the edit, changed or not, so the
    // supplier and operation handlers compare with the last accepted code before doing anything.
    connect(EditForn, &QLineEdit::editingFinished, this, &TFormNFDev::SairFornecedor);
    connect(EditOp, &QLineEdit::editingFinished, this, &TFormNFDev::SairOperacao);
    connect(EditSaida, &QLineEdit::editingFinished, this, &TFormNFDev::SairDataSaida);
    connect(EditMotivo, &QLineEdit::editingFinished, this, &TFormNFDev::sairMotivo);
    // a title of the item grid searches that column
    connect(GridItens->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { BuscarNaColunaTabela(GridItens, coluna); });
    atualizarEdicao();
}

// An empty or unknown code finds no row and both labels become blank. A null penalty is shown
// blank as well, so that it is not mistaken for a registered 0,00.
void TFormNFDev::sairMotivo()
{
    const QVariantList m = SelecionarValor(QStringLiteral("select tdvnf_descricao, tdvnf_penalidade from tdvnf where tdvnf_id = :0"),
                                           EditMotivo->text().toInt())
                               .toList();
    LabelMotivoDes->setText(ValorTexto(m.value(0)));
    LabelPenalidade->setText(m.value(1).isNull() ? QString() : ValorDecimal(m.value(1)).paraTextoBR(2));
}

// The header, the memo and the list buttons are usable only while a new return is entered.
void TFormNFDev::atualizarEdicao()
{
    // Both tests are needed, because AbrirNota fills m_criacao too. An empty window has no valid
    // m_criacao, a new return has one with m_nfcod 0, and a stored return with, say, m_nfcod 120
    // has one but is not editable.
    const bool inserindo = m_criacao.isValid() && m_nfcod == 0;
    for (QToolButton *b : {bbTDVNF, bbOpNF, bbForn}) b->setEnabled(inserindo);
    for (QLineEdit *e : {EditForn, EditOp, EditMotivo, EditSaida}) e->setReadOnly(!inserindo);
    // the instalments only for an operation that makes titles
    for (QWidget *w : std::initializer_list<QWidget *>{EditParc, EditTCCod, Edit17, MkVenc, bbTC}) w->setEnabled(inserindo && m_operacaoGeraContas);
    bbLnf->setEnabled(inserindo);
    MemoObs->setReadOnly(!inserindo);
}

void TFormNFDev::ListarMotivos()
{
    // The search writes the code straight into the edit without firing editingFinished, so the
    // lookup of the description is called by hand.
    if (PesquisarCodigoSemFonte({EditMotivo}, {}, QString::fromUtf8(SqlListaMotivosDevolucaoFornecedor), false)) sairMotivo();
}

void TFormNFDev::ListarOperacoes()
{
    const QString antes = EditOp->text();
    if (!PesquisarCodigoSemFonte({EditOp}, {}, QString::fromUtf8(SqlListaOperacoesDevolucaoFornecedor), false)) return;
    // the refusals of leaving the edit: no supplier, or items already in
    const QString escolhido = EditOp->text();
    // The search has already overwritten the edit, so the previous code is put back before
    // comparing; choosing the same operation then changes nothing. A different one is set again
    // and goes through SairOperacao, which returns to m_opLembrado if it refuses.
    EditOp->setText(antes);
    if (escolhido == antes) return;
    EditOp->setText(escolhido);
    SairOperacao();
}

void TFormNFDev::ListarFornecedores()
{
    const QString antes = EditForn->text();
    if (!PesquisarCodigoSemFonte({EditForn}, {}, QString::fromUtf8(SqlListaFornecedoresDevolucao), false)) return;
    // A new code stays in the edit for SairFornecedor to judge; if items are already loaded, that
    // method restores m_fornLembrado.
    if (EditForn->text() == antes) return;
    SairFornecedor();
}

void TFormNFDev::ListarTiposCobranca()
{
    if (PesquisarCodigoSemFonte({EditTCCod}, {}, QStringLiteral("select tccod,tcdes as Descricao from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"),
                                false))
        emit EditTCCod->editingFinished();
}

void TFormNFDev::Buscar()
{
    // The edit only carries the chosen code and is hidden so that it does not appear over the
    // window. Being local, it is destroyed at the end of the method and removes itself from its
    // parent.
    QLineEdit codigo(this);
    codigo.hide();
    if (!PesquisarCodigo(nullptr, {&codigo}, {}, QString::fromUtf8(SqlBuscaDevolucoesFornecedor), false, true, false, {EmpresaAtual})) return;
    if (codigo.text().toInt() > 0) AbrirNota(codigo.text().toInt());
}

// Shows a stored return for reading. The company is part of the condition, so a code of another
// company finds nothing, and the method leaves before any field of the window has changed.
void TFormNFDev::AbrirNota(int nfcod)
{
    auto n = AbrirConsulta(QStringLiteral("select nfparcod, nfopnfcod, nfmotivdevolnfcod, nfdevolnfcod, nfdevolnum, nfdevolserie, nfnum, "
                                          "to_char(nfdtsai, 'DD/MM/YYYY') as saida, nfcadhorario, coalesce(nftipofrete, nftf, 'C') as frete, nfobs "
                                          "from nf where nfcod = :0 and nfempparcod = :1"),
                           {nfcod, EmpresaAtual});
    if (n->vazia()) return;
    m_carregando = true;
    m_nfcod = nfcod;
    m_notaDevolvida = n->inteiro(QStringLiteral("nfdevolnfcod"));
    m_criacao = n->dataHora(QStringLiteral("nfcadhorario"));
    // The rows of a stored return come straight from the tables and have no item behind them. With
    // m_carga empty, the range tests in the cell handlers reject every row as well.
    m_carga = {};
    m_parcelas.clear();
    EditForn->setText(n->texto(QStringLiteral("nfparcod")));
    EditOp->setText(n->texto(QStringLiteral("nfopnfcod")));
    EditMotivo->setText(n->inteiro(QStringLiteral("nfmotivdevolnfcod")) > 0 ? n->texto(QStringLiteral("nfmotivdevolnfcod")) : QString());
    // The remembered codes are set to those shown; otherwise merely leaving one of the edits would
    // look like a change of supplier or operation and bring up a refusal.
    m_fornLembrado = EditForn->text();
    m_opLembrado = EditOp->text();
    EditNFDevolNum->setText(n->texto(QStringLiteral("nfdevolnum")));
    EditNFDevolSerie->setText(n->texto(QStringLiteral("nfdevolserie")).trimmed());
    EditNfnum->setText(n->texto(QStringLiteral("nfnum")));
    EditSaida->setText(n->texto(QStringLiteral("saida")));
    (n->texto(QStringLiteral("frete")).trimmed() == QLatin1String("F") ? RadioFOB : RadioCIF)->setChecked(true);
    MemoObs->setPlainText(n->texto(QStringLiteral("nfobs")));
    LabelFornDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), EditForn->text().toInt())));
    LabelOpDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0"),
                                                   EditOp->text().toInt())));
    // This reads EditMotivo, so it has to come after the code was set above.
    sairMotivo();
    // the generated invoice's items: quantity and pending quantity returned
    auto i = AbrirConsulta(QStringLiteral("select nfiprocod, coalesce(p.proref, '') as proref, coalesce(p.prodes, '') as prodes, "
                                          "coalesce(nfiuvedes, '') as nfiuvedes, nfiqtde, coalesce(nfiqtdedevolpend, 0) as pend, "
                                          "coalesce(nfivl, 0) as nfivl, nficfopcod from nfi left join pro p on p.procod = nfiprocod "
                                          "where nfinfcod = :0 order by nfiseq"),
                           nfcod);
    GridItens->setRowCount(0);
    for (i->primeiro(); !i->eof(); i->proximo()) {
        const int l = GridItens->rowCount();
        GridItens->insertRow(l);
        // The document read here is the return itself, so its item quantity is also the quantity
        // returned and fills both columns. What was available, the stock and the supplier's code
        // are not read and stay blank.
        const QString qtde = i->decimal(QStringLiteral("nfiqtde")).paraTexto();
        const QStringList t = {i->texto(QStringLiteral("nfiprocod")), i->texto(QStringLiteral("proref")), QString(), i->texto(QStringLiteral("prodes")),
                               i->texto(QStringLiteral("nfiuvedes")), qtde, QString(), qtde, QString(), i->decimal(QStringLiteral("pend")).paraTexto(),
                               QString(), i->decimal(QStringLiteral("nfivl")).paraTextoBR(2), i->texto(QStringLiteral("nficfopcod"))};
        for (int c = 0; c < fiColunas; ++c) celulaNFDev(GridItens, l, c, t.at(c), false);
    }
    auto b = AbrirConsulta(QStringLiteral("select nfiloteprocod, nfilotelotecod, coalesce(lotedes, '') as lotedes, nfiloteqtde, "
                                          "coalesce(nfiloteqtdedevolpend, 0) as pend from nfilote left join lote on lotecod = nfilotelotecod "
                                          "where nfilotenfcod = :0 order by nfilotelotecod"),
                           nfcod);
    GridLotes->setRowCount(0);
    for (b->primeiro(); !b->eof(); b->proximo()) {
        const int l = GridLotes->rowCount();
        GridLotes->insertRow(l);
        const QStringList t = {b->texto(QStringLiteral("nfiloteprocod")), b->texto(QStringLiteral("nfilotelotecod")), b->texto(QStringLiteral("lotedes")),
                               QString(), b->decimal(QStringLiteral("nfiloteqtde")).paraTexto(), b->decimal(QStringLiteral("pend")).paraTexto()};
        for (int c = 0; c < flColunas; ++c) celulaNFDev(GridLotes, l, c, t.at(c), false);
    }
    // the title's open instalments
    auto p = AbrirConsulta(QStringLiteral("select cprpgcod, cprpgtccod, cprpgv, cprpgdvenc from cprpg join cpr on cprcod = cprpgcprcod "
                                          "and cprempparcod = cprpgcprempparcod where cprnfcod = :0 and cprempparcod = :1 "
                                          "and cprtipo in ('CRO', 'CPF') and coalesce(cprpgsta, '') not in ('D', 'X') order by cprpgcod"),
                           {nfcod, EmpresaAtual});
    // The coalesce in the query above matters for an instalment whose cprpgsta is null: in SQL
    // null not in ('D', 'X') is not true, and the row would be lost.
    GridParcelas->setRowCount(0);
    for (p->primeiro(); !p->eof(); p->proximo()) {
        const int l = GridParcelas->rowCount();
        GridParcelas->insertRow(l);
        const QStringList t = {p->texto(QStringLiteral("cprpgcod")), p->texto(QStringLiteral("cprpgtccod")), descricaoCobrancaNFDev(p->inteiro(QStringLiteral("cprpgtccod"))),
                               p->decimal(QStringLiteral("cprpgv")).paraTextoBR(2), p->data(QStringLiteral("cprpgdvenc")).toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < 5; ++c) celulaNFDev(GridParcelas, l, c, t.at(c), false);
    }
    // The cells were already created as not editable; switching off the triggers also undoes what
    // an earlier Novo had enabled.
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The total is added up from the value column, because m_carga is empty for a stored return
    // and atualizarTotal would show zero.
    Decimal total;
    for (int l = 0; l < GridItens->rowCount(); ++l) total += lerNFDev(GridItens, l, fiValor);
    LabelTotal->setText(QStringLiteral("Total: ") + total.paraTextoBR(2));
    m_carregando = false;
    atualizarEdicao();
}

// The window without a return: what Novo starts from and what giving a new return up leaves.
void TFormNFDev::LimparNota()
{
    m_carregando = true;
    m_notaDevolvida = 0;
    m_nfcod = 0;
    m_carga = {};
    m_parcelas.clear();
    for (QLineEdit *e : {EditForn, EditOp, EditMotivo, EditNFDevolNum, EditNFDevolSerie, EditNfnum, EditParc, EditTCCod, Edit17, MkVenc}) e->clear();
    for (QLabel *l : {LabelFornDes, LabelOpDes, LabelMotivoDes, LabelPenalidade}) l->clear();
    // These must be cleared with the edits. If the old supplier code stayed here, typing the same
    // supplier in the next return would count as no change and its name would not be filled in.
    m_fornLembrado.clear();
    m_opLembrado.clear();
    m_operacaoGeraContas = false;
    // An invalid m_criacao is what takes the window out of the entering state; without this,
    // giving up a return would leave the header open for typing.
    m_criacao = {};
    EditSaida->clear();
    MemoObs->clear();
    GridItens->setRowCount(0);
    GridLotes->setRowCount(0);
    GridParcelas->setRowCount(0);
    // Nothing may be typed into the grids until Novo enables them again.
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_carregando = false;
    // Runs after m_carga was emptied, since the total is taken from it.
    atualizarTotal();
    atualizarEdicao();
}

void TFormNFDev::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    LimparNota();
    m_carregando = true;
    // issued now; the exit date the same day unless typed
    m_criacao = DataHoraServidor();
    EditSaida->setText(m_criacao.date().toString(QStringLiteral("dd/MM/yyyy")));
    // The triggers are enabled for the whole grid; which cells really open depends on the flags
    // CarregarNotaDevolvida gives them.
    GridItens->setEditTriggers(QAbstractItemView::AllEditTriggers);
    GridLotes->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // the quantities to return are typed over in the grids' cell editor: digits and a comma
    if (TEditorCelulaGrade *editor = UsarEditorCelula(GridItens))
        for (int c : {int(fiDevolver), int(fiPendDevolver)}) editor->definirColunaNumerica(c);
    // UsarEditorCelula returns a pointer that may be null, hence the test before the columns are
    // declared.
    if (TEditorCelulaGrade *editor = UsarEditorCelula(GridLotes))
        for (int c : {int(flDevolver), int(flPendDevolver)}) editor->definirColunaNumerica(c);
    m_carregando = false;
    atualizarTotal();
    // It has to follow the assignment of m_criacao, from which it decides that the header may be
    // typed. m_nfcod is already 0 from LimparNota.
    atualizarEdicao();
    EditForn->setFocus();
}

// Both codes are required first because both are used: the supplier narrows the list of invoices,
// and CarregarNotaDevolvida passes the operation to the service along with the invoice.
void TFormNFDev::EscolherNotaDevolvida()
{
    if (EditOp->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione a operação de nota fiscal."), tmAdvertencia);
        return;
    }
    if (EditForn->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o Fornecedor da nota fiscal."), tmInformacao);
        EditForn->setFocus();
        return;
    }
    TFormLNF lista(this);
    // The list is built when the dialog is shown, so the mode and the filter have to be set before
    // exec().
    lista.Modo = QLatin1Char('F');
    lista.FiltroAdicional = FiltroFornecedorListaNF(EditForn->text().trimmed().toInt());
    if (lista.exec() != QDialog::Accepted) return;
    // The chosen row belongs to the dialog's own data set, so the code is read while the dialog
    // still exists.
    CarregarNotaDevolvida(lista.QueryNF().campo(QStringLiteral("nfcod")).inteiro());
}

// Replaces whatever invoice was loaded before. Quantities typed for an earlier choice are lost,
// because m_carga is assigned anew and the grids start from 0.
void TFormNFDev::CarregarNotaDevolvida(int nfcod)
{
    try {
        m_carga = TServicoDevolucaoFornecedor::Carregar(nfcod, EditOp->text().trimmed().toInt(), EmpresaAtual);
    } catch (const Excecao &e) {
        // nothing of the invoice stays: it is chosen again once the register is fixed
        m_carregando = true;
        // When Carregar throws, the assignment did not happen and m_carga still holds the invoice
        // chosen before. It is emptied together with the grids so that a row never stands without
        // its item, or an item without its row.
        m_carga = {};
        m_notaDevolvida = 0;
        EditNFDevolNum->clear();
        EditNFDevolSerie->clear();
        GridItens->setRowCount(0);
        GridLotes->setRowCount(0);
        m_carregando = false;
        // Called before the message box, so the user already sees the total of an empty return
        // behind it.
        atualizarTotal();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    m_carregando = true;
    m_notaDevolvida = nfcod;
    const QVariantList n =
        SelecionarValor(QStringLiteral("select nfnum, nfserie, to_char(nfdtemi, 'DD/MM/YYYY') from nf where nfcod = :0"), nfcod).toList();
    EditNFDevolNum->setText(ValorTexto(n.value(0)));
    EditNFDevolSerie->setText(ValorTexto(n.value(1)).trimmed());
    // The reference text replaces the whole memo, for example "Nota de Devolução referente à Nota:
    // 4521  Serie:1  De: 10/03/2025". Remarks of the user's own belong after the choice of the
    // invoice.
    MemoObs->setPlainText(QStringLiteral("Nota de Devolução referente à Nota: ") + ValorTexto(n.value(0)) + QStringLiteral("  Serie:") +
                          ValorTexto(n.value(1)).trimmed() + QStringLiteral("  De: ") + ValorTexto(n.value(2)));
    // Row l stands for m_carga.itens[l], and the handlers use the row number as the index. Sorting
    // or removing rows in the grid alone would store quantities on the wrong product.
    GridItens->setRowCount(int(m_carga.itens.size()));
    for (int l = 0; l < int(m_carga.itens.size()); ++l) {
        const auto &i = m_carga.itens[size_t(l)];
        const QStringList t = {QString::number(i.produto), i.referencia, i.codigoFornecedor, i.descricao, i.embalagemDes, i.qtdeNota.paraTexto(),
                               i.qtdeDisponivel.paraTexto(), QStringLiteral("0"), i.qtdePendDisponivel.paraTexto(), QStringLiteral("0"),
                               i.estoqueDisponivel.paraTexto(), QStringLiteral("0,00"), QString::number(i.cfop)};
        // The two quantities to return are the only cells of the row that open for typing; the
        // rest is shown from the loaded invoice.
        for (int c = 0; c < fiColunas; ++c) celulaNFDev(GridItens, l, c, t.at(c), c == fiDevolver || c == fiPendDevolver);
    }
    GridLotes->setRowCount(int(m_carga.lotes.size()));
    for (int l = 0; l < int(m_carga.lotes.size()); ++l) {
        const auto &b = m_carga.lotes[size_t(l)];
        const QStringList t = {QString::number(b.produto), QString::number(b.lote), b.loteDes, b.qtdeDisponivel.paraTexto(), QStringLiteral("0"),
                               QStringLiteral("0")};
        // Batches follow the same pattern as items, with row l standing for m_carga.lotes[l].
        for (int c = 0; c < flColunas; ++c) celulaNFDev(GridLotes, l, c, t.at(c), c == flDevolver || c == flPendDevolver);
    }
    m_carregando = false;
    atualizarTotal();
}

void TFormNFDev::celulaItemAlterada(int linha, int coluna)
{
    // Leaves when code is filling the grid, when the row has no item behind it, or when the column
    // is not one of the two quantities.
    if (m_carregando || linha < 0 || linha >= int(m_carga.itens.size()) || (coluna != fiDevolver && coluna != fiPendDevolver)) return;
    // The reference makes the typed quantities land directly in m_carga, which is what Gravar
    // sends; there is no later step that collects them from the grid.
    auto &i = m_carga.itens[size_t(linha)];
    i.qtde = lerNFDev(GridItens, linha, fiDevolver);
    i.qtdePendente = lerNFDev(GridItens, linha, fiPendDevolver);
    // The operation is read again for each change, because VerificarItem judges the quantity by
    // its settings as well as by the item.
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(EditOp->text().trimmed().toInt(), op);
    // a refused quantity goes back to 0 with the warning; the row stays
    const QString msg = TServicoDevolucaoFornecedor::VerificarItem(op, i);
    // Each setText below fires cellChanged again; without the flag this method would call itself.
    m_carregando = true;
    GridItens->item(linha, fiDevolver)->setText(i.qtde.paraTexto());
    // The value is worked out after VerificarItem, so it belongs to the quantity that was accepted
    // and not to the one typed.
    GridItens->item(linha, fiValor)->setText(i.PrecoDevolucao().paraTextoBR(2));
    m_carregando = false;
    atualizarTotal();
    // The message comes last, when the cell, the value and the total already agree with the item.
    if (!msg.isEmpty()) MostrarMensagem(msg, tmAdvertencia);
}

void TFormNFDev::celulaLoteAlterada(int linha, int coluna)
{
    if (m_carregando || linha < 0 || linha >= int(m_carga.lotes.size()) || (coluna != flDevolver && coluna != flPendDevolver)) return;
    auto &b = m_carga.lotes[size_t(linha)];
    // The typed quantities are tried on a copy, and the batch in m_carga changes only if
    // VerificarLote accepts them.
    TLoteDevolucaoFornecedor novo = b;
    novo.qtde = lerNFDev(GridLotes, linha, flDevolver);
    novo.qtdePendente = lerNFDev(GridLotes, linha, flPendDevolver);
    const QString msg = TServicoDevolucaoFornecedor::VerificarLote(novo);
    if (msg.isEmpty()) {
        b = novo;
        return;
    }
    m_carregando = true;
    // The cell goes back to the last accepted quantity: with 5 accepted and 50 refused it shows 5
    // again. An item is treated differently, as its refused quantity becomes 0.
    GridLotes->item(linha, coluna)->setText((coluna == flDevolver ? b.qtde : b.qtdePendente).paraTexto());
    m_carregando = false;
    MostrarMensagem(msg, tmInformacao);
}

void TFormNFDev::atualizarTotal()
{
    // The sum is taken from the items in m_carga and not from the cells, and batches do not enter
    // into it.
    LabelTotal->setText(QStringLiteral("Total: ") + TServicoDevolucaoFornecedor::Total(m_carga.itens).paraTextoBR(2));
}

void TFormNFDev::LancarParcela()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // With no number typed, Enter just sends the user back to the first edit, without a message.
    if (EditParc->text().trimmed().isEmpty()) {
        EditParc->setFocus();
        return;
    }
    if (EditTCCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Tipo de Cobrança."), tmAdvertencia);
        return;
    }
    // The mask lets through a complete but impossible date such as 31/02/2025; it is parsed as
    // invalid and refused here.
    const QDate venc = QDate::fromString(MkVenc->text(), QStringLiteral("dd/MM/yyyy"));
    if (!venc.isValid()) {
        MostrarMensagem(QStringLiteral("Data inválida."), tmAdvertencia);
        MkVenc->setFocus();
        return;
    }
    // A due date in the past is allowed after a confirmation, and today's date passes without a
    // question. The comparison uses the workstation's date, unlike m_criacao.
    if (venc < QDate::currentDate() &&
        MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"), tmConfirmacao) != mrYes) {
        MkVenc->setFocus();
        return;
    }
    const Decimal valor = lerEdicaoNFDev(Edit17);
    // This refuses an empty value, an unreadable one and 0 alike, since lerEdicaoNFDev gives zero
    // for the first two.
    if (valor <= Decimal()) {
        MostrarMensagem(QStringLiteral("O valor deve ser maior que zero."), tmAdvertencia);
        return;
    }
    const int numero = EditParc->text().trimmed().toInt();
    const TParcelaDevolucaoFornecedor p{numero, EditTCCod->text().trimmed().toInt(), valor, venc};
    // Typing the number of an instalment already in the list replaces it, which is how one is
    // corrected; a number not in the list adds a new one.
    bool trocada = false;
    for (auto &q : m_parcelas)
        if (q.numero == numero && !trocada) {
            q = p;
            trocada = true;
        }
    if (!trocada) m_parcelas.push_back(p);
    // renumbered 1 to n by due date
    std::stable_sort(m_parcelas.begin(), m_parcelas.end(), [](const auto &a, const auto &b) { return a.vencimento < b.vencimento; });
    GridParcelas->setRowCount(int(m_parcelas.size()));
    for (int l = 0; l < int(m_parcelas.size()); ++l) {
        // The typed number does not survive the sorting. With 1 due on 10/05 and 2 due on 10/06, a
        // new 3 due on 20/05 becomes 2 and the old 2 becomes 3, so a later correction has to use
        // the number now shown. Equal dates keep their order, as the sort is stable.
        m_parcelas[size_t(l)].numero = l + 1;
        const auto &q = m_parcelas[size_t(l)];
        const QStringList t = {QString::number(q.numero), QString::number(q.tipoCobranca), descricaoCobrancaNFDev(q.tipoCobranca), q.valor.paraTextoBR(2),
                               q.vencimento.toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < 5; ++c) celulaNFDev(GridParcelas, l, c, t.at(c), false);
    }
    for (QLineEdit *e : {EditParc, EditTCCod, Edit17, MkVenc}) e->clear();
    EditParc->setFocus();
}

// Stores the return being typed. It answers true once the service has stored it, and false
// whenever the return is still unsaved by this call, be it for lack of the right, an answer of no
// or an error.
bool TFormNFDev::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    // A code above 0 means this return is already stored; leaving here keeps a second click from
    // recording it twice.
    if (m_nfcod > 0) return false;
    // A company whose setting is null counts as 'N', through the coalesce, and is not asked about
    // missing instalments.
    const bool permite = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(conf_perm_cpr_nfdev, 'N') from conf where confempparcod = :0"),
                                                    EmpresaAtual))
                             .trimmed() == QLatin1String("S");
    if (permite && m_parcelas.empty() &&
        MostrarMensagem(QStringLiteral("A operação selecionada permite gerar contas a receber, mas nenhuma parcela foi lançada. \r\n"
                                       "Deseja lançar mesmo assim ?"),
                        tmConfirmacao) != mrYes)
        return false;
    TDadosDevolucaoFornecedor d;
    d.fornecedor = EditForn->text().trimmed().toInt();
    d.operacao = EditOp->text().trimmed().toInt();
    d.motivo = EditMotivo->text().trimmed().toInt();
    // The issue date is the day Novo was pressed: a return begun at 23:50 and saved after midnight
    // keeps the first day.
    d.emissao = m_criacao.date();
    // An incomplete date reaches the service as an invalid QDate, because SairDataSaida lets it
    // pass without a word.
    d.saida = QDate::fromString(EditSaida->text(), QStringLiteral("dd/MM/yyyy"));
    d.notaEntrada = m_notaDevolvida;
    d.tipoFrete = RadioFOB->isChecked() ? QStringLiteral("F") : QStringLiteral("C");
    d.observacao = MemoObs->toPlainText();
    // All the loaded items and batches go along, including those whose quantity is still 0;
    // telling them apart is left to the service.
    d.itens = m_carga.itens;
    d.lotes = m_carga.lotes;
    d.parcelas = m_parcelas;
    try {
        TServicoDevolucaoFornecedor s;
        // The assignment happens only if the service returns. After an exception m_nfcod is still
        // 0, so the return stays open and the user can correct it and save again.
        m_nfcod = s.Gravar(d);
    } catch (const Abortar &) {
        // Abortar ends the saving without a message, while other errors of type Excecao show
        // theirs.
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // The invoice number does not exist before the saving, and the note is read back as well, so
    // the window shows what was stored and not what was typed.
    EditNfnum->setText(ValorTexto(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), m_nfcod)));
    MemoObs->setPlainText(ValorTexto(SelecionarValor(QStringLiteral("select nfobs from nf where nfcod = :0"), m_nfcod)));
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // m_nfcod is now above 0, so this call locks the header and the instalment edits.
    atualizarEdicao();
    return true;
}

void TFormNFDev::Imprimir()
{
    // The report receives nothing but the code of the return, so a return still being typed has
    // nothing to print.
    if (m_nfcod <= 0) return;
    TRelatorioVisualizador r(QStringLiteral("zb_mapa_devolforn"));
    r.AdicionarParametroInteiro(QStringLiteral("P_NFCOD"), m_nfcod);
    r.Visualizar(frVisualizar);
}

void TFormNFDev::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // a return being typed was saved, given up or kept by the window's leaving question
    TFormBase::FormClose(sender, acao);
}

bool TFormNFDev::eventFilter(QObject *objeto, QEvent *evento)
{
    // a space in "NF.A.Devolver" while entering opens the list of the supplier's invoices
    if (objeto == EditNFDevolNum && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        // The same condition as in atualizarEdicao: bbLnf is disabled for a stored return, and the
        // key must not get round that.
        if (m_criacao.isValid() && m_nfcod == 0) EscolherNotaDevolvida();
        // The space is consumed even when no list opens; other keys go on to the base class.
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}

// Rows of a loaded invoice count even with quantity 0, so choosing the invoice is enough to lock
// supplier and operation.
bool TFormNFDev::temItens() const { return GridItens->rowCount() > 0; }

void TFormNFDev::SairFornecedor()
{
    const QString codigo = EditForn->text().trimmed();
    // Most of the time the edit is left unchanged; without this test, leaving it with items loaded
    // would bring up the refusal each time.
    if (codigo == m_fornLembrado) return;
    if (temItens()) {
        // The accepted code is restored before the message box opens. The box takes the focus, and
        // should editingFinished fire again, the codes already match and the method returns at
        // once.
        EditForn->setText(m_fornLembrado);
        MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
        return;
    }
    m_fornLembrado = codigo;
    // The join with forn means that a code registered in par but not as a supplier gets no name.
    LabelFornDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from forn join par on forparcod = :0 and forparcod = parcod"),
                                                     codigo.toInt())));
}

void TFormNFDev::SairOperacao()
{
    const QString codigo = EditOp->text().trimmed();
    if (codigo == m_opLembrado) return;
    // The supplier has to come first. The refusal puts back the last accepted operation, which is
    // empty in a new return.
    if (EditForn->text().trimmed().isEmpty()) {
        EditOp->setText(m_opLembrado);
        MostrarMensagem(QStringLiteral("Selecione o fornecedor da nota fiscal."), tmAdvertencia);
        return;
    }
    // The loaded items were fetched for the current operation, so another one would leave them
    // with data of the old.
    if (temItens()) {
        EditOp->setText(m_opLembrado);
        MostrarMensagem(QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!"), tmInformacao);
        return;
    }
    m_opLembrado = codigo;
    LabelOpDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0 "
                                                                  "and opnfnat = 'S' and opnftopnfcod = 'DF' and coalesce(opnfsit, 'A') <> 'I'"),
                                                   codigo.toInt())));
    // The description doubles as the test of the operation: it is filled for an exit operation of
    // type 'DF' that is not inactive, where a null opnfsit counts as 'A'. Any other code leaves
    // the label blank and the instalments are not touched.
    if (!LabelOpDes->text().isEmpty()) HabilitarParcelas();
}

void TFormNFDev::HabilitarParcelas()
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(EditOp->text().trimmed().toInt(), op);
    // atualizarEdicao enables the instalment edits from this flag, so it is set before that call
    // at the end.
    m_operacaoGeraContas = op.geraContas;
    // a new operation starts the instalments again
    if (m_criacao.isValid() && m_nfcod == 0) {
        // List and grid are emptied together, since LancarParcela redraws the grid from the list
        // and old instalments would come back with the next one added.
        m_parcelas.clear();
        GridParcelas->setRowCount(0);
    }
    atualizarEdicao();
}

// The two comparisons leave the issue date as the one date that passes without a warning: for a
// return issued on 12/03/2025, both 11/03 and 13/03 are reported. The typed text stays in the edit
// and the focus returns to it.
void TFormNFDev::SairDataSaida()
{
    if (!m_criacao.isValid()) return;
    const QDate saida = QDate::fromString(EditSaida->text(), QStringLiteral("dd/MM/yyyy"));
    // An incomplete date is not reported here, so the user can leave the edit and finish it later.
    if (!saida.isValid()) return;
    if (saida < m_criacao.date()) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
        EditSaida->setFocus();
    } else if (saida > m_criacao.date()) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser posterior à data atual."), tmAdvertencia);
        EditSaida->setFocus();
    }
}
