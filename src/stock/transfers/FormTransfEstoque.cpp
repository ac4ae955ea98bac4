/*
 * Drives a window with two pages: one builds a stock transfer in memory and records it, the other
 * shows and prints the balance of past transfers. Leaving the branch and operation edits copies
 * them into m_t, the product panel adds to m_t.itens, and gravar reads the rest of the header and
 * hands m_t to GravarTransferencia. Branches come first, then the operation, then the items, which
 * lock the earlier choices. m_editando tells whether a transfer is open, and m_codigoLembrado
 * stops a product code from being searched again when the focus moves.
 */
#include "stock/transfers/FormTransfEstoque.h"

#include "framework/business/ExpressoesEstoque.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "stock/transfers/ConsultaTransferencia.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

QLineEdit *EditTransf(QWidget *pai, const char *nome, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

QToolButton *BotaoTransf(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    return b;
}

// The grid starts with no rows and is sized by whoever fills it. Editing is off because the cells
// are copies: a change typed there would not reach m_t.itens.
QTableWidget *GradeTransf(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

// The grid takes ownership of the new cell and deletes the one it replaces, so refilling a row
// leaks nothing. The row must exist already, which is why callers set the row count first.
void CelulaTransf(QTableWidget *g, int linha, int coluna, const QString &texto, bool numero = false)
{
    auto *c = new QTableWidgetItem(texto);
    if (numero) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, c);
}

QString QtdeTransf(const Decimal &d) { return d.paraTexto().replace(u'.', u','); }

// "pardes" and "parfan" of a company, empty when the code is not one.
QVariantList NomesEmpresaTransf(int codigo)
{
    // Two columns come back as a list of two values. Callers either test for size 2 or read with
    // value(i), which yields an empty variant past the end, so an unknown code blanks the name
    // edits without a special case.
    return SelecionarValor(QStringLiteral("select pardes, parfan from emp join par on parcod = empparcod where empparcod = :0"), codigo).toList();
}

const QString kListaEmpresaTransf = QStringLiteral(
    "select parcod as Código, pardes as RazaoSocial, parfan as Fantasia, parcnpjcpf as CNPJ from emp "
    "join par on parcod = empparcod where cast(pardes as varchar(254)) like :0 order by parcod");
// ":0" the pattern, then the sending and the receiving branch
const QString kListaOperacaoTransf = QStringLiteral(
    "select opnfcod as Codigo, cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) as Descricao from opnf "
    "join tribtransf on opnfcod in (tribtransfprincopnfcod, tribtransfalternopnfcod, tribtransfalter2nopnfcod) "
    "where cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) like :0 and tribtransforigempparcod = :1 "
    "and tribtransfdestempparcod = :2 and opnfsit = 'A' and opnfnat = 'S' and opnftopnfcod in ('TF') order by 2");
// the consultation's branches, by trade name
const QString kListaEmpresaConsultaTransf = QStringLiteral(
    "select parcod as Código, parfan as Fantasia, parcnpjcpf as CNPJ from emp "
    "join par on parcod = empparcod where cast(parfan as varchar(254)) like :0 order by parcod");
// Accepts a typed carrier code under the same conditions as the list below, type 'TR' and not
// inactive. Keep the two alike, or a carrier could be picked from the list and then refused by
// gravar, which checks with this query.
const QString kSqlTranspTransf = QStringLiteral(
    "select pardes from forn join par on forparcod = parcod where forparcod = :0 and fortforcod = 'TR' and parsit <> 'I'");
const QString kListaTranspTransf = QStringLiteral(
    "select forparcod, pardes as Descrição, parcnpjcpf as CNPJ from forn join par on forparcod = parcod "
    "and fortforcod = 'TR' and pardes like :0 and parsit <> 'I' order by pardes");
const QString kSqlVeiTransf = QStringLiteral("select veides, veiplaca from vei where veicod = :0");
const QString kListaVeiTransf =
    QStringLiteral("select veicod, veides as Descricao, veiplaca as Placa from vei where veides like :0 order by veides");

} // namespace

// Builds both pages, then wires them. The event filters, connections and lookups come after the
// widgets because they use the member pointers, and ajustarEstado and mostrarItens close the
// constructor because they touch widgets from the whole first page.
TFormTransfEstoque::TFormTransfEstoque(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormTransfEstoque"));
    setWindowTitle(QStringLiteral("Transferência entre Filiais"));
    auto *raiz = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(kTituloTransferencia, this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    raiz->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbNovo = BotaoTransf(this, "tbNovo", QStringLiteral("&Novo"));
    tbGravar = BotaoTransf(this, "tbGravar", QStringLiteral("&Gravar"));
    tbSair = BotaoTransf(this, "tbSair", QStringLiteral("&Sair"));
    for (QToolButton *b : {tbNovo, tbGravar, tbSair}) barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);
    PageControl = new QTabWidget(this);
    raiz->addWidget(PageControl);

    // page "Transferência"
    auto *pagina = new QWidget(this);
    auto *v = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    EditEmpOrigCod = EditTransf(this, "EditEmpOrigCod", false);
    EditEmpOrigDes = EditTransf(this, "EditEmpOrigDes", true);
    EditEmpOrigFan = EditTransf(this, "EditEmpOrigFan", true);
    DBEditEmpDestCod = EditTransf(this, "DBEditEmpDestCod", false);
    EditEmpDestDes = EditTransf(this, "EditEmpDestDes", true);
    EditEmpDestFan = EditTransf(this, "EditEmpDestFan", true);
    DBEdit9 = EditTransf(this, "DBEdit9", false);
    EditOpNFDes = EditTransf(this, "EditOpNFDes", true);
    cbModelo = new QComboBox(this);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    // The order and the first two characters both matter: SairOperacao selects the model by index,
    // 0 or 1, and lerCabecalho stores the leading "55" or "01" of the chosen text.
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    cbTipoFrete = new QComboBox(this);
    cbTipoFrete->setObjectName(QStringLiteral("cbTipoFrete"));
    // The position in this list is the value recorded: lerCabecalho saves "0" for Emitente, "1"
    // for Destinatário and "2" for Terceiros. Reordering the entries would change what is stored.
    cbTipoFrete->addItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros")});
    DBEditTranspCod = EditTransf(this, "DBEditTranspCod", false);
    EditTranspDes = EditTransf(this, "EditTranspDes", true);
    DBEditVeiCod = EditTransf(this, "DBEditVeiCod", false);
    EditVeiDes = EditTransf(this, "EditVeiDes", true);
    EditVeiPlaca = EditTransf(this, "EditVeiPlaca", true);
    MemoObs = new QPlainTextEdit(this);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    bbEmpOrig = BotaoTransf(this, "bbEmpOrig", QStringLiteral("..."));
    bbEmpDest = BotaoTransf(this, "bbEmpDest", QStringLiteral("..."));
    bbOpNF = BotaoTransf(this, "bbOpNF", QStringLiteral("..."));
    bbTransp = BotaoTransf(this, "bbTransp", QStringLiteral("..."));
    bbVei = BotaoTransf(this, "bbVei", QStringLiteral("..."));
    int l = 0;
    // Puts the label in column 0 and the widgets from column 1 on, then moves to the next row. The
    // row counter l is captured by reference, so successive calls stack downwards.
    auto linha = [&](const QString &rotulo, const QList<QWidget *> &ws) {
        g->addWidget(new QLabel(rotulo, this), l, 0);
        int c = 1;
        for (QWidget *w : ws) g->addWidget(w, l, c++);
        ++l;
    };
    linha(QStringLiteral("Empresa Origem"), {EditEmpOrigCod, bbEmpOrig, EditEmpOrigDes, EditEmpOrigFan});
    linha(QStringLiteral("Empresa Destino"), {DBEditEmpDestCod, bbEmpDest, EditEmpDestDes, EditEmpDestFan});
    linha(QStringLiteral("Operação"), {DBEdit9, bbOpNF, EditOpNFDes});
    linha(QStringLiteral("Modelo"), {cbModelo, new QLabel(QStringLiteral("Frete"), this), cbTipoFrete});
    linha(QStringLiteral("Transportadora"), {DBEditTranspCod, bbTransp, EditTranspDes});
    linha(QStringLiteral("Veículo"), {DBEditVeiCod, bbVei, EditVeiDes, EditVeiPlaca});
    linha(QStringLiteral("Observação"), {MemoObs});
    v->addLayout(g);
    auto *item = new QHBoxLayout;
    bbPro = BotaoTransf(this, "bbPro", QStringLiteral("Pro."));
    bbseta = BotaoTransf(this, "bbseta", QStringLiteral(">"));
    Edit10 = EditTransf(this, "Edit10", false);
    EditUveCod = EditTransf(this, "EditUveCod", false);
    // Hidden, but part of the state: it carries the packaging code from the product list or from a
    // double click in the grid to PesquisarProduto, and from there to LancarItem.
    EditUveCod->hide();
    EditProDes = EditTransf(this, "EditProDes", true);
    EditUveDes = EditTransf(this, "EditUveDes", true);
    EditQtdeDisp = EditTransf(this, "EditQtdeDisp", true);
    EditUN = EditTransf(this, "EditUN", true);
    EditMult = EditTransf(this, "EditMult", true);
    EditValor = EditTransf(this, "EditValor", false);
    EditQtde = EditTransf(this, "EditQtde", false);
    // decimal values only, no sign, one comma
    for (QLineEdit *e : {EditValor, EditQtde})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*,?[0-9]*")), e));
    // Brings back the search mode that FormDestroy saved for the user. Just the two other known
    // captions are accepted, so an empty or unexpected value leaves "Pro." in place.
    const QString modo = LerRegistroUsuario(QStringLiteral("nf_bbpro_Caption"));
    if (modo == QLatin1String("Ref.") || modo == QLatin1String("C.B.")) bbPro->setText(modo);
    for (QWidget *w : QList<QWidget *>{bbPro, bbseta, Edit10, EditProDes, EditUveDes, new QLabel(QStringLiteral("Qtde. Disp."), this), EditQtdeDisp,
                                       EditUN, EditMult, new QLabel(QStringLiteral("Valor"), this), EditValor,
                                       new QLabel(QStringLiteral("Qtde"), this), EditQtde})
        item->addWidget(w);
    v->addLayout(item);
    // mostrarItens fills these columns by number, 0 to 7, so a title that is moved or inserted
    // here needs the same change there.
    DBGrid2 = GradeTransf(this, "DBGrid2",
                          {QStringLiteral("Cód.Pro"), QStringLiteral("Ref."), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
                           QStringLiteral("Un"), QStringLiteral("Mult"), QStringLiteral("Custo Total"), QStringLiteral("Qtde")});
    v->addWidget(DBGrid2);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    PainelItens = new QLabel(this);
    PainelTotal = new QLabel(this);
    StatusBar1->addWidget(PainelItens);
    StatusBar1->addWidget(PainelTotal);
    v->addWidget(StatusBar1);
    // This page has to stay the first tab, since tbNovoClick brings it forward by index 0.
    PageControl->addTab(pagina, QStringLiteral("Transferência"));

    // page "Consulta"
    auto *consulta = new QWidget(this);
    auto *vc = new QVBoxLayout(consulta);
    Image3 = BotaoTransf(this, "Image3", QStringLiteral("Filtros"));
    Image3->setToolTip(QStringLiteral("Mostra ou esconde os filtros"));
    vc->addWidget(Image3);
    GroupFiltro = new QWidget(this);
    GroupFiltro->setObjectName(QStringLiteral("GroupFiltro"));
    auto *f = new QGridLayout(GroupFiltro);
    // Today comes from the database, so both ends of the period start on the server's date even
    // where the workstation's clock differs.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DTP1 = new QDateEdit(hoje, this);
    DTP2 = new QDateEdit(hoje, this);
    for (QDateEdit *d : {DTP1, DTP2}) d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTP1->setObjectName(QStringLiteral("DTP1"));
    DTP2->setObjectName(QStringLiteral("DTP2"));
    EditOrigCod = EditTransf(this, "EditOrigCod", false);
    EditOrigDes = EditTransf(this, "EditOrigDes", true);
    EditDestCod = EditTransf(this, "EditDestCod", false);
    EditDestDes = EditTransf(this, "EditDestDes", true);
    bbOrig = BotaoTransf(this, "bbOrig", QStringLiteral("..."));
    bbDest = BotaoTransf(this, "bbDest", QStringLiteral("..."));
    // Without a focus policy these buttons are skipped by Tab, and a click on them leaves the
    // focus in the code edit, so its exit does not run before the list opens.
    for (QToolButton *b : {bbOrig, bbDest}) b->setFocusPolicy(Qt::NoFocus);
    f->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    f->addWidget(DTP1, 0, 1);
    f->addWidget(DTP2, 0, 3);
    f->addWidget(new QLabel(QStringLiteral("Filial origem"), this), 1, 0);
    f->addWidget(EditOrigCod, 1, 1);
    f->addWidget(bbOrig, 1, 2);
    f->addWidget(EditOrigDes, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("Filial destino"), this), 2, 0);
    f->addWidget(EditDestCod, 2, 1);
    f->addWidget(bbDest, 2, 2);
    f->addWidget(EditDestDes, 2, 3);
    bbSelAb = BotaoTransf(this, "bbSelAb", QStringLiteral("&Selecionar"));
    bbImprExtPro = BotaoTransf(this, "bbImprExtPro", QStringLiteral("&Imprimir"));
    // the consultation's actions are Tab stops after the filters (a tool button is clicked only
    // unless given a focus of its own): Tab from "Filial destino" reaches "Selecionar"
    for (QToolButton *b : {bbSelAb, bbImprExtPro}) b->setFocusPolicy(Qt::StrongFocus);
    f->addWidget(bbSelAb, 3, 1);
    f->addWidget(bbImprExtPro, 3, 3);
    vc->addWidget(GroupFiltro);
    // bbSelAbClick writes these columns by number, 0 to 6, in this same order.
    DBGrid1 = GradeTransf(this, "DBGrid1",
                          {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Un"),
                           QStringLiteral("Saída"), QStringLiteral("Entrada"), QStringLiteral("Saldo")});
    vc->addWidget(DBGrid1);
    StatusLanc = new QLabel(this);
    StatusLanc->setObjectName(QStringLiteral("StatusLanc"));
    vc->addWidget(StatusLanc);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    // These edits have their exit or their keys handled in eventFilter. The carrier and the
    // vehicle are absent because the lookup binder looks after their codes.
    for (QLineEdit *e : {EditEmpOrigCod, DBEditEmpDestCod, DBEdit9, Edit10, EditQtde, EditOrigCod, EditDestCod})
        e->installEventFilter(this);
    connect(tbNovo, &QToolButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    // Closing goes through closeEvent, so this button also asks about an unsaved transfer.
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(bbseta, &QToolButton::clicked, this, [this] { bbsetaClick(); });
    connect(bbPro, &QToolButton::clicked, this, [this] { PesquisarProduto(); });
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid2DblClick(); });
    connect(bbSelAb, &QToolButton::clicked, this, [this] { bbSelAbClick(); });
    connect(bbImprExtPro, &QToolButton::clicked, this, [this] { bbImprExtProClick(); });
    connect(Image3, &QToolButton::clicked, this, [this] { Image3Click(); });
    connect(bbEmpOrig, &QToolButton::clicked, this, [this] { AbrirLista(EditEmpOrigCod); });
    connect(bbEmpDest, &QToolButton::clicked, this, [this] { AbrirLista(DBEditEmpDestCod); });
    connect(bbOpNF, &QToolButton::clicked, this, [this] { AbrirLista(DBEdit9); });
    connect(bbOrig, &QToolButton::clicked, this, [this] { AbrirLista(EditOrigCod); });
    connect(bbDest, &QToolButton::clicked, this, [this] { AbrirLista(EditDestCod); });
    // the branches and the operation refuse before their lists (their buttons are the window's)
    // and are left through the window; a blank opens their lists through the binder
    m_lookupEmpOrig = VincularLookupCodigo(EditEmpOrigCod, bbEmpOrig, {}, kListaEmpresaTransf, {});
    m_lookupEmpDest = VincularLookupCodigo(DBEditEmpDestCod, bbEmpDest, {}, kListaEmpresaTransf, {});
    m_lookupOperacao = VincularLookupCodigo(DBEdit9, bbOpNF, {}, kListaOperacaoTransf, {});
    for (TCriadorLookup *l : {m_lookupEmpOrig, m_lookupEmpDest, m_lookupOperacao}) l->EntregarSaida();
    // The carrier and the vehicle depend on no other field of the transfer, so the binder receives
    // the query for a typed code as well as the list, and the edits that show the result: one for
    // the carrier, description and plate for the vehicle.
    m_lookupTransp = VincularLookupCodigo(DBEditTranspCod, bbTransp, kSqlTranspTransf, kListaTranspTransf, {EditTranspDes});
    m_lookupVei = VincularLookupCodigo(DBEditVeiCod, bbVei, kSqlVeiTransf, kListaVeiTransf, {EditVeiDes, EditVeiPlaca});
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Incluir);
    declararSemGravacao(bbSelAb);
    declararSemGravacao(bbImprExtPro);
    declararSemGravacao(Image3);
    declararSemGravacao(bbOrig);
    declararSemGravacao(bbDest);
    // The window opens with no transfer in progress: the entry fields stay disabled until
    // tbNovoClick, while the consultation can be used at once.
    ajustarEstado(false);
    mostrarItens();
}

// The caption of bbPro is itself the search mode, so saving its text is enough for the constructor
// to restore it. It is read before the base class does its own part of the destruction.
void TFormTransfEstoque::FormDestroy(QObject *sender)
{
    GravarRegistroUsuario(QStringLiteral("nf_bbpro_Caption"), bbPro->text());
    TFormBase::FormDestroy(sender);
}

// The one place that opens and closes the entry state. Novo and Gravar are opposites, so a
// transfer in progress cannot be replaced by a new one and a recorded one cannot be recorded
// again. The consultation's widgets are left out because they do not depend on a transfer.
void TFormTransfEstoque::ajustarEstado(bool editando)
{
    // Set before the widgets are disabled: disabling the edit that has the focus makes Qt move the
    // focus away, and eventFilter reads this flag to decide whether leaving Edit10 starts a
    // product search.
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    for (QWidget *w : QList<QWidget *>{EditEmpOrigCod, DBEditEmpDestCod, DBEdit9, cbModelo, cbTipoFrete, DBEditTranspCod, DBEditVeiCod, MemoObs,
                                       Edit10, bbPro, bbseta, EditValor, EditQtde, bbEmpOrig, bbEmpDest, bbOpNF, bbTransp, bbVei})
        w->setEnabled(editando);
}

void TFormTransfEstoque::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // A fresh value drops the branches, the operation and the items together. The edits are
    // cleared to match, because the exits compare their text with m_t to detect a change.
    m_t = TTransferencia{};
    for (QLineEdit *e : {EditEmpOrigCod, EditEmpOrigDes, EditEmpOrigFan, DBEditEmpDestCod, EditEmpDestDes, EditEmpDestFan, DBEdit9, EditOpNFDes,
                         DBEditTranspCod, EditTranspDes, DBEditVeiCod, EditVeiDes, EditVeiPlaca})
        e->clear();
    MemoObs->clear();
    cbTipoFrete->setCurrentIndex(0);
    limparPainel();
    mostrarItens();
    // The edits must be enabled before the focus is given, since a disabled widget does not take
    // it.
    ajustarEstado(true);
    PageControl->setCurrentIndex(0);
    EditEmpOrigCod->setFocus();
}

// Takes the typed code of one branch into m_t. An unchanged code does nothing, a change with items
// entered is undone, and an unknown code leaves the branch at 0 with its edits blank. A change
// that gets through also drops the operation.
void TFormTransfEstoque::SairEmpresa(bool origem)
{
    QLineEdit *cod = origem ? EditEmpOrigCod : DBEditEmpDestCod;
    const int codigo = cod->text().trimmed().toInt();
    // A reference into m_t, so the assignments below change the transfer itself and not a copy.
    int &atual = origem ? m_t.origem : m_t.destino;
    // Focus also leaves the edit when a message or another window opens. Without this return,
    // merely passing through the field would clear the operation chosen for the pair.
    if (codigo == atual) return;
    if (!m_t.itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("A Filial não pode ser alterada quando se tem item lançado!"), tmAdvertencia);
        // The names beside the code were not touched, so putting the code back is enough to
        // restore the row.
        cod->setText(atual > 0 ? QString::number(atual) : QString());
        return;
    }
    const QVariantList nomes = NomesEmpresaTransf(codigo);
    // Two names mean the company exists. With origin 1 and a typed 3, the origin becomes 3 if it
    // is found and 0 otherwise; in the second case the empty list also blanks both name edits
    // below.
    atual = nomes.size() == 2 ? codigo : 0;
    if (atual == 0) cod->clear();
    (origem ? EditEmpOrigDes : EditEmpDestDes)->setText(ValorTexto(nomes.value(0)));
    (origem ? EditEmpOrigFan : EditEmpDestFan)->setText(ValorTexto(nomes.value(1)));
    if (origem && atual > 0) {
        try {
            // The origin is checked as soon as it is known, with 0 standing for a destination not
            // yet considered. A refusal takes the code back to 0, so the later steps see no origin
            // chosen.
            VerificarEmpresasTransferencia(atual, 0);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            atual = 0;
            cod->clear();
            EditEmpOrigDes->clear();
            EditEmpOrigFan->clear();
        }
    }
    // The permitted operations are registered per pair of origin and destination, so one chosen
    // for the former pair cannot be kept.
    m_t.operacao = 0;
    DBEdit9->clear();
    EditOpNFDes->clear();
}

// Takes the typed operation into m_t after checking that it may change and that it is allowed for
// the two branches. The same query gives the description, so an empty answer serves as the refusal
// of the code.
void TFormTransfEstoque::SairOperacao()
{
    const int codigo = DBEdit9->text().trimmed().toInt();
    if (codigo == m_t.operacao) return;
    // Items are tested first because they lock the operation whatever the branches are. The branch
    // tests apply to a code above 0, so clearing the field is accepted even before the branches
    // are chosen.
    QString recusa;
    if (!m_t.itens.isEmpty())
        recusa = QStringLiteral("A Operação não pode ser alterada quando se tem item lançado.");
    else if (codigo > 0 && m_t.origem <= 0)
        recusa = QStringLiteral("Selecione a Empresa Origem.");
    else if (codigo > 0 && m_t.destino <= 0)
        recusa = QStringLiteral("Selecione a Empresa Destino.");
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        DBEdit9->setText(m_t.operacao > 0 ? QString::number(m_t.operacao) : QString());
        // With items there is no other field to correct, so the focus is left alone. Otherwise it
        // goes to the first branch missing, the origin before the destination.
        if (m_t.itens.isEmpty()) (m_t.origem <= 0 ? EditEmpOrigCod : DBEditEmpDestCod)->setFocus();
        return;
    }
    // only the operations the transfer rules allow for the pair of branches
    const QString descricao = ValorTexto(SelecionarValor(
        QStringLiteral("select cast(opnfdes || ' - ' || cast(opnfsta as varchar(2)) as varchar(254)) from opnf "
                       "join tribtransf on tribtransforigempparcod = :0 and tribtransfdestempparcod = :1 "
                       "and opnfcod in (tribtransfprincopnfcod, tribtransfalternopnfcod, tribtransfalter2nopnfcod) "
                       "where opnfsit = 'A' and opnfcod = :2 and opnfnat = 'S' and opnftopnfcod in ('TF') limit 1"),
        {m_t.origem, m_t.destino, codigo}));
    // An operation that is inactive, not outgoing, of another type or not registered for this pair
    // gives no description and becomes 0, which LancarItem later refuses.
    m_t.operacao = descricao.isEmpty() ? 0 : codigo;
    if (m_t.operacao == 0) DBEdit9->clear();
    EditOpNFDes->setText(descricao);
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(m_t.operacao, op);
    // The operation's status proposes the model: "G" selects index 1, the "01" form, and other
    // values select index 0, the "55" NF-e. The user can still change it before saving.
    cbModelo->setCurrentIndex(op.status == QLatin1String("G") ? 1 : 0);
}

// Steps the search mode through Pro., Ref. and C.B. and back to Pro. PesquisarProduto compares
// these same texts, so a caption changed here must be changed there and in the constructor.
void TFormTransfEstoque::bbsetaClick()
{
    const QString modo = bbPro->text();
    bbPro->setText(modo == QLatin1String("Pro.") ? QStringLiteral("Ref.") : modo == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro."));
}

// Returns the panel to no product. The remembered code must go too, or typing the same code again
// would be taken as already searched; so must the hidden packaging code, or the next product would
// be loaded with the packaging of the last one.
void TFormTransfEstoque::limparPainel()
{
    m_produto = 0;
    m_codigoLembrado.clear();
    for (QLineEdit *e : {Edit10, EditUveCod, EditProDes, EditUveDes, EditQtdeDisp, EditUN, EditMult, EditValor, EditQtde}) e->clear();
}

// Turns the text of Edit10 into a product and a packaging, then fills the panel. It is reached by
// Enter, by leaving the edit, by the bbPro button, by the product list and by a double click in
// the grid, so it must stand being called twice for one code. It finds the product, settles the
// packaging, deals with an item already entered and ends in carregarEmbalagem.
void TFormTransfEstoque::PesquisarProduto()
{
    const QString codigo = Edit10->text().trimmed();
    // A code already handled is not searched again. Callers that do want a repeat clear
    // m_codigoLembrado first, as DBGrid2DblClick and AbrirLista do.
    if (codigo == m_codigoLembrado && !codigo.isEmpty()) return;
    m_codigoLembrado = codigo;   // leaving the edit while a question is open asks nothing more
    if (m_t.destino <= 0) {
        Edit10->clear();
        MostrarMensagem(QStringLiteral("Informe a Empresa Destino."), tmAdvertencia);
        DBEditEmpDestCod->setFocus();
        return;
    }
    if (codigo.isEmpty()) {
        limparPainel();
        return;
    }
    // The mode picks one of three fixed conditions, and the typed code travels as a parameter
    // instead of being joined to the SQL. The search runs at the origin, or at the current company
    // while no origin is chosen, and skips products marked there as out of line.
    const QString modo = bbPro->text();
    const QString condicao = modo == QLatin1String("Ref.") ? QStringLiteral("p.proref = :1")
                             : modo == QLatin1String("C.B.") ? QStringLiteral("u.uvecodbar = :1")
                                                             : QStringLiteral("p.procod = cast(:1 as integer)");
    // the product and its packaging (the barcode's, or the only one) at the sending branch
    const auto q = AbrirConsulta(QStringLiteral("select p.procod, u.uvecod from pro p join uve u on u.uveprocod = p.procod "
                                                "join est e on e.estprocod = p.procod and e.estempparcod = :0 and e.estforalinha <> 'S' where ") +
                                     condicao + QStringLiteral(" order by u.uvetipo, u.uvecod"),
                                 {m_t.origem > 0 ? m_t.origem : EmpresaAtual, codigo});
    if (q->vazia()) {
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmAdvertencia);
        limparPainel();
        return;
    }
    const int produto = q->inteiro(QStringLiteral("procod"));
    // Above 0 when the product list or a double click in the grid has already settled the
    // packaging. In that case the choices below are passed over, except for a barcode.
    int embalagem = EditUveCod->text().toInt();
    if (modo == QLatin1String("C.B.")) {
        // A barcode belongs to a packaging and not just to a product, so the row it finds decides,
        // even over a code already in EditUveCod.
        embalagem = q->inteiro(QStringLiteral("uvecod"));
    } else if (embalagem <= 0 && q->quantidadeLinhas() == 1) {
        // The join yields one row per packaging, so a single row leaves nothing to ask.
        embalagem = q->inteiro(QStringLiteral("uvecod"));
    } else if (embalagem <= 0) {
        // several packagings: the user picks one
        auto *codigo = new QLineEdit(this);
        // Two hidden edits receive the columns of the chosen row, because the search writes its
        // result into edits. Leaving the list without a choice keeps this one empty, which reads
        // as 0 and clears the panel below.
        auto *emb = new QLineEdit(this);
        codigo->hide();
        emb->hide();
        PesquisarCodigoSemFonte({codigo, emb}, {},
                                QStringLiteral("select procod as Código, uvecod as Embalagem, prodes as Descrição, uvedes as EmbDes, uveun as UN, "
                                               "uvemult as Mult, proref as Referência, uvecodbar as Código_Barras from pro "
                                               "join uve on uveprocod = procod where prodes like :0 and procod = :1 order by Descrição "),
                                false, true, true, {produto});
        embalagem = emb->text().toInt();
        // The edits belong to the window and would otherwise pile up until it closes, one pair for
        // each choice of packaging.
        codigo->deleteLater();
        emb->deleteLater();
        if (embalagem <= 0) {
            limparPainel();
            return;
        }
    }
    // the same product and packaging already typed: change, remove or leave it
    for (int i = 0; i < m_t.itens.size(); ++i) {
        // Both codes must match for the question to be asked. The same product in another
        // packaging passes this loop and is replaced later, in LancarItem.
        if (m_t.itens[i].produto != produto || m_t.itens[i].embalagem != embalagem) continue;
        // Answer 7 removes the item and ends here, so the index is not used after the removal.
        // Answer 6 goes on to load the product for new figures. Another answer leaves the item as
        // it was and clears the panel.
        const int r = MostrarMensagem(QStringLiteral("Produto já lançado."), tmAlterarExcluirCancelar);
        if (r == 7) {
            m_t.itens.removeAt(i);
            mostrarItens();
            limparPainel();
            return;
        }
        if (r != 6) {
            limparPainel();
            return;
        }
        break;
    }
    // LancarItem takes the product from this member and not from the edit, so it is set once the
    // product and its packaging are settled.
    m_produto = produto;
    // Must come before carregarEmbalagem moves the focus. In "Ref." mode a typed "AB1" that finds
    // product 15 leaves "15" in the edit; the exit then calls PesquisarProduto again, and without
    // this line "15" would be searched as a reference.
    m_codigoLembrado = QString::number(produto);
    Edit10->setText(m_codigoLembrado);
    carregarEmbalagem(produto, embalagem);
}

// Fills the panel for a product and packaging at the origin and leaves the cursor on the quantity.
// It proposes the branch's current cost and a quantity of 0, also when an existing item is being
// changed, so the item's former figures are not brought back.
void TFormTransfEstoque::carregarEmbalagem(int produto, int embalagem)
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(m_t.operacao, op);
    // The operation decides how the available quantity is worked out: with "S" by the expression
    // without pending stock, otherwise by the sale stock expression, which also takes the
    // packaging's alias. Both are truncated, so 7.9 shows as 7.
    const bool semPendente = op.estoquePendente == QLatin1String("S");
    const QVariantList v = SelecionarValor(
        QStringLiteral("select u.uvecod, u.uvedes, u.uveun, u.uvemult, e.estcustoreal, p.prodes, ") +
            (semPendente ? QStringLiteral("trunc(") + ExpressaoEstoqueSemPendente(QStringLiteral("e")) + u')'
                         : QStringLiteral("trunc(") + ExpressaoEstoqueVenda(QStringLiteral("e"), QStringLiteral("u")) + u')') +
            QStringLiteral(" from uve u join pro p on p.procod = u.uveprocod join est e on e.estprocod = u.uveprocod and e.estempparcod = :0 "
                           "where u.uvecod = :1 and u.uveprocod = :2"),
        {m_t.origem, embalagem, produto}).toList();
    // The query selects seven columns, read below by position. A shorter list means no row, for
    // instance when the product has no stock record at the origin.
    if (v.size() < 7) {
        MostrarMensagem(QStringLiteral("Produto não encontrado."), tmAdvertencia);
        limparPainel();
        return;
    }
    EditUveCod->setText(QString::number(embalagem));
    EditUveDes->setText(ValorTexto(v[1]));
    EditUN->setText(ValorTexto(v[2]));
    EditMult->setText(QtdeTransf(ValorDecimal(v[3])));
    EditValor->setText(ValorDecimal(v[4]).paraTextoBR(2, false));
    EditProDes->setText(ValorTexto(v[5]));
    EditQtdeDisp->setText(QtdeTransf(ValorDecimal(v[6])));
    // The 0 is selected at the end, so the first digit typed replaces it.
    EditQtde->setText(QStringLiteral("0"));
    EditQtde->setFocus();
    EditQtde->selectAll();
}

// Copies the header fields that have no exit of their own into m_t. The branches, the operation
// and the items are not read here because they entered m_t when they were accepted, and their
// edits may hold text not yet checked.
void TFormTransfEstoque::lerCabecalho()
{
    m_t.modelo = cbModelo->currentText().left(2);
    m_t.tipoFrete = QString::number(cbTipoFrete->currentIndex());
    // A blank or non-numeric code becomes 0, which stands for no carrier; the vehicle works the
    // same way.
    m_t.transportadora = DBEditTranspCod->text().toInt();
    m_t.veiculo = DBEditVeiCod->text().toInt();
    m_t.observacao = MemoObs->toPlainText();
}

// Validates the panel as an item and puts it in the transfer. On a refusal the panel keeps what
// was typed, so the user corrects one field instead of starting again.
void TFormTransfEstoque::LancarItem()
{
    if (m_t.operacao <= 0) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal."), tmAdvertencia);
        return;
    }
    // Quantity and value stay as the typed text, comma included. They are turned into numbers
    // where they are used, as in mostrarItens.
    TItemTransferencia item{m_produto, EditUveCod->text().toInt(), EditQtde->text().trimmed(), EditValor->text().trimmed()};
    try {
        // Throws to refuse. A refusal that names a field goes to mostrarRecusa, which also moves
        // the focus; another exception is just shown.
        ValidarItemTransferencia(m_t, item);
    } catch (const TRecusaItemTransferencia &r) {
        mostrarRecusa(r);
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    bool trocado = false;
    for (TItemTransferencia &i : m_t.itens)   // one item per product, whatever its packaging
        if (i.produto == item.produto) {
            // Replaces in place, so the item keeps its row in the grid. With product 15 entered as
            // 2 boxes, entering 5 single units of it leaves one item of 5 units, not two items.
            i = item;
            trocado = true;
        }
    if (!trocado) m_t.itens << item;
    mostrarItens();
    // Cleared after the item is stored, and the focus returns to the product code for the next
    // entry.
    limparPainel();
    Edit10->setFocus();
}

// Redraws the whole grid and the totals from m_t.itens, so it must be called after every change to
// that list. Row r shows item r, and DBGrid2DblClick relies on this match; sorting the grid would
// break it.
void TFormTransfEstoque::mostrarItens()
{
    DBGrid2->setRowCount(static_cast<int>(m_t.itens.size()));
    Decimal total;
    for (int r = 0; r < m_t.itens.size(); ++r) {
        const TItemTransferencia &i = m_t.itens[r];
        // Descriptions are read again for each item because the transfer keeps just the codes. The
        // packaging code alone finds the row.
        const QVariantList v = SelecionarValor(QStringLiteral("select p.proref, p.prodes, u.uvedes, u.uveun, u.uvemult from pro p "
                                                              "join uve u on u.uveprocod = p.procod where u.uvecod = :0"),
                                               i.embalagem).toList();
        const Decimal mult = ValorDecimal(v.value(4));
        // The value is per base unit, so the packaging's multiplier enters the cost: 2,50 with
        // quantity 3 of a box of 12 gives 90,00. The total adds these decimals and not the texts
        // formatted for the grid.
        const Decimal custo = TextoParaValor(i.valorUnitario) * TextoParaValor(i.quantidade) * mult;
        total += custo;
        CelulaTransf(DBGrid2, r, 0, QString::number(i.produto), true);
        CelulaTransf(DBGrid2, r, 1, ValorTexto(v.value(0)));
        CelulaTransf(DBGrid2, r, 2, ValorTexto(v.value(1)));
        CelulaTransf(DBGrid2, r, 3, ValorTexto(v.value(2)));
        CelulaTransf(DBGrid2, r, 4, ValorTexto(v.value(3)));
        CelulaTransf(DBGrid2, r, 5, QtdeTransf(mult), true);
        CelulaTransf(DBGrid2, r, 6, custo.paraTextoBR(2), true);
        CelulaTransf(DBGrid2, r, 7, i.quantidade, true);
    }
    PainelItens->setText(QStringLiteral("Qtde. Itens: ") + QString::number(m_t.itens.size()));
    PainelTotal->setText(QStringLiteral("Valor Total: ") + total.paraTextoBR(2));
}

// Loads the item of the current row back through PesquisarProduto, which finds it in the list and
// asks what to do with it. Outside an open transfer, or with no valid row, nothing happens.
void TFormTransfEstoque::DBGrid2DblClick()
{
    const int r = DBGrid2->currentRow();
    if (!m_editando || r < 0 || r >= m_t.itens.size()) return;
    // Forgets the last code, otherwise a second double click on the same product would return at
    // once.
    m_codigoLembrado.clear();
    Edit10->setText(QString::number(m_t.itens[r].produto));
    // Giving the packaging in advance avoids the choice among several and makes the search match
    // this very item.
    EditUveCod->setText(QString::number(m_t.itens[r].embalagem));
    const QString modo = bbPro->text();
    // The grid holds product codes, so the search must run in "Pro." mode whatever the user has
    // selected. The user's mode is put back once the search returns.
    bbPro->setText(QStringLiteral("Pro."));
    PesquisarProduto();
    bbPro->setText(modo);
}

void TFormTransfEstoque::tbGravarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_editando) gravar();
}

// Records the transfer and returns true once it is committed. On false the window stays in the
// entry state with m_t intact, so the user can correct and try again; closeEvent uses the result
// to decide whether the window may close.
bool TFormTransfEstoque::gravar()
{
    // the carrier or vehicle code still being typed (its exit has not run) must name a record
    for (const auto &[edit, sql, rotulo] : {std::tuple{DBEditTranspCod, &kSqlTranspTransf, QStringLiteral("Transportadora")},
                                            std::tuple{DBEditVeiCod, &kSqlVeiTransf, QStringLiteral("Veículo")}}) {
        const QString codigo = edit->text().trimmed();
        // A click on a tool button does not take the focus, so a code just typed may not have
        // passed through its exit. The edit with the focus is the one in doubt, and a blank is
        // accepted because both fields are optional here.
        if (focusWidget() != edit || codigo.isEmpty()) continue;
        bool ok = false;
        const int n = codigo.toInt(&ok);
        // The ok flag tells a text that is not a number from a real 0; either way a code without a
        // record stops the saving.
        if (!ok || !ExisteRegistro(*sql, n)) {
            MostrarMensagem(MensagemCodigoInexistente(rotulo), tmAdvertencia);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    // Read at the last moment, so the note, freight and model go as they stand on the screen.
    lerCabecalho();
    try {
        const TTransferenciaGravada g = GravarTransferencia(m_t, this);
        // Closing the entry state right after the commit keeps a later failure, or closing the
        // window, from leading to a second recording of the same transfer.
        ajustarEstado(false);
        // the transfer is committed: a failure to read back what left only shortens the message
        QString mensagem = QStringLiteral("Transferência gravada: Nota ") + QString::number(g.numero) + QStringLiteral(" Série ") + g.serie + u'.';
        // This inner try must stay: an exception let out of here would reach the outer handlers
        // and report a committed transfer as refused.
        try {
            mensagem = MensagemTransferenciaGravada(m_t, g);
        } catch (const Excecao &) {
        }
        MostrarMensagem(mensagem, tmInformacao);
        return true;
    } catch (const TRecusaItemTransferencia &r) {
        mostrarRecusa(r);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    return false;
}

// Shows the message first and moves the focus afterwards, because the message window takes the
// focus while it is open.
void TFormTransfEstoque::mostrarRecusa(const TRecusaItemTransferencia &r)
{
    MostrarMensagem(r.mensagem(), tmAdvertencia);
    QLineEdit *campo = nullptr;
    // A value added to TCampoTransferencia needs its own case here, otherwise the message appears
    // and the focus stays where it was.
    switch (r.campo()) {
    case TCampoTransferencia::Operacao: campo = DBEdit9; break;
    case TCampoTransferencia::EmpresaOrigem: campo = EditEmpOrigCod; break;
    case TCampoTransferencia::EmpresaDestino: campo = DBEditEmpDestCod; break;
    case TCampoTransferencia::Produto: campo = Edit10; break;
    case TCampoTransferencia::Quantidade: campo = EditQtde; break;
    case TCampoTransferencia::Nenhum: break;
    }
    // A field may be disabled when no transfer is open, and then it cannot take the focus.
    if (campo && campo->isEnabled()) {
        campo->setFocus();
        campo->selectAll();
    }
}

// With a transfer open, cancelling keeps the window, and so does answering yes when gravar fails,
// so a refused transfer is not lost. Answering no closes and drops it.
void TFormTransfEstoque::closeEvent(QCloseEvent *evento)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel || (r == mrYes && !gravar())) {
            evento->ignore();
            return;
        }
    }
    TFormBase::closeEvent(evento);
}

// isHidden tells whether the panel itself was hidden, while isVisible would also be false when the
// page around it is not on screen.
void TFormTransfEstoque::Image3Click() { GroupFiltro->setVisible(GroupFiltro->isHidden()); }

// Opens the list that belongs to an edit, after the checks that its exit would make. A choice in
// the transfer's fields then goes through the same exit method as a typed code, so both ways
// follow the same rules.
void TFormTransfEstoque::AbrirLista(QLineEdit *edit)
{
    if ((edit == EditEmpOrigCod || edit == DBEditEmpDestCod) && !m_t.itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("A Filial não pode ser alterada quando se tem item lançado!"), tmAdvertencia);
        return;
    }
    if (edit == EditEmpOrigCod || edit == DBEditEmpDestCod) {
        TCriadorLookup *l = edit == EditEmpOrigCod ? m_lookupEmpOrig : m_lookupEmpDest;
        // SairEmpresa runs just after a choice. It compares the new code with m_t, so picking the
        // branch already chosen changes nothing.
        if (l->Pesquisar(l->Botao)) SairEmpresa(edit == EditEmpOrigCod);
    } else if (edit == EditOrigCod || edit == EditDestCod) {
        // The consultation's branches are independent of m_t: the code stays in its edit and the
        // trade name, the second value, is shown beside it.
        if (PesquisarCodigoSemFonte({edit}, {}, kListaEmpresaConsultaTransf, false))
            (edit == EditOrigCod ? EditOrigDes : EditDestDes)->setText(ValorTexto(NomesEmpresaTransf(edit->text().toInt()).value(1)));
    } else if (edit == DBEdit9) {
        QLineEdit *foco = nullptr;
        QString recusa;
        // The same order of refusals as SairOperacao, but here the branches are required even with
        // a blank code, since the list itself depends on them.
        if (!m_t.itens.isEmpty()) {
            recusa = QStringLiteral("A Operação não pode ser alterada quando se tem item lançado.");
        } else if (m_t.origem <= 0) {
            recusa = QStringLiteral("Selecione a Empresa Origem.");
            foco = EditEmpOrigCod;
        } else if (m_t.destino <= 0) {
            recusa = QStringLiteral("Selecione a Empresa Destino.");
            foco = DBEditEmpDestCod;
        }
        if (!recusa.isEmpty()) {
            if (m_t.itens.isEmpty()) {   // with items the operation stays as it is
                DBEdit9->clear();
                EditOpNFDes->clear();
            }
            MostrarMensagem(recusa, tmAdvertencia);
            if (foco) foco->setFocus();
            return;
        }
        // Set at each opening because the branches may have changed since the last one. The order
        // matters: after the pattern in :0, the list expects the origin in :1 and the destination
        // in :2.
        m_lookupOperacao->ParametrosAdicionais = {m_t.origem, m_t.destino};
        if (m_lookupOperacao->Pesquisar(bbOpNF)) SairOperacao();
    } else if (edit == Edit10) {
        if (m_t.destino <= 0) {
            MostrarMensagem(QStringLiteral("Informe a Empresa Destino."), tmAdvertencia);
            return;
        }
        // One row per product and packaging, with the available quantity from the sale stock
        // expression. The first two columns are the codes that the search writes into Edit10 and
        // EditUveCod.
        const QString sql = QStringLiteral("select procod as Código, uvecod as EmbCod, prodes as Descrição, uvedes as Embalagem, trunc(") +
                            ExpressaoEstoqueVenda(QStringLiteral("e"), QStringLiteral("u")) +
                            QStringLiteral(") as Qtde_Disp, proref as ref, uveun as UN, uvemult as Mult, estcustoreal from pro "
                                           "join uve u on u.uveprocod = procod join est e on e.estprocod = procod and e.estforalinha <> 'S' "
                                           "left join marcas on marcascod = promarcascod where prodes like :0 and e.estempparcod = :1 order by prodes");
        if (PesquisarCodigoSemFonte({Edit10, EditUveCod}, {}, sql, false, true, true, {m_t.origem > 0 ? m_t.origem : EmpresaAtual})) {
            // The list returns a product code, so the search runs in "Pro." mode for this call and
            // the user's mode comes back after it. The packaging is already in EditUveCod, so it
            // is not asked again.
            const QString modo = bbPro->text();
            bbPro->setText(QStringLiteral("Pro."));
            m_codigoLembrado.clear();
            PesquisarProduto();
            bbPro->setText(modo);
        }
    }
}

// The query runs before the grid is touched, so a refused filter leaves the former rows on the
// screen. The number of records counts products, not invoices.
void TFormTransfEstoque::bbSelAbClick()
{
    try {
        const QList<TLinhaConsultaTransf> linhas =
            ConsultarTransferencias(EditOrigCod->text().toInt(), EditDestCod->text().toInt(), DTP1->date(), DTP2->date());
        DBGrid1->setRowCount(static_cast<int>(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r) {
            const TLinhaConsultaTransf &l = linhas[r];
            CelulaTransf(DBGrid1, r, 0, QString::number(l.produto), true);
            CelulaTransf(DBGrid1, r, 1, l.descricao);
            CelulaTransf(DBGrid1, r, 2, l.embalagem);
            CelulaTransf(DBGrid1, r, 3, l.unidade);
            CelulaTransf(DBGrid1, r, 4, QtdeTransf(l.saida), true);
            CelulaTransf(DBGrid1, r, 5, QtdeTransf(l.entrada), true);
            CelulaTransf(DBGrid1, r, 6, QtdeTransf(l.saldo), true);
        }
        StatusLanc->setText(QStringLiteral("Número de registros: ") + QString::number(linhas.size()));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Sends the report the filters and not the rows of the grid, so it can be printed without pressing
// "Selecionar" first. The check comes first, since the report is not created when it throws.
void TFormTransfEstoque::bbImprExtProClick()
{
    try {
        VerificarFiltroConsultaTransf(EditOrigCod->text().toInt(), EditDestCod->text().toInt());
        TRelatorioVisualizador r(QStringLiteral("zb_consulta_transf_mercadoria"));
        // Dates go as text with the year first, unlike the day-first format shown in the edits.
        r.AdicionarParametro(QStringLiteral("P_DTDE"), DTP1->date().toString(QStringLiteral("yyyy-MM-dd")));
        r.AdicionarParametro(QStringLiteral("P_DTATE"), DTP2->date().toString(QStringLiteral("yyyy-MM-dd")));
        r.AdicionarParametro(QStringLiteral("P_EMPTRANSF1"), EditOrigCod->text().trimmed());
        r.AdicionarParametro(QStringLiteral("P_EMPTRANSF2"), EditDestCod->text().trimmed());
        r.AdicionarParametroInteiro(QStringLiteral("P_USU"), FuncionarioUsuarioLogado());
        r.Visualizar(frVisualizar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// While a transfer is open, Escape means giving it up and not what the base form does with it.
// After a yes the items and the panel are emptied, and the header stays on view, disabled, until
// tbNovoClick clears it.
void TFormTransfEstoque::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        // Zeroing the key, passed by reference, tells the caller that it was used, whichever way
        // the question is answered.
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            m_t.itens.clear();
            mostrarItens();
            limparPainel();
            ajustarEstado(false);
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Runs the exits and special keys of the edits registered in the constructor. Focus events are
// passed on after handling, because the edit itself must still process the loss of focus; handled
// keys return true and stop here.
bool TFormTransfEstoque::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        // Leaving an edit also happens when a message opens, so these handlers may run again for
        // the same text. SairEmpresa and SairOperacao guard against this by comparing with m_t,
        // and PesquisarProduto by the remembered code.
        if (objeto == EditEmpOrigCod) SairEmpresa(true);
        else if (objeto == DBEditEmpDestCod) SairEmpresa(false);
        else if (objeto == DBEdit9) SairOperacao();
        else if (objeto == Edit10 && m_editando) PesquisarProduto();
        else if (objeto == EditOrigCod || objeto == EditDestCod) {
            auto *e = static_cast<QLineEdit *>(objeto);
            (objeto == EditOrigCod ? EditOrigDes : EditDestDes)->setText(ValorTexto(NomesEmpresaTransf(e->text().toInt()).value(1)));
        }
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space &&
               (objeto == Edit10 || objeto == EditOrigCod || objeto == EditDestCod)) {
        // The blank opens the list and is swallowed, so it is not typed into the code. The
        // transfer's branches and operation are absent from the condition because the binder
        // handles their blank.
        AbrirLista(static_cast<QLineEdit *>(objeto));
        return true;
    } else if (evento->type() == QEvent::KeyPress && objeto == EditQtde) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter on the quantity enters the item. Stopping the key here keeps it from the edit,
            // and from moving the focus after LancarItem has placed it.
            LancarItem();
            return true;
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == Edit10) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The search moves the focus to the quantity when it succeeds, which triggers the exit
            // of Edit10; the remembered code makes that second call return at once.
            PesquisarProduto();
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}
