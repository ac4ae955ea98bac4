/*
 * Runs the window for one customer service ticket: a header tab, a tab with the complained-of
 * products, and a toolbar. m_ficha holds the ticket as last loaded, and m_editando says whether
 * the screen may be changed; Mostrar fills both, and atualizarEstado turns them into enabled and
 * locked controls. Saving goes the other way: lerTela copies the screen over m_ficha, the service
 * validates and stores the result, and the ticket is read again by its code. Item rows live in
 * QueryFai, where the entry panel adds or replaces them, and reach the service as part of the
 * ticket. Code 0 means no ticket throughout.
 */
#include "desk/FormFichaAtendimento.h"

#include "framework/core/Excecao.h"
#include "framework/crud/ExclusaoRegistro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/ErroDataSet.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PainelGrid.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/SaidaComDigitacao.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Client and final consumer are both looked up here, as both codes are keys of par.
const QString kSqlDesParceiro = QStringLiteral("select pardes from par where parcod =:0 ");
// The join with cli limits the list to partners that have a client record; ":0" takes the name
// pattern for the like.
const QString kSqlListaCliente = QStringLiteral("select parcod,pardes as Descrição from par join cli on cliparcod = parcod "
                                                "where cast(pardes as varchar(254)) like :0 order by pardes");
const QString kSqlDesDepe = QStringLiteral("select depedes from depe where depecod =:0 ");
const QString kSqlListaDepe = QStringLiteral("select depecod,depedes as Descrição from depe where cast(depedes as varchar(254)) like :0 order by depedes");
const QString kSqlDesPro = QStringLiteral("select prodes from pro where procod =:0 ");
// products available for sale at the company (":1")
const QString kSqlListaPro = QStringLiteral("select procod,prodes as Descrição from pro join est on estprocod = procod "
                                            "where cast(prodes as varchar(254)) like :0 and estempparcod = :1 and estdispven = 'S' order by prodes");

// The parent widget owns the button, so callers keep a plain pointer and do not delete it. The
// same holds for the other small builders below.
QPushButton *botaoFA(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// A zero for tamanho or largura means no limit is set: EditTotal passes 0 as its length and keeps
// Qt's default, while EditReclamante leaves out the width and stretches with the layout.
QLineEdit *edicaoFA(const char *nome, QWidget *pai, int tamanho, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0) e->setMaxLength(tamanho);
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

// Without a focus policy, a click leaves the focus in the edit beside the button. The edit's
// editingFinished therefore does not fire just because the list is being opened.
QToolButton *listaFA(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The format shows the day alone, but the widget still carries a time of day. lerTela takes date()
// from these fields, so the time does not reach the ticket.
QDateTimeEdit *dataFA(const char *nome, QWidget *pai)
{
    auto *d = new QDateTimeEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

// The pattern must match the whole text and also accepts an empty one. A minus sign cannot be
// typed, so toInt on such a field gives zero or a positive number, and zero is read as "not filled
// in".
QValidator *digitos(QObject *pai) { return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pai); }

} // namespace

// The order matters: widgets first, then the item query, the grid bound to it, the signals, the
// entry panel, and at last Mostrar(0), which writes to nearly everything built before it.
TFormFichaAtendimento::TFormFichaAtendimento(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormFichaAtendimento"));
    setWindowTitle(QStringLiteral("Ficha de Atendimento"));
    // Closing the window destroys the object, so a pointer to it must not be used after an
    // accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 620);
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QString::fromUtf8(TServicoFichaAtendimento::Titulo), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbNovo = botaoFA("tbNovo", QStringLiteral("&Novo"), corpo());
    tbAlterar = botaoFA("tbAlterar", QStringLiteral("&Alterar"), corpo());
    tbGravar = botaoFA("tbGravar", QStringLiteral("&Gravar"), corpo());
    tbExcluir = botaoFA("tbExcluir", QStringLiteral("&Excluir"), corpo());
    tbBuscar = botaoFA("tbBuscar", QStringLiteral("&Buscar"), corpo());
    tbImprimir = botaoFA("tbImprimir", QStringLiteral("&Imprimir"), corpo());
    tbAtualizar = botaoFA("tbAtualizar", QStringLiteral("&Atualizar"), corpo());
    tbSair = botaoFA("tbSair", QStringLiteral("&Sair"), corpo());
    for (QPushButton *b : {tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbAtualizar, tbSair}) barra->addWidget(b);
    barra->addStretch();
    PainelCodigo = new QLabel(QStringLiteral(" Código => "), corpo());
    PainelCodigo->setObjectName(QStringLiteral("PainelCodigo"));
    barra->addWidget(PainelCodigo);
    layout->addLayout(barra);
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);

    // "Cadastro"
    auto *cadastro = new QWidget(PageControl);
    auto *g = new QGridLayout(cadastro);
    EditProtocolo = edicaoFA("EditProtocolo", cadastro, 40, 200);
    // The protocol is kept as text, not as a number: commas are accepted along with digits, and 40
    // characters would not fit an int.
    EditProtocolo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditProtocolo));
    EditCli = edicaoFA("EditCli", cadastro, 9, 90);
    EditCF = edicaoFA("EditCF", cadastro, 9, 90);
    EditDepe = edicaoFA("EditDepe", cadastro, 9, 90);
    // Nine digits at most, so the largest code that can be typed, 999999999, stays below the int
    // limit of 2147483647 when toInt reads it.
    for (QLineEdit *e : {EditCli, EditCF, EditDepe}) e->setValidator(digitos(e));
    LabelCliDes = new QLabel(cadastro);
    LabelCFDes = new QLabel(cadastro);
    LabelDepeDes = new QLabel(cadastro);
    bbCli = listaFA("bbCli", QStringLiteral("..."), cadastro);
    bbCF = listaFA("bbCF", QStringLiteral("..."), cadastro);
    bbDepe = listaFA("bbDepe", QStringLiteral("..."), cadastro);
    bbNovoCli = listaFA("bbNovoCli", QStringLiteral("+"), cadastro);
    bbNovoCF = listaFA("bbNovoCF", QStringLiteral("+"), cadastro);
    EditNF = edicaoFA("EditNF", cadastro, 9, 100);
    EditNF->setValidator(digitos(EditNF));
    EditSerie = edicaoFA("EditSerie", cadastro, 3, 50);
    EditReclamante = edicaoFA("EditReclamante", cadastro, 120);
    EditCanal = edicaoFA("EditCanal", cadastro, 20, 200);
    EditURL = edicaoFA("EditURL", cadastro, 254);
    DtEncaminhamento = dataFA("DtEncaminhamento", cadastro);
    DtLancamento = dataFA("DtLancamento", cadastro);
    // The entry date is for display: atualizarEstado does not enable it, and lerTela does not read
    // it but keeps the date already in m_ficha.
    DtLancamento->setEnabled(false);
    DtFechamento = dataFA("DtFechamento", cadastro);
    CheckFinalizado = new QCheckBox(QStringLiteral("Finalizado"), cadastro);
    CheckFinalizado->setObjectName(QStringLiteral("CheckFinalizado"));
    auto *status = new QGroupBox(QStringLiteral("Status"), cadastro);
    auto *gs = new QHBoxLayout(status);
    RadioAberta = new QRadioButton(QStringLiteral("Aberta"), status);
    RadioEncerrada = new QRadioButton(QStringLiteral("Encerrada"), status);
    gs->addWidget(RadioAberta);
    gs->addWidget(RadioEncerrada);
    // Disabling the group disables both radio buttons. They mirror the status loaded with the
    // ticket, and lerTela takes nothing from them.
    status->setEnabled(false);
    // Builds one row of code, list button, description and an optional "+" button; a null mais
    // leaves the last one out. The description has the stretch, so it takes the free width.
    // Capturing by reference is fine here because the lambda is called only inside the
    // constructor.
    auto linhaCodigo = [&](int linha, const QString &rotulo, QLineEdit *e, QToolButton *b, QLabel *d, QToolButton *mais) {
        g->addWidget(new QLabel(rotulo, cadastro), linha, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(b);
        h->addWidget(d, 1);
        if (mais) h->addWidget(mais);
        g->addLayout(h, linha, 1, 1, 3);
    };
    g->addWidget(new QLabel(QStringLiteral("Protocolo"), cadastro), 0, 0);
    g->addWidget(EditProtocolo, 0, 1);
    linhaCodigo(1, QStringLiteral("Cliente"), EditCli, bbCli, LabelCliDes, bbNovoCli);
    linhaCodigo(2, QStringLiteral("Consumidor Final"), EditCF, bbCF, LabelCFDes, bbNovoCF);
    g->addWidget(new QLabel(QStringLiteral("NFe / NFCe"), cadastro), 3, 0);
    g->addWidget(EditNF, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Serie"), cadastro), 3, 2);
    g->addWidget(EditSerie, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Reclamante"), cadastro), 4, 0);
    g->addWidget(EditReclamante, 4, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Canal de Atendimento"), cadastro), 5, 0);
    g->addWidget(EditCanal, 5, 1);
    auto *depe = new QGroupBox(cadastro);
    auto *gd = new QGridLayout(depe);
    gd->addWidget(new QLabel(QStringLiteral("Departamento Responsável"), depe), 0, 0);
    auto *hd = new QHBoxLayout;
    hd->addWidget(EditDepe);
    hd->addWidget(bbDepe);
    hd->addWidget(LabelDepeDes, 1);
    gd->addLayout(hd, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Dt. Encaminhamento"), depe), 1, 0);
    gd->addWidget(DtEncaminhamento, 1, 1);
    g->addWidget(depe, 6, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Dt. Lançamento"), cadastro), 7, 0);
    g->addWidget(DtLancamento, 7, 1);
    g->addWidget(CheckFinalizado, 8, 0);
    g->addWidget(new QLabel(QStringLiteral("Dt. Fechamento"), cadastro), 8, 2);
    g->addWidget(DtFechamento, 8, 3);
    g->addWidget(status, 9, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("URL dos Documentos"), cadastro), 10, 0);
    g->addWidget(EditURL, 10, 1, 1, 3);
    // The empty row below the last one takes the spare height, which keeps rows 0 to 10 together
    // at the top.
    g->setRowStretch(11, 1);
    PageControl->addTab(cadastro, QStringLiteral("Cadastro"));

    // "Itens"
    auto *itens = new QWidget(PageControl);
    auto *li = new QVBoxLayout(itens);
    auto *entrada = new QGroupBox(itens);
    entrada->setObjectName(QStringLiteral("GroupEntrada"));
    auto *ge = new QGridLayout(entrada);
    EditPro = edicaoFA("EditPro", entrada, 9, 90);
    EditPro->setValidator(digitos(EditPro));
    LabelProDes = new QLabel(entrada);
    bbPro = listaFA("bbPro", QStringLiteral("..."), entrada);
    EditVl = edicaoFA("EditVl", entrada, 15, 120);
    // This limits the characters, not the form of the number: "1,2,3" can be typed. Whether the
    // text is a usable value is decided in AdicionarItem.
    EditVl->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), EditVl));
    EditDefeito = edicaoFA("EditDefeito", entrada, 254);
    MemoObs = new QPlainTextEdit(entrada);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(50);
    auto *hp = new QHBoxLayout;
    hp->addWidget(EditPro);
    hp->addWidget(bbPro);
    hp->addWidget(LabelProDes, 1);
    ge->addWidget(new QLabel(QStringLiteral("Produto"), entrada), 0, 0);
    ge->addLayout(hp, 0, 1);
    ge->addWidget(new QLabel(QStringLiteral("Vl.Venda"), entrada), 1, 0);
    ge->addWidget(EditVl, 1, 1);
    ge->addWidget(new QLabel(QStringLiteral("Defeito"), entrada), 2, 0);
    ge->addWidget(EditDefeito, 2, 1);
    ge->addWidget(new QLabel(QStringLiteral("Informações adicionais"), entrada), 3, 0);
    ge->addWidget(MemoObs, 3, 1);
    li->addWidget(entrada);
    QueryFai.nome = QStringLiteral("QueryFai");
    // prodes comes from the join, so the grid can show the product name without a lookup per row;
    // for a row typed in the window the entry panel has to supply it.
    QueryFai.definirSQL(QStringLiteral("select faifacod, faiprocod, faiprovl, cast(faidefeito as varchar(254)) as faidefeito, "
                                       "cast(faiobs as varchar(254)) as faiobs, prodes from fai join pro on procod = faiprocod "
                                       "where faifacod = :0 order by faiprocod"));
    QueryFai.definirCampo(QStringLiteral("faiprocod")).definirRotulo(QStringLiteral("Cod"));
    QueryFai.definirCampo(QStringLiteral("prodes")).definirRotulo(QStringLiteral("Produto"));
    QueryFai.definirCampo(QStringLiteral("faiprovl")).definirRotulo(QStringLiteral("Vl.Venda")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QueryFai.definirCampo(QStringLiteral("faidefeito")).definirRotulo(QStringLiteral("Defeito"));
    QueryFai.definirCampo(QStringLiteral("faiobs")).definirRotulo(QStringLiteral("Inf.Adicionais"));
    // a new row belongs to no ticket until the save gives it the ticket's number
    QueryFai.aoNovoRegistro = [](TDataSet &ds) { ds.campo(QStringLiteral("faifacod")).definirValor(0); };
    DsFai.definirAutoEdicao(false);
    // With 0 the query is open, and the grid and panel have something to bind to, before a ticket
    // is loaded. mostrarItens later swaps in the real code.
    QueryFai.definirParametro(0, 0);
    QueryFai.abrir();
    GridItens = new QTableView(itens);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    VincularGrade(GridItens, &DsFai,
                  {{QStringLiteral("faiprocod"), QStringLiteral("Cod")},
                   {QStringLiteral("prodes"), QStringLiteral("Produto"), 250},
                   {QStringLiteral("faiprovl"), QStringLiteral("Vl.Venda")},
                   {QStringLiteral("faidefeito"), QStringLiteral("Defeito"), 250},
                   {QStringLiteral("faiobs"), QStringLiteral("Inf.Adicionais"), 250}});
    // Cells cannot be typed into. Rows change through the entry group, so that the checks in
    // AdicionarItem and the running total are not bypassed.
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    li->addWidget(GridItens, 1);
    auto *ht = new QHBoxLayout;
    ht->addStretch();
    ht->addWidget(new QLabel(QStringLiteral("Vl. Total "), itens));
    EditTotal = edicaoFA("EditTotal", itens, 0, 120);
    EditTotal->setReadOnly(true);
    ht->addWidget(EditTotal);
    li->addLayout(ht);
    PageControl->addTab(itens, QStringLiteral("Itens"));
    // The search writes the chosen code into a line edit. This hidden one receives it in Buscar,
    // so that a search does not disturb a visible field.
    m_buscaCodigo = new QLineEdit(this);
    m_buscaCodigo->setVisible(false);

    connect(tbNovo, &QPushButton::clicked, this, [this] { Novo(); });
    connect(tbAlterar, &QPushButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QPushButton::clicked, this, [this] { Excluir(); });
    connect(tbBuscar, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(tbImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(tbSair, &QPushButton::clicked, this, [this] { close(); });
    // The signal is clicked and not toggled on purpose of effect: setChecked does not emit
    // clicked, so loading a finished ticket in mostrarFicha does not run Finalizar and overwrite
    // the stored closing date with the present moment.
    connect(CheckFinalizado, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado) Finalizar();
    });
    // editingFinished comes on Enter or when the field loses focus, so the database is asked once
    // per typed code and not once per digit.
    connect(EditCli, &QLineEdit::editingFinished, this, [this] { descrever(EditCli, LabelCliDes, kSqlDesParceiro); });
    connect(EditCF, &QLineEdit::editingFinished, this, [this] { descrever(EditCF, LabelCFDes, kSqlDesParceiro); });
    connect(EditDepe, &QLineEdit::editingFinished, this, [this] { descrever(EditDepe, LabelDepeDes, kSqlDesDepe); });
    connect(EditPro, &QLineEdit::editingFinished, this, [this] { descrever(EditPro, LabelProDes, kSqlDesPro); });
    connect(bbCli, &QToolButton::clicked, this, [this] { PesquisarCodigoSemFonte({EditCli}, {LabelCliDes}, kSqlListaCliente); });
    connect(bbCF, &QToolButton::clicked, this, [this] { PesquisarCodigoSemFonte({EditCF}, {LabelCFDes}, kSqlListaCliente); });
    connect(bbDepe, &QToolButton::clicked, this, [this] { PesquisarCodigoSemFonte({EditDepe}, {LabelDepeDes}, kSqlListaDepe); });
    // The company code is the value for ":1" in kSqlListaPro; ":0" is left for the name pattern.
    connect(bbPro, &QToolButton::clicked, this,
            [this] { PesquisarCodigoSemFonte({EditPro}, {LabelProDes}, kSqlListaPro, true, true, true, {EmpresaAtual}); });
    for (QToolButton *b : {bbNovoCli, bbNovoCF})
        connect(b, &QToolButton::clicked, this, [] {
            // An exception must not leave a slot and pass through Qt's event loop, so a failure to
            // open the client routine ends here as a warning.
            try {
                AbrirRotinaPorChave(QStringLiteral("formcli"));
            } catch (const std::exception &e) {
                MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            }
        });
    // the window's own double click and Enter in the memo come first: the panel then keeps out
    connect(GridItens, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { EditarItem(i.row()); });
    DeclararEnterProprio(MemoObs);
    // Enter adds the item instead of breaking the line. The key arrives by reference and is
    // emptied before AdicionarItem runs, so whatever reads it afterwards no longer sees Enter.
    InstalarRotinaTecla(MemoObs, [this](QChar &t) {
        if (t != QChar(Tecla::Enter)) return;
        t = QChar();
        AdicionarItem();
    });
    PainelItens = new TPainelGRID(GridItens);
    // a product typed again is replaced by Enter in the memo; only the double click asks
    PainelItens->PerguntarAoSairDaChave = false;
    // Each call ties a field of the item row to the control that fills it. The product is the key
    // by which a row is found again. The name is tied to a label, so the text shown there is what
    // goes into the row.
    PainelItens->AdicionarCampo(&QueryFai.campo(QStringLiteral("faiprocod")), EditPro, pcChave);
    PainelItens->AdicionarCampo(&QueryFai.campo(QStringLiteral("prodes")), LabelProDes, pcComum);
    PainelItens->AdicionarCampo(&QueryFai.campo(QStringLiteral("faiprovl")), EditVl, pcComum, true);   // the value stays
    PainelItens->AdicionarCampo(&QueryFai.campo(QStringLiteral("faidefeito")), EditDefeito, pcComum);
    PainelItens->AdicionarCampo(&QueryFai.campo(QStringLiteral("faiobs")), MemoObs, pcUltimo);
    // The address of the panel's own total is kept, because mostrarItens has to set its starting
    // value whenever another ticket is shown.
    m_totalItens = &PainelItens->AdicionarTotal(&QueryFai.campo(QStringLiteral("faiprovl")), ttSoma);
    // When the panel recalculates, the new sum goes straight into m_ficha, even before a save.
    // lerTela copies m_ficha and so carries it along; giving up the edit reloads the ticket and
    // drops it.
    PainelItens->OnTotalizar = [this](const TCatalogoCampo &t) {
        m_ficha.total = t.Total(&QueryFai.campo(QStringLiteral("faiprovl")));
        mostrarTotal();
    };
    // leaving the entry group for another control of the window empties what was typed there
    connect(qApp, &QApplication::focusChanged, this, [this, entrada](QWidget *antes, QWidget *agora) {
        // The typing survives three cases: focus moving within the group, as from EditPro to
        // EditDefeito; focus leaving the application, when one of the pointers is null; and focus
        // going to another window such as a message or a search list. A click on the item grid
        // while EditDefeito has focus does empty it.
        if (!antes || !agora || !entrada->isAncestorOf(antes) || entrada->isAncestorOf(agora) || !isAncestorOf(agora)) return;
        limparEntrada();
    });
    const QDateTime agora = QDateTime::currentDateTime();
    // These must be set before Mostrar(0): a blank ticket has no valid dates, and mostrarFicha
    // then leaves the date fields as they are.
    for (QDateTimeEdit *d : {DtEncaminhamento, DtLancamento, DtFechamento}) d->setDateTime(agora);
    PageControl->setCurrentIndex(0);
    Mostrar(0);
}

// Derives the state of the controls from m_editando, the loaded code and the finished box. It does
// not watch them, so it has to be called after one of them changes.
void TFormFichaAtendimento::atualizarEstado()
{
    const bool e = m_editando;
    tbNovo->setEnabled(!e && permiteAcao(TDireito::Incluir));
    tbAlterar->setEnabled(!e && m_ficha.codigo > 0 && permiteAcao(TDireito::Alterar));
    tbExcluir->setEnabled(!e && m_ficha.codigo > 0 && permiteAcao(TDireito::Excluir));
    tbGravar->setEnabled(e);
    tbBuscar->setEnabled(!e);
    tbAtualizar->setEnabled(!e);
    tbImprimir->setEnabled(!e && m_ficha.codigo > 0);
    for (QLineEdit *c : {EditCli, EditCF, EditDepe, EditPro}) {
        c->setEnabled(e);
        c->setStyleSheet(e ? QStringLiteral("background: white;") : QString());
    }
    for (QToolButton *b : {bbCli, bbCF, bbDepe, bbPro}) b->setEnabled(e);
    // These are made read-only rather than disabled, so that their text can still be selected and
    // copied while the ticket is just being viewed.
    for (QLineEdit *c : {EditProtocolo, EditNF, EditSerie, EditReclamante, EditCanal, EditURL, EditVl, EditDefeito}) c->setReadOnly(!e);
    MemoObs->setReadOnly(!e);
    DtEncaminhamento->setEnabled(e);
    // a finished ticket cannot be reopened here: its box stays off, its closing date on
    CheckFinalizado->setEnabled(e && !CheckFinalizado->isChecked());
    DtFechamento->setEnabled(CheckFinalizado->isChecked());
}

// An empty field reads as 0 and clears the label without a query; "15" looks up code 15 and shows
// its name.
void TFormFichaAtendimento::descrever(QLineEdit *codigo, QLabel *descricao, const QString &sql)
{
    const int c = codigo->text().trimmed().toInt();
    descricao->setText(c > 0 ? ValorTexto(SelecionarValor(sql, c)) : QString());
}

// Loads the stored ticket, or a blank one for 0 or less, and leaves edit mode. Unsaved typing is
// lost, which is what giving up relies on. m_editando is cleared first because mostrarFicha ends
// by setting the controls from it.
void TFormFichaAtendimento::Mostrar(int facod)
{
    m_ficha = facod > 0 ? TServicoFichaAtendimento::Ler(facod) : TFichaAtendimento{};
    m_editando = false;
    mostrarFicha();
}

// Copies m_ficha to the screen. Codes of zero are shown as empty text, which lerTela turns back
// into 0. atualizarEstado comes last since it reads the finished box set here.
void TFormFichaAtendimento::mostrarFicha()
{
    const TFichaAtendimento &f = m_ficha;
    PainelCodigo->setText(QStringLiteral(" Código => ") + (f.codigo > 0 ? QString::number(f.codigo) : QString()));
    EditProtocolo->setText(f.protocolo);
    EditCli->setText(f.cliente > 0 ? QString::number(f.cliente) : QString());
    EditCF->setText(f.consumidor > 0 ? QString::number(f.consumidor) : QString());
    EditDepe->setText(f.departamento > 0 ? QString::number(f.departamento) : QString());
    descrever(EditCli, LabelCliDes, kSqlDesParceiro);
    descrever(EditCF, LabelCFDes, kSqlDesParceiro);
    descrever(EditDepe, LabelDepeDes, kSqlDesDepe);
    EditNF->setText(f.nota == QLatin1String("0") ? QString() : f.nota);
    EditSerie->setText(f.serie);
    EditReclamante->setText(f.reclamante);
    EditCanal->setText(f.canal);
    EditURL->setText(f.url);
    // A date missing from the ticket leaves the field showing what it had, as the widget has no
    // empty state here. Novo therefore sets the dates itself after calling mostrarFicha.
    if (f.lancamento.isValid()) DtLancamento->setDate(f.lancamento);
    if (f.encaminhamento.isValid()) DtEncaminhamento->setDate(f.encaminhamento);
    // the stored closing date, when there is one
    if (f.fechamento.isValid()) DtFechamento->setDate(f.fechamento);
    CheckFinalizado->setChecked(f.finalizado);
    // Whatever is not "FA" counts as open, including the empty status of a blank ticket.
    RadioAberta->setChecked(f.status != QLatin1String("FA"));
    RadioEncerrada->setChecked(f.status == QLatin1String("FA"));
    mostrarItens();
    limparEntrada();
    atualizarEstado();
}

// Reopening with the ticket's code brings back the stored rows; rows added or replaced since the
// last save are dropped.
void TFormFichaAtendimento::mostrarItens()
{
    QueryFai.fechar();
    QueryFai.definirParametro(0, m_ficha.codigo);
    QueryFai.abrir();
    // the running total starts from the stored one ("favl")
    if (m_totalItens) m_totalItens->Total = m_ficha.total;
    mostrarTotal();
}

// The decimal point becomes a comma for display: 12.50 is shown as 12,50.
void TFormFichaAtendimento::mostrarTotal() { EditTotal->setText(m_ficha.total.paraTexto(2).replace(QLatin1Char('.'), QLatin1Char(','))); }

// Reads the rows by position, without moving the current record, so the grid's selection is not
// disturbed. A closed query gives an empty list.
std::vector<TItemFichaAtendimento> TFormFichaAtendimento::itensDaLista() const
{
    std::vector<TItemFichaAtendimento> itens;
    if (!QueryFai.ativo()) return itens;
    const TCampo &pro = QueryFai.campo(QStringLiteral("faiprocod")), &des = QueryFai.campo(QStringLiteral("prodes")),
                 &vl = QueryFai.campo(QStringLiteral("faiprovl")), &def = QueryFai.campo(QStringLiteral("faidefeito")),
                 &obs = QueryFai.campo(QStringLiteral("faiobs"));
    for (int l = 0; l < QueryFai.quantidadeRegistros(); ++l) {
        // The values are matched to TItemFichaAtendimento by position: product, name, value,
        // defect, additional information. Changing the order of its members requires the same
        // change here.
        itens.push_back({QueryFai.valorNaPosicao(l, pro).toInt(), QueryFai.valorNaPosicao(l, des).toString().trimmed(),
                         ValorDecimal(QueryFai.valorNaPosicao(l, vl)),
                         QueryFai.valorNaPosicao(l, def).toString().trimmed(), QueryFai.valorNaPosicao(l, obs).toString().trimmed()});
    }
    return itens;
}

// EditVl is left out deliberately in effect: after an item at 50,00 the next product starts with
// 50,00 in the value field, matching the way the panel was told to keep it.
void TFormFichaAtendimento::limparEntrada()
{
    EditPro->clear();
    LabelProDes->clear();
    EditDefeito->clear();
    MemoObs->clear();
}

// Starts from a blank ticket with code 0, which is how Gravar later knows it is an inclusion.
// mostrarFicha sets the controls for viewing, so atualizarEstado has to run again once m_editando
// is true.
void TFormFichaAtendimento::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    PageControl->setCurrentIndex(0);
    m_ficha = TFichaAtendimento{};
    mostrarFicha();
    const QDateTime agora = QDateTime::currentDateTime();
    for (QDateTimeEdit *d : {DtEncaminhamento, DtLancamento, DtFechamento}) d->setDateTime(agora);
    m_editando = true;
    atualizarEstado();
    EditProtocolo->setFocus();
}

// Unlocks what is already on the screen without reading the ticket again, so the edit starts from
// the data of the last Mostrar.
void TFormFichaAtendimento::Alterar()
{
    if (!exigirDireito(TDireito::Alterar) || m_ficha.codigo <= 0) return;
    m_editando = true;
    atualizarEstado();
}

// By the time this runs the click has already ticked the box. Outside an edit the tick is put back
// to the stored state. During an edit the closing date is filled in and atualizarEstado locks the
// box at once, so the tick can be undone only by abandoning the edit. Nothing is stored until
// Gravar.
void TFormFichaAtendimento::Finalizar()
{
    if (!m_editando) {
        CheckFinalizado->setChecked(m_ficha.finalizado);
        return;
    }
    // the closing moment is the server's
    const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp")).toDateTime();
    // Falls back to this machine's clock when the server's answer is not a valid date and time.
    DtFechamento->setDateTime(agora.isValid() ? agora : QDateTime::currentDateTime());
    atualizarEstado();
}

// Starts from a copy of m_ficha so that what the screen does not offer for editing, such as the
// code, the status, the entry date and the total, is carried over unchanged.
TFichaAtendimento TFormFichaAtendimento::lerTela() const
{
    TFichaAtendimento f = m_ficha;
    f.protocolo = EditProtocolo->text().trimmed();
    f.cliente = EditCli->text().trimmed().toInt();
    f.consumidor = EditCF->text().trimmed().toInt();
    f.nota = EditNF->text().trimmed();
    f.serie = EditSerie->text().trimmed();
    f.reclamante = EditReclamante->text();
    f.canal = EditCanal->text();
    f.departamento = EditDepe->text().trimmed().toInt();
    f.encaminhamento = DtEncaminhamento->date();
    f.finalizado = CheckFinalizado->isChecked();
    // The closing date field shows some date even on an open ticket, so it counts only when the
    // box is ticked; otherwise a null date is stored in the ticket.
    f.fechamento = f.finalizado ? DtFechamento->date() : QDate();
    f.url = EditURL->text();
    f.itens = itensDaLista();
    return f;
}

// The names are those the service gives in TRecusaFicha::campo, so both sides must agree. An
// unlisted name finds a null pointer and the focus stays where it is. The tab is changed before
// setFocus, because a control on a hidden page cannot take the keyboard.
void TFormFichaAtendimento::focarCampo(const QString &campo)
{
    const QHash<QString, QWidget *> campos = {{QStringLiteral("protocolo"), EditProtocolo}, {QStringLiteral("cliente"), EditCli},
                                              {QStringLiteral("consumidor"), EditCF},       {QStringLiteral("nota"), EditNF},
                                              {QStringLiteral("serie"), EditSerie},         {QStringLiteral("departamento"), EditDepe},
                                              {QStringLiteral("reclamante"), EditReclamante}, {QStringLiteral("canal"), EditCanal},
                                              {QStringLiteral("produto"), EditPro}};
    QWidget *w = campos.value(campo);
    if (!w) return;
    PageControl->setCurrentIndex(w == EditPro ? 1 : 0);
    w->setFocus();
}

// Returns true only after the ticket has been stored, which the closing of the window depends on.
// A code above zero calls for the right to alter, 0 for the right to include. After a refusal or
// an error the window stays in edit mode with the typing kept.
bool TFormFichaAtendimento::Gravar()
{
    if (!exigirDireito(m_ficha.codigo > 0 ? TDireito::Alterar : TDireito::Incluir)) return false;
    if (!m_editando) return false;
    TFichaAtendimento f = lerTela();
    const TRecusaFicha r = TServicoFichaAtendimento::Validar(f);
    // An empty message means the ticket was accepted.
    if (!r.mensagem.isEmpty()) {
        MostrarMensagem(r.mensagem, tmAdvertencia);
        focarCampo(r.campo);
        return false;
    }
    try {
        TServicoFichaAtendimento s;
        s.Gravar(f);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // The code is taken from f after the save, not from m_ficha, which still has 0 for a new
    // ticket; Mostrar(0) would blank the window instead of showing what was saved.
    Mostrar(f.codigo);
    return true;
}

// If the service refuses, the ticket stays on the screen. After a deletion m_ficha still holds the
// removed code, so Mostrar(0) must clear it before another action can use it.
void TFormFichaAtendimento::Excluir()
{
    if (!exigirDireito(TDireito::Excluir) || m_ficha.codigo <= 0) return;
    if (!ConfirmarExclusao(m_ficha.protocolo, QStringLiteral("o Protocolo"))) return;
    try {
        TServicoFichaAtendimento s;
        s.Excluir(m_ficha.codigo);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    Mostrar(0);
}

// The hidden field is emptied first so that the code of an earlier search cannot be taken for a
// new choice. A cancelled search leaves the current ticket as it is.
void TFormFichaAtendimento::Buscar()
{
    m_buscaCodigo->clear();
    if (!PesquisarCodigoSemFonte({m_buscaCodigo}, {}, SqlBuscaFichaAtendimento(), false, true, false,
                                 {ParceiroUsuarioLogado, EmpresaAtual}))
        return;
    Mostrar(m_buscaCodigo->text().trimmed().toInt());
}

// The report receives just the code, not the contents of the screen. That is why atualizarEstado
// turns the button off during an edit, when the two may differ.
void TFormFichaAtendimento::Imprimir()
{
    if (m_ficha.codigo <= 0) return;
    try {
        TRelatorioVisualizador r(QStringLiteral("zb_ficha_atendimento"));
        r.AdicionarParametro(QStringLiteral("P_FACOD"), QString::number(m_ficha.codigo));
        r.Visualizar(frVisualizar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Checks product, value and defect in that order and stops at the first one missing, with the
// focus on it. The panel then puts the row into QueryFai; the database is not written until Gravar
// sends the whole ticket.
void TFormFichaAtendimento::AdicionarItem()
{
    if (!m_editando) return;
    // the ticket's own words for an empty field, before the panel's checks
    Decimal valor;
    // Dots are dropped as thousands separators and the comma becomes the decimal point: "1.234,50"
    // turns into "1234.50". The order matters, since removing dots after the replacement would
    // also remove the decimal point and give 123450.
    Decimal::tentarLer(EditVl->text().trimmed().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')), valor);
    const int produto = EditPro->text().trimmed().toInt();
    QWidget *foco = nullptr;
    QString recusa;
    if (produto <= 0) foco = EditPro, recusa = QStringLiteral("Informe o produto");
    else if (valor <= Decimal()) foco = EditVl, recusa = QStringLiteral("Informe o valor do produto");
    else if (EditDefeito->text().trimmed().isEmpty()) foco = EditDefeito, recusa = QStringLiteral("Informe o defeito do produto");
    if (foco) {
        MostrarMensagem(recusa, tmAdvertencia);
        PageControl->setCurrentIndex(1);
        foco->setFocus();
        return;
    }
    // The panel takes the product name from this label, and the grid shows it from the row, so an
    // empty label is filled before the row is written.
    if (LabelProDes->text().isEmpty()) LabelProDes->setText(ValorTexto(SelecionarValor(kSqlDesPro, produto)));
    // the row of the product replaced or a new one, the total following (the panel's)
    PainelItens->Gravar();
    if (QueryFai.editando()) return;   // refused: shown by the panel, the typing kept
    limparEntrada();
    EditPro->setFocus();
}

// Brings the double-clicked row back to the entry fields. A row index outside the list, or a query
// already in the middle of an edit, is ignored. The row is made current first, because the field
// texts read below are those of the current record.
void TFormFichaAtendimento::EditarItem(int linha)
{
    if (!m_editando || linha < 0 || linha >= QuantidadeItens() || QueryFai.editando()) return;
    QueryFai.irParaPosicao(linha);
    const TCampo &valor = QueryFai.campo(QStringLiteral("faiprovl"));
    EditPro->setText(QueryFai.campo(QStringLiteral("faiprocod")).texto());
    EditDefeito->setText(QueryFai.campo(QStringLiteral("faidefeito")).texto().trimmed());
    MemoObs->setPlainText(QueryFai.campo(QStringLiteral("faiobs")).texto().trimmed());
    const QString r = PainelItens->VerificarRegistroExistente();
    // Only the answer to alter keeps the fields filled for editing; another answer falls through
    // to limparEntrada. The row itself is replaced later, when Enter in the memo runs
    // AdicionarItem with the same product code.
    if (r == QLatin1String("mrAlterar")) {
        // The field needs a decimal comma because AdicionarItem drops dots: "50,00" is read back
        // as 50.00, while "50.00" would come back as 5000.
        EditVl->setText(valor.decimal().paraTextoBR(2));
        EditDefeito->setText(EditDefeito->text().trimmed());
        MemoObs->setPlainText(MemoObs->toPlainText().trimmed());
        EditDefeito->setFocus();
        EditDefeito->selectAll();
        return;
    }
    limparEntrada();
}

bool TFormFichaAtendimento::eventFilter(QObject *objeto, QEvent *evento) { return TFormBase::eventFilter(objeto, evento); }

// Escape during an edit asks before giving up. The key is zeroed before the question, so it is
// used up even when the user chooses to go on. Reloading by code restores the stored ticket, or a
// blank one when a new ticket is abandoned.
void TFormFichaAtendimento::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
        Mostrar(m_ficha.codigo);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Gravar is handed over as a callback, and its result tells the shared question whether the save
// went through. When leaving is not confirmed, caNone keeps the window open and the base class is
// not called.
void TFormFichaAtendimento::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!ConfirmarSaidaComDigitacao(m_editando, [this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
