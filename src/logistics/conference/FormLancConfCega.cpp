/*
 * Drives the window where the goods of a loading, or of a single order, are counted by reading
 * product codes. DM holds the conference and its items and tells which of the two kinds applies;
 * the widgets are redrawn from it. A reading runs from Editcodpro through EditcodproExit and
 * BuscarProdutoConferencia to AdicionarItem, either at once with quantity 1 or after EditQtde.
 * Items are added and deleted as the user goes, while the chosen loading or order waits in the
 * open edit of QConfCega until GravarConferenciaCega receives it.
 */
#include "logistics/conference/FormLancConfCega.h"

#include "logistics/conference/DMConfCega.h"
#include "logistics/conference/ModeloConfCega.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds a labelled field to one of the header groups. It is read-only because its value is looked
// up by ExibirCabecalho and not typed.
QLineEdit *campoCabecalhoConf(QWidget *pai, QFormLayout *f, const char *nome, const QString &rotulo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    f->addRow(rotulo, e);
    return e;
}

// A null or invalid date gives an empty text.
QString dataHoraConf(const QVariant &v) { return QLocale().toString(v.toDateTime(), QLocale::ShortFormat); }

// Reads "1.234,5" as 1234.5. Text that is not a number is not reported here: it gives a default
// Decimal, and AdicionarItemConferencia is left to accept or refuse that quantity.
Decimal quantidadeDigitadaConf(const QString &texto)
{
    Decimal d;
    const QString t = texto.trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::tentarLer(t, d) ? d : Decimal();
}

} // namespace

TFormLancConfCega::TFormLancConfCega(QWidget *pai) : TFormCRUDDataSet(QStringLiteral("formlancconfcega"), pai)
{
    setObjectName(QStringLiteral("FormLancConfCega"));
    setWindowTitle(QStringLiteral("Lançamento de Conferência Cega"));
    Painel->PanelTitulo->setText(QStringLiteral("LANÇAMENTO DE CONFERÊNCIA CEGA"));
    // Created before the fields because PorCarregamento and AcumulaQuantidade decide below what is
    // visible, and CriarDataSource hands out a member of it.
    DM = new TDMConfCega(this);

    QToolBar *barra = CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, SeparadorBarra, BotaoSair});
    layoutCorpo()->insertWidget(0, barra);
    LigarBotoesBarra<TFormLancConfCega>(this, {{"tbNovo", &TFormLancConfCega::tbNovoClick},
                                               {"tbAlterar", &TFormLancConfCega::tbAlterarClick},
                                               {"tbExcluir", &TFormLancConfCega::tbExcluirClick},
                                               {"tbBuscar", &TFormLancConfCega::tbBuscarClick},
                                               {"tbSair", &TFormLancConfCega::tbSairClick}});
    // Connected apart from the others because tbGravarClick returns a bool, which the lambda
    // drops.
    if (QToolButton *gravar = BotaoBarra(this, QStringLiteral("tbGravar")))
        connect(gravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });

    auto *cabecalho = new QHBoxLayout;
    gpCarregamento = new QGroupBox(QStringLiteral("Carregamento"), corpo());
    auto *fc = new QFormLayout(gpCarregamento);
    DBEdit1 = new QLineEdit(gpCarregamento);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    bbCar = new QToolButton(gpCarregamento);
    bbCar->setObjectName(QStringLiteral("bbCar"));
    bbCar->setText(QStringLiteral("..."));
    auto *linhaCar = new QHBoxLayout;
    linhaCar->addWidget(DBEdit1);
    linhaCar->addWidget(bbCar);
    fc->addRow(QStringLiteral("Código"), linhaCar);
    EditCarData = campoCabecalhoConf(gpCarregamento, fc, "EditCarData", QStringLiteral("Data"));
    EditCarQtdePedidos = campoCabecalhoConf(gpCarregamento, fc, "EditCarQtdePedidos", QStringLiteral("Qtde. de Pedidos"));
    EditCarQtdeEntradas = campoCabecalhoConf(gpCarregamento, fc, "EditCarQtdeEntradas", QStringLiteral("Qtde. de Entregas"));
    EditCarValor = campoCabecalhoConf(gpCarregamento, fc, "EditCarValor", QStringLiteral("Valor"));
    EditCarPeso = campoCabecalhoConf(gpCarregamento, fc, "EditCarPeso", QStringLiteral("Peso"));
    EditCarSta = campoCabecalhoConf(gpCarregamento, fc, "EditCarSta", QStringLiteral("Status"));
    gpPedido = new QGroupBox(QStringLiteral("Pedido"), corpo());
    auto *fp = new QFormLayout(gpPedido);
    DBEdit2 = new QLineEdit(gpPedido);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    bbPedido = new QToolButton(gpPedido);
    bbPedido->setObjectName(QStringLiteral("bbPedido"));
    bbPedido->setText(QStringLiteral("..."));
    auto *linhaPv = new QHBoxLayout;
    linhaPv->addWidget(DBEdit2);
    linhaPv->addWidget(bbPedido);
    fp->addRow(QStringLiteral("Código"), linhaPv);
    EditPvCliparcod = campoCabecalhoConf(gpPedido, fp, "EditPvCliparcod", QStringLiteral("Cliente"));
    EditPvPardes = campoCabecalhoConf(gpPedido, fp, "EditPvPardes", QString());
    EditPvdlanc = campoCabecalhoConf(gpPedido, fp, "EditPvdlanc", QStringLiteral("Data"));
    EditPvvtate = campoCabecalhoConf(gpPedido, fp, "EditPvvtate", QStringLiteral("Valor"));
    EditPvSta = campoCabecalhoConf(gpPedido, fp, "EditPvSta", QStringLiteral("Status"));
    cabecalho->addWidget(gpCarregamento);
    cabecalho->addWidget(gpPedido);
    layoutCorpo()->addLayout(cabecalho);
    // Both groups are built whatever the mode, so ExibirCabecalho can clear the fields of both
    // without testing it. Only the group of the current mode is shown, and campoCodigo picks the
    // code field that belongs to it.
    gpCarregamento->setVisible(DM->PorCarregamento());
    gpPedido->setVisible(!DM->PorCarregamento());

    auto *painel = new QWidget(corpo());
    painel->setObjectName(QStringLiteral("Panel1"));
    auto *g = new QGridLayout(painel);
    Editcodpro = new QLineEdit(painel);
    Editcodpro->setObjectName(QStringLiteral("Editcodpro"));
    EditProDes = new QLineEdit(painel);
    EditProDes->setObjectName(QStringLiteral("EditProDes"));
    EditProDes->setReadOnly(true);
    EditUveDes = new QLineEdit(painel);
    EditUveDes->setObjectName(QStringLiteral("EditUveDes"));
    EditUveDes->setReadOnly(true);
    LabelQtde = new QLabel(QStringLiteral("Quantidade"), painel);
    EditQtde = new QLineEdit(painel);
    EditQtde->setObjectName(QStringLiteral("EditQtde"));
    // EditEmb is never shown: it carries the packaging code of the current reading. While it is
    // empty the product counts as not resolved yet.
    EditEmb = new QLineEdit(painel);
    EditEmb->setObjectName(QStringLiteral("EditEmb"));
    EditEmb->hide();
    EditCodBar = new QLineEdit(painel);
    EditCodBar->setObjectName(QStringLiteral("EditCodBar"));
    EditCodBar->hide();
    g->addWidget(new QLabel(QStringLiteral("Produto"), painel), 0, 0);
    g->addWidget(Editcodpro, 1, 0);
    g->addWidget(EditProDes, 1, 1);
    g->addWidget(EditUveDes, 1, 2);
    g->addWidget(LabelQtde, 0, 3);
    g->addWidget(EditQtde, 1, 3);
    g->setColumnStretch(1, 3);
    layoutCorpo()->addWidget(painel);
    // When quantities accumulate, each reading counts as 1 and there is nothing to type.
    LabelQtde->setVisible(!DM->AcumulaQuantidade());
    EditQtde->setVisible(!DM->AcumulaQuantidade());

    auto *produtos = new QGroupBox(QStringLiteral("Produtos"), corpo());
    auto *vp = new QVBoxLayout(produtos);
    // The column positions matter to DBGrid1DblClick, which takes the product from the text of
    // column 1 and the packaging from the data attached to column 0.
    DBGrid1 = new QTableWidget(0, 5, produtos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Cód. Barras"), QStringLiteral("Produto"), QStringLiteral("."),
                                        QStringLiteral("Embalagem"), QStringLiteral("Qtde")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DBGrid1->verticalHeader()->hide();
    vp->addWidget(DBGrid1);
    layoutCorpo()->addWidget(produtos, 10);
    resize(900, 620);

    // editingFinished comes on Enter and can come again when the focus leaves. The second call
    // finds the code already in the record and returns early.
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] { DBEditCodigoExit(); });
    connect(DBEdit2, &QLineEdit::editingFinished, this, [this] { DBEditCodigoExit(); });
    // An empty text is no number, so clearing the field makes DBEditCodigoExit open the search. If
    // the user cancels it, ExibirCabecalho puts the previous code back.
    connect(bbCar, &QToolButton::clicked, this, [this] {
        DBEdit1->clear();
        DBEditCodigoExit();
    });
    connect(bbPedido, &QToolButton::clicked, this, [this] {
        DBEdit2->clear();
        DBEditCodigoExit();
    });
    // Enter (as the scanner sends), Tab or a click elsewhere resolves the product; Enter stays in
    // the field, so the next reading lands there too. A product already resolved (its packaging
    // shown, waiting for the quantity) is not read again when the focus leaves.
    DeclararEnterProprio(Editcodpro);
    connect(Editcodpro, &QLineEdit::editingFinished, this, [this] {
        const QString texto = Editcodpro->text().trimmed();
        // After a successful lookup the field holds the product's number even if a barcode was
        // read, and m_produtoResolvido is a copy of that number, so the two texts can be compared
        // directly.
        if (texto.isEmpty() || (texto == m_produtoResolvido && !EditEmb->text().isEmpty())) return;
        EditcodproExit();
    });
    // the focus leaving the entry panel for another control of the window clears it
    connect(qApp, &QApplication::focusChanged, this, [this, painel](QWidget *antes, QWidget *agora) {
        // A null on either side means that the focus came from or went outside the application,
        // and another window means a dialog such as the search. In neither case has the user
        // abandoned the reading.
        if (!antes || !agora || agora->window() != window()) return;
        if (painel->isAncestorOf(antes) && !painel->isAncestorOf(agora)) limparPainel();
    });
    // textEdited fires for the user's typing but not for setText or clear, so the lookup can write
    // to this field without erasing its own results. Emptying EditEmb here is also what lets a
    // changed code be read again.
    connect(Editcodpro, &QLineEdit::textEdited, this, [this] {
        EditEmb->clear();
        EditProDes->clear();
        EditUveDes->clear();
        EditCodBar->clear();
    });
    connect(EditQtde, &QLineEdit::returnPressed, this, [this] { EditQtdeEnter(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
    // The state passed in is ignored; the dataset is asked through editando(), so the widgets
    // follow the same source as the other methods.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { ajustarEntrada(editando()); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) {
        ExibirCabecalho();
        mostrarItens();
    };
    ajustarEntrada(false);
}

TFormLancConfCega::~TFormLancConfCega() = default;

TFonteDados *TFormLancConfCega::CriarDataSource() { return &DM->DsConfCega; }

// The edit state lives in the dataset, with no separate flag to keep in step. Cancelling QConfCega
// is therefore enough to leave it, but the widgets still have to be adapted with ajustarEntrada.
bool TFormLancConfCega::editando() const { return DM->QConfCega.editando(); }

QLineEdit *TFormLancConfCega::campoCodigo() const { return DM->PorCarregamento() ? DBEdit1 : DBEdit2; }

// Adapts the widgets to the edit state. The loading or order can be changed only while the grid is
// empty, because the items were counted against it. The row count is read from the grid, so after
// a change of items mostrarItens has to run first.
void TFormLancConfCega::ajustarEntrada(bool editandoCabecalho)
{
    habilitaCabecalho(editandoCabecalho && DBGrid1->rowCount() == 0);
    for (QWidget *w : {static_cast<QWidget *>(Editcodpro), static_cast<QWidget *>(EditQtde), static_cast<QWidget *>(LabelQtde)})
        w->setEnabled(editandoCabecalho);
    // while editing: the typed fields white, the descriptions info-yellow; otherwise all button-face
    const QString branco = QStringLiteral("background-color: white"), info = QStringLiteral("background-color: #ffffe1"),
                  face = QStringLiteral("background-color: #f0f0f0");
    for (QLineEdit *e : {Editcodpro, EditQtde}) e->setStyleSheet(editandoCabecalho ? branco : face);
    for (QLineEdit *e : {EditProDes, EditUveDes}) e->setStyleSheet(editandoCabecalho ? info : face);
}

// Read-only fields could still take the focus, and leaving them would fire editingFinished.
// Without a focus policy, Tab and mouse clicks pass them by.
void TFormLancConfCega::habilitaCabecalho(bool habilitar)
{
    for (QLineEdit *e : {DBEdit1, DBEdit2}) {
        e->setReadOnly(!habilitar);
        e->setFocusPolicy(habilitar ? Qt::StrongFocus : Qt::NoFocus);
    }
    bbCar->setEnabled(habilitar);
    bbPedido->setEnabled(habilitar);
}

// Redraws the header from DM->Conferencia(), including a code that was chosen but not saved yet.
// The fields are cleared first, so the early returns below leave blanks and not the data of the
// conference shown before.
void TFormLancConfCega::ExibirCabecalho()
{
    const TConfCegaAtual c = DM->Conferencia();
    DBEdit1->setText(c.Carregamento > 0 ? QString::number(c.Carregamento) : QString());
    DBEdit2->setText(c.Pedido > 0 ? QString::number(c.Pedido) : QString());
    for (QLineEdit *e : {EditCarData, EditCarQtdePedidos, EditCarQtdeEntradas, EditCarValor, EditCarPeso, EditCarSta, EditPvCliparcod,
                         EditPvPardes, EditPvdlanc, EditPvvtate, EditPvSta})
        e->clear();
    if (c.Carregamento <= 0 && c.Pedido <= 0) return;
    if (DM->PorCarregamento()) {
        const QVariantList v = ModeloConfCega::CabecalhoCarregamento(c.Empresa, c.Carregamento);
        // The values are taken by position, so the size is tested before indexing. A list of
        // another length, such as an empty one, leaves the header blank. v[4] is not displayed.
        if (v.size() != 7) return;
        EditCarData->setText(dataHoraConf(v[0]));
        EditCarQtdePedidos->setText(v[1].toString());
        EditCarValor->setText(ValorDecimal(v[2]).paraTextoBR(2));
        EditCarPeso->setText(ValorDecimal(v[3]).paraTextoBR(2));
        EditCarQtdeEntradas->setText(v[5].toString());
        EditCarSta->setText(v[6].toString());
    } else {
        const QVariantList v = ModeloConfCega::CabecalhoPedido(c.Empresa, c.Pedido);
        if (v.size() != 5) return;
        EditPvCliparcod->setText(v[0].toString());
        EditPvPardes->setText(v[1].toString());
        EditPvdlanc->setText(dataHoraConf(v[2]));
        EditPvvtate->setText(ValorDecimal(v[3]).paraTextoBR(2));
        EditPvSta->setText(v[4].toString());
    }
}

void TFormLancConfCega::mostrarItens()
{
    DBGrid1->setRowCount(0);
    TDataSet &q = DM->QCCI;
    if (!q.ativo()) return;
    // The walk leaves the dataset's cursor at the end. Code that needs a certain item has to
    // locate it again, as VerificarItemExistente does.
    for (q.primeiro(); !q.eof(); q.proximo()) {
        const int l = DBGrid1->rowCount();
        DBGrid1->insertRow(l);
        auto celula = [](const QString &t) { return new QTableWidgetItem(t); };
        auto *codbar = celula(q.campo(QStringLiteral("uvecodbar")).texto());
        // The packaging code has no column of its own. It travels with the first cell and,
        // together with the product, identifies the item when a row is deleted.
        codbar->setData(Qt::UserRole, q.campo(QStringLiteral("cciuvecod")).inteiro());
        DBGrid1->setItem(l, 0, codbar);
        DBGrid1->setItem(l, 1, celula(q.campo(QStringLiteral("cciprocod")).texto()));
        DBGrid1->setItem(l, 2, celula(q.campo(QStringLiteral("prodes")).texto()));
        DBGrid1->setItem(l, 3, celula(q.campo(QStringLiteral("uvedes")).texto()));
        DBGrid1->setItem(l, 4, celula(q.campo(QStringLiteral("cciqtde")).decimal().paraTextoBR(2)));
    }
}

void TFormLancConfCega::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // The conference gets its code here, before a loading or order is chosen. It is opened through
    // DM and not through this class's AbrirConferencia, which would end with the entry disabled.
    const int cccod = CriarConferenciaCega(EmpresaAtual, DM->PorCarregamento(), DM->AcumulaQuantidade());
    DM->AbrirConferencia(cccod);
    DM->QConfCega.editar();
    ExibirCabecalho();
    mostrarItens();
    ajustarEntrada(true);
    // The focus comes last, once ajustarEntrada has opened the code field for typing.
    campoCodigo()->setFocus();
}

void TFormLancConfCega::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    // Ignored when no conference is open and when an edit is already under way.
    if (!DM->QConfCega.ativo() || DM->QConfCega.vazio() || editando()) return;
    DM->QConfCega.editar();
    ajustarEntrada(true);
}

// Shows an existing conference with the entry disabled. An edit under way is cancelled before the
// check, so it is lost even when the result is false. The check turns down a code of another
// company and a conference whose status is 'EX'.
bool TFormLancConfCega::AbrirConferencia(int cccod)
{
    if (DM->QConfCega.editando()) DM->QConfCega.cancelar();
    if (!::ExisteRegistro(QStringLiteral("select 1 from confcega where cccod = :0 and ccempparcod = :1 and ccsta <> 'EX'"),
                        {cccod, EmpresaAtual}))
        return false;
    DM->AbrirConferencia(cccod);
    ExibirCabecalho();
    mostrarItens();
    ajustarEntrada(false);
    return true;
}

// Finds a conference by the number of its loading or order, not by its own code: the pattern is
// applied to cccarcod or ccpvcod, while the first column, cccod, is what AbrirConferencia
// receives. Conferences whose loading or order is no longer in 'MP' are not listed.
void TFormLancConfCega::tbBuscarClick()
{
    // the company is bound after the pattern
    const QString sql = DM->PorCarregamento()
        ? QStringLiteral("select cccod, cccarcod as \"Carregamento\", carsta as \"Sta\" from confcega "
                         "join car on carcod = cccarcod and carempparcod = ccempparcod "
                         "where cast(cccarcod as varchar(20)) like :0 and ccempparcod = :1 and ccsta <> 'EX' and carsta = 'MP' "
                         "order by cccod desc limit 200")
        : QStringLiteral("select cccod, ccpvcod as \"Pedido\", pardes as \"Cliente\" from confcega "
                         "join pv on pvcod = ccpvcod and pvempparcod = ccempparcod left join par on parcod = pvcliparcod "
                         "where cast(ccpvcod as varchar(20)) like :0 and ccempparcod = :1 and ccsta <> 'EX' and pvsta = 'MP' "
                         "order by cccod desc limit 200");
    QLineEdit escolhida;
    if (PesquisarCodigoSemFonte({&escolhida}, {}, sql, false, true, true, {EmpresaAtual}) && AbrirConferencia(escolhida.text().toInt()))
        campoCodigo()->setFocus();
}

// Lists the loadings or orders that may be chosen for a conference. DBEditCodigoExit also wraps
// this text as a subquery and refers to carcod or "Codigo" by name, so renaming those columns
// breaks the check of typed codes. An order that already has a conference with a status other than
// 'EX' is left out.
QString TFormLancConfCega::sqlPesquisa() const
{
    // ":0" the pattern, ":1" the company (bound after it)
    return DM->PorCarregamento()
        ? QStringLiteral("select carcod, carempparcod, carsta from car where cast(carcod as varchar(20)) like :0 and carempparcod = :1 "
                         "and carsta = 'MP' and car_conf_cega_liberado = 'N' order by carcod desc")
        : QStringLiteral("select pvcod as \"Codigo\", pvempparcod as \"Empresa\", pardes as \"Cliente\" from pv "
                         "join opnf on opnfcod = pvopnfcod left join par on parcod = pvcliparcod "
                         "where cast(pvcod as varchar(20)) like :0 and pvempparcod = :1 and opnfsta in ('G', 'GC') and pvsta = 'MP' "
                         "and pv_conf_cega_liberado = 'N' and not exists (select 1 from confcega where ccpvcod = pvcod "
                         "and ccempparcod = pvempparcod and ccsta <> 'EX') order by pvcod desc");
}

// Takes the typed or picked code into the conference. A code that is not in the list opens the
// search, and cancelling that restores the code held before. True means that the record holds the
// code shown.
bool TFormLancConfCega::DBEditCodigoExit()
{
    QLineEdit *campo = campoCodigo();
    // the list itself takes the focus from the code: that is no exit of the code
    if (!editando() || campo->isReadOnly() || PesquisaAberta) return false;
    const QString texto = campo->text().trimmed();
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    const QString coluna = DM->PorCarregamento() ? QStringLiteral("cccarcod") : QStringLiteral("ccpvcod");
    if (numero && codigo == DM->QConfCega.campo(coluna).inteiro() && codigo > 0) return true;
    // the typed code must be one of the list; otherwise the list is offered
    const bool naLista = numero && ::ExisteRegistro(QStringLiteral("select 1 from (") + sqlPesquisa() + QStringLiteral(") l where l.") +
                                                      (DM->PorCarregamento() ? QStringLiteral("carcod") : QStringLiteral("\"Codigo\"")) +
                                                      QStringLiteral(" = :2"),
                                                  {texto, EmpresaAtual, codigo});
    if (!naLista) {
        if (!PesquisarCodigoSemFonte({campo}, {}, sqlPesquisa(), false, true, true, {EmpresaAtual})) {
            ExibirCabecalho();
            return false;
        }
    }
    // Goes only into the open edit of QConfCega. ExibirCabecalho then reads the conference again
    // through DM and looks up the rest of the header for the new code.
    DM->QConfCega.campo(coluna).definirValor(campo->text().trimmed().toInt());
    ExibirCabecalho();
    return true;
}

// Resolves what was typed or scanned to one product and one packaging and fills the entry panel
// with them. True means that the caller may go on to the quantity.
bool TFormLancConfCega::BuscarProdutoConferencia()
{
    const QString texto = Editcodpro->text().trimmed();
    if (texto.isEmpty()) {
        limparPainel();
        return false;
    }
    const TConfCegaAtual conf = DM->Conferencia();
    // The leading :: is needed: without it the name would find this method and not the free
    // function.
    const auto lido = ::BuscarProdutoConferencia(conf, texto);
    if (!lido) {
        // The message goes into the description field with a beep, not into a dialog, so the next
        // code can be scanned without closing anything first.
        Editcodpro->clear();
        EditProDes->setText(MensagemProdutoAusenteConferencia());
        EditUveDes->clear();
        Editcodpro->setFocus();
        QApplication::beep();
        return false;
    }
    // A barcode is replaced by the product's number here, because EditcodproExit and EditQtdeEnter
    // convert this text to the product code.
    Editcodpro->setText(QString::number(lido->Produto));
    m_produtoResolvido = Editcodpro->text();
    EditProDes->setText(lido->Descricao);
    if (lido->Embalagens == 1) {
        EditEmb->setText(QString::number(lido->Embalagem));
        EditUveDes->setText(lido->EmbalagemDes);
        EditCodBar->setText(lido->CodBarras);
        return true;
    }
    // several packagings of the product share the barcode: the checker picks one
    const int conferido = conf.PorCarregamento ? conf.Carregamento : conf.Pedido;
    // ":0" the pattern; product, company and the conferred loading or order bound after it
    const QString filtro = conf.PorCarregamento ? QStringLiteral("pv.pvcarcod = :3") : QStringLiteral("pv.pvcod = :3");
    // Narrows the choice to packagings that occur in the items of the loading or order being
    // conferred, with uvedispven and estdispven at 'S'. When uveestprocod is null the stock is
    // looked up under the product itself. %1 receives one of the two fixed conditions above, never
    // typed text.
    const QString sql = QStringLiteral(
                            "select procod as \"Código\", uvecod as \"EmbCod\", prodes as \"Descrição\", uvedes as \"Embalagem\", "
                            "uvecodbar as \"Código_Barras\", proref as \"Referência\" from uve join pro on procod = uveprocod "
                            "where prodes like :0 and procod = :1 and uvedispven = 'S' "
                            "and exists (select 1 from est where estempparcod = :2 and estprocod = coalesce(uve.uveestprocod, procod) "
                            "and estdispven = 'S') "
                            "and exists (select 1 from pvi join pv on pv.pvcod = pvipvcod and pv.pvempparcod = pvipvempparcod "
                            "where pv.pvempparcod = :2 and %1 and pviprocod = procod and pviuvecod = uvecod) order by prodes")
                            .arg(filtro);
    // The column order of the query follows the two field lists: product and packaging codes
    // first, then the descriptions and the barcode. A packaging present in EditEmb also counts as
    // a choice when the dialog returns false.
    return PesquisarCodigoSemFonte({Editcodpro, EditEmb}, {EditProDes, EditUveDes, EditCodBar}, sql, false, true, true,
                                   {lido->Produto, EmpresaAtual, conferido})
        || !EditEmb->text().isEmpty();
}

void TFormLancConfCega::EditcodproExit()
{
    if (!editando()) return;
    // The choice of loading or order is judged before the product is looked up, since that lookup
    // is made for the conference in question.
    const QString escolha = ValidarEscolhaConferencia(DM->Conferencia());
    if (!escolha.isEmpty()) {
        MostrarMensagem(escolha, tmAdvertencia);
        return;
    }
    if (!BuscarProdutoConferencia()) return;
    // In the accumulating mode the reading ends here: scanning the same product three times makes
    // three calls with quantity 1, without a question. In the other mode a repeated product is put
    // to the user first.
    if (DM->AcumulaQuantidade()) {
        EditQtde->setText(QStringLiteral("1"));
        AdicionarItem(Editcodpro->text().toInt(), EditEmb->text().toInt(), Decimal(1));
        Editcodpro->setFocus();
        return;
    }
    VerificarItemExistente();
}

// Decides how a reading goes on when the quantity is typed. A product and packaging not yet in the
// items go straight to the quantity. For one already there the user is asked: changing brings the
// recorded quantity back for correction, deleting removes the item, and another answer abandons
// the reading.
void TFormLancConfCega::VerificarItemExistente()
{
    const int produto = Editcodpro->text().toInt();
    const int embalagem = EditEmb->text().toInt();
    // localizar leaves the cursor on the item found, and the quantity offered for correction is
    // read from that position. A product code of 0 is ruled out before the search.
    if (produto == 0 || !DM->QCCI.localizar({QStringLiteral("cciprocod"), QStringLiteral("cciuvecod")}, {produto, embalagem})) {
        EditQtde->setFocus();
        return;
    }
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        EditQtde->setText(DM->QCCI.campo(QStringLiteral("cciqtde")).decimal().paraTextoBR(2));
        EditQtde->setFocus();
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        ExcluirItemConferencia(DM->Conferencia(), produto, embalagem);
        DM->ReabrirItens();
        mostrarItens();
    }
    limparPainel();
}

// Enter in the quantity completes the reading. The focus returns to the product even when the item
// was refused; the panel then still shows what was read, because only a successful addition clears
// it.
void TFormLancConfCega::EditQtdeEnter()
{
    if (!editando()) return;
    AdicionarItem(Editcodpro->text().toInt(), EditEmb->text().toInt(), quantidadeDigitadaConf(EditQtde->text()));
    Editcodpro->setFocus();
}

void TFormLancConfCega::AdicionarItem(int produto, int embalagem, const Decimal &quantidade)
{
    const QString erro = AdicionarItemConferencia(DM->Conferencia(), produto, embalagem, quantidade);
    if (!erro.isEmpty()) {
        // Compared with the beginning of the message that AdicionarItemConferencia returns.
        // Rewording it there without changing this line would drop the beep and the move of the
        // focus.
        if (erro.startsWith(QStringLiteral("A quantidade informada é SUPERIOR"))) {
            QApplication::beep();
            Editcodpro->setFocus();
        }
        MostrarMensagem(erro, tmAdvertencia);
        return;
    }
    // The order matters: ReabrirItens fetches the items again, mostrarItens draws what the dataset
    // holds, and limparPainel reads the grid's row count to lock the header from the first item
    // on.
    DM->ReabrirItens();
    mostrarItens();
    limparPainel();
}

// Ends or abandons a reading and settles the header lock at the same time: the loading or order
// stays open to change only during an edit without items.
void TFormLancConfCega::limparPainel()
{
    for (QLineEdit *e : {Editcodpro, EditEmb, EditCodBar, EditQtde, EditProDes, EditUveDes}) e->clear();
    habilitaCabecalho(editando() && DBGrid1->rowCount() == 0);
}

void TFormLancConfCega::DBGrid1DblClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    const int l = DBGrid1->currentRow();
    if (!editando() || l < 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir este registro"), tmConfirmacao) != mrYes) return;
    ExcluirItemConferencia(DM->Conferencia(), DBGrid1->item(l, 1)->text().toInt(), DBGrid1->item(l, 0)->data(Qt::UserRole).toInt());
    DM->ReabrirItens();
    mostrarItens();
    // Deleting the last item opens the header again, so that another loading or order can be
    // chosen. The edit state was already tested above.
    habilitaCabecalho(DBGrid1->rowCount() == 0);
}

// Closes the count through GravarConferenciaCega. On an error the message is shown and the edit
// stays open, so the user can go on counting and save again.
bool TFormLancConfCega::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return false;
    if (!editando()) return false;
    // With the field empty its editingFinished handler returns at once, so a half-typed code is
    // not looked up when a message box takes the focus.
    Editcodpro->clear();
    // Copied before the cancel below, which discards the loading or order held in the dataset's
    // edit.
    const TConfCegaAtual conf = DM->Conferencia();
    const QString erro = GravarConferenciaCega(conf);
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return false;
    }
    // The writing was done by GravarConferenciaCega, so the dataset's own edit is only dropped.
    // AbrirConferencia then reads the conference back and disables the entry.
    DM->QConfCega.cancelar();
    AbrirConferencia(conf.Codigo);
    return true;
}

// Deletes the open conference, whether or not it is being edited, after the user's confirmation.
void TFormLancConfCega::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    const TConfCegaAtual conf = DM->Conferencia();
    // With no conference open there is no code, and the question is not even asked.
    if (conf.Codigo <= 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa conferência?"), tmConfirmacao) != mrYes) return;
    ExcluirConferenciaCega(conf.Empresa, conf.Codigo);
    // The edit of a conference that was just deleted must not stay open, or editando() would go on
    // returning true. Opening code 0 then leaves the window without a conference, and the redraws
    // below empty the header and the grid.
    if (DM->QConfCega.editando()) DM->QConfCega.cancelar();
    DM->AbrirConferencia(0);
    ExibirCabecalho();
    mostrarItens();
    ajustarEntrada(false);
    MostrarMensagem(QStringLiteral("Conferência excluída com sucesso!"), tmInformacao);
}
