// The "Cliente" tab of the support desk: the customer register ("Cadastro", "Endereços",
// "Referências") bound to the desk's customer module, the statement ("Extrato do Cliente"),
// the managerial lists ("Gerencial") and the customer's visits with their comments.
#include "desk/FormApoio.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/documents/CPFCNPJEdit.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/ControlesForm.h"
#include "framework/input/VinculoCampo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "desk/AgendaApoio.h"
#include "desk/LookupsApoio.h"
#include "desk/ClienteApoio.h"
#include "desk/ControlesApoio.h"
#include "desk/ExtratoApoio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the base grid of this tab: whole-row selection, no row numbers, no editing. The view
// belongs to pai. The reference grids start from the same settings and then loosen them, so a
// change here reaches them as well.
QTableView *Grade(QWidget *pai, const QString &nome, TFonteDados *fonte, const QList<TColunaGrade> &colunas)
{
    auto *g = new QTableView(pai);
    g->setObjectName(nome);
    VincularGrade(g, fonte, colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}


// The "Tipo" column of the references: "C - Comercial" or "P - Pessoal", stored as its letter.
class TDelegateTipoReferenciaApoio : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The combo is created as a child of the view's pai, and the view handles placing and
    // destroying it. Its item order is fixed, because setEditorData selects by position: 0 is "C",
    // 1 is "P".
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(pai);
        c->setObjectName(QStringLiteral("ComboTipoReferencia"));
        c->addItems({QStringLiteral("C - Comercial"), QStringLiteral("P - Pessoal")});
        return c;
    }
    // Reduces the stored value to one capital letter before comparing, so " p" and "Pessoal" both
    // select position 1. A blank or unknown value leaves the combo with nothing chosen, at -1.
    void setEditorData(QWidget *editor, const QModelIndex &indice) const override
    {
        auto *c = static_cast<QComboBox *>(editor);
        const QString tipo = indice.data(Qt::EditRole).toString().trimmed().left(1).toUpper();
        c->setCurrentIndex(tipo == QLatin1String("P") ? 1 : tipo == QLatin1String("C") ? 0 : -1);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const override
    {
        auto *c = static_cast<QComboBox *>(editor);
        // Stores just the letter: "P - Pessoal" writes "P". With nothing chosen the cell keeps
        // what it had, so opening and leaving the editor on an unknown value does not overwrite
        // it.
        if (c->currentIndex() >= 0) modelo->setData(indice, c->currentText().left(1), Qt::EditRole);
    }
};

// Runs a function on a control's focus in and out (after what the control's binder does).
class TFiltroFocoApoio : public QObject {
public:
    // The filter is a child of the control it watches, so it lives exactly as long as the control
    // and the caller need not keep the pointer.
    TFiltroFocoApoio(QWidget *controle, std::function<void()> entrar, std::function<void()> sair)
        : QObject(controle), m_entrar(std::move(entrar)), m_sair(std::move(sair))
    {
        controle->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The entry function runs at once, before the control itself handles the event. The exit
        // one waits for the next turn of the event loop, when the focus change is complete and
        // other handlers have run. With this as the timer's context, the pending call is dropped
        // if the control is destroyed first.
        if (e->type() == QEvent::FocusIn) m_entrar();
        else if (e->type() == QEvent::FocusOut) QTimer::singleShot(0, this, m_sair);
        // The event is watched and not consumed, so the control still receives its focus change.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_entrar, m_sair;
};

// Ten columns read by position: clienteCarregado passes its ten edits in the same order (city and
// state of the register, of delivery, of billing, then branch, locality, sales area and group).
// Add or move a column in both places. Each description is a subselect, so a missing code gives a
// null column and does not lose the row.
const QString kDescricoesCliente = QStringLiteral(
    "select (select mundes from mun where muncod=parmuncod),(select munufsigla from mun where muncod=parmuncod),"
    "(select mundes from mun where muncod=climuncodent),(select munufsigla from mun where muncod=climuncodent),"
    "(select mundes from mun where muncod=climuncodcob),(select munufsigla from mun where muncod=climuncodcob),"
    "(select rades from ra where racod=cliracod),(select locdes from loc where loccod=cliloccod),"
    "(select av_descricao from area_venda where av_codigo=cli_av_codigo),(select cg_descricao from cliente_grupo where cg_codigo=cli_cg_codigo) "
    "from par join cli on cliparcod = :0 and cliparcod=parcod");

} // namespace

using LookupsApoio::Coluna;
using namespace ControlesApoio;

// ---------------------------------------------------------------- layout

void TFrmApoio::montarCliente(QWidget *pagina)
{
    DM = new TDMApoioCli(this);
    m_extrato = std::make_unique<TExtratoApoio>();
    // Lets the module ask the user to pick among existing registers without knowing the form. The
    // answer is the chosen party code, or 0 when the list is closed without a choice.
    DM->EscolherCadastro = [this](const QList<TCadastroExistente> &lista) { return escolherCadastroExistente(lista); };
    // The way back from the module to the screen: a customer reported here has its descriptions,
    // statement, visits and price book reloaded by clienteCarregado.
    DM->aoMudarParceiro = [this](int cliente) { clienteCarregado(cliente); };

    auto *v = new QVBoxLayout(pagina);
    auto *topo = new QHBoxLayout;
    auto *barra = new QToolBar(pagina);
    barra->setObjectName(QStringLiteral("ToolBar2"));
    // The "&" in the text gives the button its Alt shortcut, and the object name is set so the
    // button can be found by name.
    const auto botao = [&](const char *nome, const char *texto) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        barra->addWidget(b);
        return b;
    };
    tbclinovo = botao("tbclinovo", "&Novo");
    tbclialterar = botao("tbclialterar", "&Alterar");
    tbclibuscar = botao("tbclibuscar", "&Buscar");
    PanelCodigoCli = new QLabel(pagina);
    PanelCodigoCli->setObjectName(QStringLiteral("PanelCodigoCli"));
    EditCli = CriarEditNomeado(pagina, QStringLiteral("EditCli"));
    EditCli->setMaximumWidth(90);
    bbCli = BotaoLista(pagina, QStringLiteral("bbCli"));
    EditCliDes = EditSomenteLeitura(pagina, QStringLiteral("EditCliDes"));
    EditCliDoc = EditSomenteLeitura(pagina, QStringLiteral("EditCliDoc"));
    EditLivro = EditSomenteLeitura(pagina, QStringLiteral("EditLivro"));
    topo->addWidget(barra);
    topo->addWidget(PanelCodigoCli);
    topo->addWidget(new QLabel(QStringLiteral("Cliente"), pagina));
    topo->addWidget(EditCli);
    topo->addWidget(bbCli);
    topo->addWidget(EditCliDes, 1);
    topo->addWidget(new QLabel(QStringLiteral("Livro de Preço"), pagina));
    topo->addWidget(EditLivro);
    v->addLayout(topo);
    // It is in no layout and never shown. It only holds the customer's document, which
    // clienteCarregado keeps up to date.
    EditCliDoc->hide();

    PageControlCli = new QTabWidget(pagina);
    PageControlCli->setObjectName(QStringLiteral("PageControlCli"));
    auto *cadastro = new QWidget, *enderecos = new QWidget, *referencias = new QWidget, *extrato = new QWidget, *gerencial = new QWidget,
         *visitas = new QWidget;
    // each page scrolls: the window fits a 1366 x 768 screen
    const auto pagina_ = [this](QWidget *w, const QString &titulo) {
        // The scroll area takes ownership of the page and the tab widget takes ownership of the
        // scroll area, so the pages need no parent when created.
        auto *rolagem = new QScrollArea;
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        rolagem->setWidget(w);
        PageControlCli->addTab(rolagem, titulo);
    };
    // The order of these calls sets the tab indexes used elsewhere: tbclinovoClick goes to 0 for
    // the register and referenciaEmEdicao compares with 2 for the references. Inserting a page
    // before either one means changing those numbers.
    pagina_(cadastro, QStringLiteral("Cadastro"));
    pagina_(enderecos, QStringLiteral("Endereços"));
    pagina_(referencias, QStringLiteral("Referências"));
    pagina_(extrato, QStringLiteral("Extrato do Cliente"));
    pagina_(gerencial, QStringLiteral("Gerencial"));
    pagina_(visitas, QStringLiteral("Visitas"));
    v->addWidget(PageControlCli, 1);
    montarCadastro(cadastro);
    montarEnderecos(enderecos);
    montarReferencias(referencias);
    montarExtrato(extrato);
    montarGerencial(gerencial);
    montarVisitasCliente(visitas);

    // The first query describes a typed code and the second lists by name. Both join cli, so a
    // party that is not registered as a customer is neither described nor listed.
    VincularLookupCodigo(EditCli, bbCli, QStringLiteral("select pardes from par join cli on cliparcod = parcod where parcod = :0"),
                         QStringLiteral("select parcod, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join cli "
                                        "on cliparcod = parcod where pardes like :0 order by pardes"),
                         {EditCliDes});
    // editingFinished comes both on Enter and on leaving the field, so the code is compared with
    // the current customer to avoid loading the same one twice. Blank or non-numeric text converts
    // to 0, which clears the tab if a customer was open.
    connect(EditCli, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            const int c = EditCli->text().toInt();
            if (c != m_pedido.cliente && !DM->Editando()) escolherCliente(c);
        });
    });
    connect(tbclinovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbclinovoClick(); }); });
    connect(tbclialterar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbclialterarClick(); }); });
    connect(tbclibuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbclibuscarClick(); }); });
    // The register is spread over two records, the party and the customer, and either one entering
    // or leaving edition changes what the buttons allow.
    for (TFonteDados *f : {&DM->DsPar, &DM->DsCli}) connect(f, &TFonteDados::estadoMudou, this, [this] { atualizarBotoesCliente(); });
    // Starts the tab empty: code 0 stands for no customer here, as it does in clienteCarregado.
    DM->Abrir(0);
}

// Lays out the register and, below it, the panel of the service call. Fields starting with "par"
// are bound to the party record and those starting with "cli" to the customer record. The combos
// of the call are not bound to any field, so their values have to be set and read by code.
void TFrmApoio::montarCadastro(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *grade = new QGridLayout;
    v->addLayout(grade);
    TFonteDados *par = &DM->DsPar;
    TFonteDados *cli = &DM->DsCli;
    // Creates a named edit with its length limit, binds it to a field and attaches the input
    // control. maiusculas turns typing into capitals without accents; it stays off for codes, the
    // document, e-mail and site.
    const auto edit = [&](const char *nome, TFonteDados *fonte, const char *campo, int maximo, bool maiusculas) {
        QLineEdit *e = CriarEditNomeado(pagina, QString::fromLatin1(nome), maximo);
        VincularCampo(e, fonte, QString::fromLatin1(campo));
        if (maiusculas) TCompCtrl::Create(e)->MaiusculasSemAcento();
        else TCompCtrl::Create(e);
        return e;
    };
    DBEditParDes = edit("DBEditParDes", par, "pardes", 80, true);
    DBEditParCNPJCPF = edit("DBEditParCNPJCPF", par, "parcnpjcpf", 18, false);
    // the document shows its mask; while typed it has none
    new TFiltroFocoApoio(DBEditParCNPJCPF, [this] {
        // The mask is removed only while the register is being edited. Merely focusing the field
        // on a record being viewed keeps the formatted document. On leaving, mascararDocumento
        // puts the mask back.
        if (DM->Editando()) DBEditParCNPJCPF->setInputMask(QString());
    }, [this] { mascararDocumento(); });
    connect(par, &TFonteDados::dadosMudaram, this, [this](TCampo *c) {
        // A null field is taken as a change to the whole record, such as moving to another
        // customer. Changes to other single fields are ignored, so typing a name does not reformat
        // the document.
        if (!c || c->nome() == QLatin1String("parcnpjcpf")) mascararDocumento();
    });
    DBEditParIERG = edit("DBEditParIERG", par, "parierg", 20, true);
    DBEditProdutor = edit("DBEditProdutor", par, "par_inscr_produtor", 50, true);
    DBEditParFan = edit("DBEditParFan", par, "parfan", 80, true);
    DBEditParRua = edit("DBEditParRua", par, "parrua", 60, true);
    DBEditParBai = edit("DBEditParBai", par, "parbai", 60, true);
    DBEditParMunCod = edit("DBEditParMunCod", par, "parmuncod", 9, false);
    bbMun = BotaoLista(pagina, QStringLiteral("bbMun"));
    EditMunDes = EditSomenteLeitura(pagina, QStringLiteral("EditMunDes"));
    EditMunUF = EditSomenteLeitura(pagina, QStringLiteral("EditMunUF"));
    EditMunUF->setMaximumWidth(40);
    DBEditParCEP = edit("DBEditParCEP", par, "parcep", 10, false);
    DBEditParCEP->setInputMask(QStringLiteral("99999-999;_"));
    DBEditParFone = edit("DBEditParFone", par, "parfone", 15, true);
    DBEditParFax = edit("DBEditParFax", par, "parfax", 15, true);
    DBEditParCel = edit("DBEditParCel", par, "parcel", 15, true);
    DBEditParEmail = edit("DBEditParEmail", par, "paremail", 50, false);
    DBEditParWWW = edit("DBEditParWWW", par, "parwww", 50, false);
    DBEditCliContato = edit("DBEditCliContato", cli, "clicontato", 40, true);
    DBEditCliDNasc = CriarEditNomeado(pagina, QStringLiteral("DBEditCliDNasc"));
    DBEditCliDNasc->setInputMask(QStringLiteral("99/99/9999;_"));
    VincularCampo(DBEditCliDNasc, cli, QStringLiteral("clidnasc"));
    DBCheckContribuinte = new QCheckBox(QStringLiteral("Contribuinte ICMS"), pagina);
    DBCheckContribuinte->setObjectName(QStringLiteral("DBCheckContribuinte"));
    // The box stores letters: checked writes "S" and unchecked writes "N".
    VincularCampo(DBCheckContribuinte, cli, QStringLiteral("clicontricms"))->definirValoresMarcacao(QStringLiteral("S"), QStringLiteral("N"));
    DBEditCliHoraEnt = edit("DBEditCliHoraEnt", cli, "clihoraent", 40, true);
    DBEditAnimais = edit("DBEditAnimais", cli, "cli_cabecas_gado", 6, false);
    TCompCtrl::Create(DBEditAnimais)->SomenteNumeros();
    // Position 0 is "Sim" and 1 is "Não". Both the handler below and clienteCarregado depend on
    // this order, and -1 means there is no customer record to show.
    DBComboEntSab = CriarComboNomeado(pagina, "DBComboEntSab", {"Sim", "Não"}, -1);
    // activated is emitted only when the user picks an item, not when code sets the index. So
    // clienteCarregado can show a customer's value without it being written back to the record.
    connect(DBComboEntSab, &QComboBox::activated, this, [this](int i) {
        ExecutarTratandoExcecao([this, i] {
            // The combo has no binder, so the field is written by hand, and only while the
            // customer record accepts changes.
            if (DM->QueryCli.editando()) DM->QueryCli.campo(QStringLiteral("clientsab")).definirValor(i == 0 ? QStringLiteral("S") : QStringLiteral("N"));
        });
    });
    DBEditCliLocCod = edit("DBEditCliLocCod", cli, "cliloccod", 9, false);
    bbLoc = BotaoLista(pagina, QStringLiteral("bbLoc"));
    EditLocDes = EditSomenteLeitura(pagina, QStringLiteral("EditLocDes"));
    DBEditAV = EditSomenteLeitura(pagina, QStringLiteral("DBEditAV"));
    // The sales area is shown but cannot be changed here, even while the rest of the register is
    // edited. With no lookup of its own, its description comes from the query in
    // kDescricoesCliente.
    VincularCampo(DBEditAV, cli, QStringLiteral("cli_av_codigo"))->definirSomenteLeitura(true);
    EditAVDes = EditSomenteLeitura(pagina, QStringLiteral("EditAVDes"));
    DBEditCliRACod = edit("DBEditCliRACod", cli, "cliracod", 9, false);
    bbRA = BotaoLista(pagina, QStringLiteral("bbRA"));
    EditRADes = EditSomenteLeitura(pagina, QStringLiteral("EditRADes"));
    DBEditOutraAtividade = edit("DBEditOutraAtividade", cli, "cli_outra_atividade", 254, true);
    DBEditCG = EditSomenteLeitura(pagina, QStringLiteral("DBEditCG"));
    // The customer group follows the same rule as the sales area: the code is display only and its
    // description is loaded together with the customer.
    VincularCampo(DBEditCG, cli, QStringLiteral("cli_cg_codigo"))->definirSomenteLeitura(true);
    EditCGDes = EditSomenteLeitura(pagina, QStringLiteral("EditCGDes"));
    EditDiasSemComprar = EditSomenteLeitura(pagina, QStringLiteral("EditDiasSemComprar"));

    // The municipality lookup fills two edits from one code, so the order of the list has to
    // follow the columns of the query: name first, then state.
    VincularLookupCodigo(DBEditParMunCod, bbMun, LookupsApoio::MunicipioDescricao, LookupsApoio::MunicipioLista, {EditMunDes, EditMunUF})->SomenteNumeros = true;
    VincularLookupCodigo(DBEditCliLocCod, bbLoc, LookupsApoio::LocalidadeDescricao, LookupsApoio::LocalidadeLista, {EditLocDes})->SomenteNumeros = true;
    VincularLookupCodigo(DBEditCliRACod, bbRA, LookupsApoio::RamoDescricao, LookupsApoio::RamoLista, {EditRADes})->SomenteNumeros = true;

    int l = 0;
    // Adds one row of label and control pairs, each pair taking two columns. With two pairs the
    // labels go to columns 0 and 2 and the controls to 1 and 3. The row counter l lives outside,
    // so the order of the calls is the order on screen.
    const auto linha = [&](std::initializer_list<std::pair<const char *, QWidget *>> itens) {
        int c = 0;
        for (const auto &[rotulo, w] : itens) {
            grade->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina), l, c++);
            grade->addWidget(w, l, c++);
        }
        ++l;
    };
    linha({{"Razão Social / Nome", DBEditParDes}, {"C.N.P.J./C.P.F.", DBEditParCNPJCPF}});
    linha({{"Fantasia", DBEditParFan}, {"Insc. Estadual", DBEditParIERG}});
    linha({{"Rua / Fazenda", DBEditParRua}, {"Insc. Produtor Rural", DBEditProdutor}});
    linha({{"Bairro", DBEditParBai}, {"Cidade", Linha({DBEditParMunCod, bbMun, EditMunDes, EditMunUF})}});
    linha({{"C.E.P.", DBEditParCEP}, {"Fone", DBEditParFone}});
    linha({{"Fax", DBEditParFax}, {"Celular", DBEditParCel}});
    linha({{"e-mail", DBEditParEmail}, {"www", DBEditParWWW}});
    linha({{"Contato", DBEditCliContato}, {"Dt. Nascimento", Linha({DBEditCliDNasc, DBCheckContribuinte})}});
    // the company says whether the register counts animals or employees
    linha({{"Horário de Entrega", DBEditCliHoraEnt}, {TDMCli::UsaNumeroAnimais() ? "Qtde. de animais" : "Qtde. de Funcionarios", DBEditAnimais}});
    linha({{"Aceita Entregas aos Sábados", DBComboEntSab}, {"Localidade", Linha({DBEditCliLocCod, bbLoc, EditLocDes})}});
    linha({{"Área de Venda", Linha({DBEditAV, EditAVDes})}, {"Ramo de Atividade", Linha({DBEditCliRACod, bbRA, EditRADes})}});
    linha({{"Outra Atividade", DBEditOutraAtividade}, {"Grupo", Linha({DBEditCG, EditCGDes})}});
    linha({{"Dias sem comprar", EditDiasSemComprar}});

    // the service call
    auto *chamada = new QGroupBox(pagina);
    auto *g = new QFormLayout(chamada);
    ComboAtend = CriarComboNomeado(chamada, "ComboAtend", {"Ativo", "Passivo"}, -1);
    ComboStatus = CriarComboNomeado(chamada, "ComboStatus", {"Reagendar", "Realizada", "Tentativa"}, -1);
    // ComboCA and ComboBen are created without items. clienteCarregado later looks up the
    // customer's tax benefit among whatever items ComboBen holds at that moment, so loading a
    // customer before the combo is filled leaves it unselected.
    ComboCA = CriarComboNomeado(chamada, "ComboCA", {}, -1);
    ComboBen = CriarComboNomeado(chamada, "ComboBen", {}, -1);
    Combosatis = CriarComboNomeado(chamada, "Combosatis", {"Muito insatisfeito", "Insatisfeito", "Satisfeito", "Muito satisfeito"}, -1);
    auto *linhaChamada = new QHBoxLayout;
    for (const auto &[rotulo, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"Tipo de Atendimento", ComboAtend}, {"Status da Visita", ComboStatus}, {"Canal Atendimento", ComboCA}}) {
        linhaChamada->addWidget(new QLabel(QString::fromUtf8(rotulo), chamada));
        linhaChamada->addWidget(w);
    }
    g->addRow(linhaChamada);
    g->addRow(QStringLiteral("Benefício Fiscal"), ComboBen);
    g->addRow(QStringLiteral("Nível de satisfação"), Combosatis);
    auto *obs = new QTabWidget(chamada);
    obs->setObjectName(QStringLiteral("PageControlObs"));
    // These notes belong to the visit and not to the customer, so the memo has no binder.
    // abrirComentariosAtuais fills it for a call that has no order yet.
    MemoObsVisita = new QPlainTextEdit;
    MemoObsVisita->setObjectName(QStringLiteral("MemoObsVisita"));
    obs->addTab(MemoObsVisita, QStringLiteral("Observações desta visita"));
    auto *comentarios = new QWidget;
    auto *cv = new QGridLayout(comentarios);
    MemoComentarioAtual = new QPlainTextEdit(comentarios);
    MemoComentarioAtual->setObjectName(QStringLiteral("MemoComentarioAtual"));
    MemoRespostaAtual = new QPlainTextEdit(comentarios);
    MemoRespostaAtual->setObjectName(QStringLiteral("MemoRespostaAtual"));
    LabelAutorComentarioAtual = new QLabel(comentarios);
    LabelAutorRespostaAtual = new QLabel(comentarios);
    // The comments are only read here; mostrarComentario writes them from the current row.
    for (QPlainTextEdit *m : {MemoComentarioAtual, MemoRespostaAtual}) m->setReadOnly(true);
    cv->addWidget(new QLabel(QStringLiteral("Comentário"), comentarios), 0, 0);
    cv->addWidget(LabelAutorComentarioAtual, 0, 1);
    cv->addWidget(new QLabel(QStringLiteral("Resposta"), comentarios), 0, 2);
    cv->addWidget(LabelAutorRespostaAtual, 0, 3);
    cv->addWidget(MemoComentarioAtual, 1, 0, 1, 2);
    cv->addWidget(MemoRespostaAtual, 1, 2, 1, 2);
    obs->addTab(comentarios, QStringLiteral("Comentários desta Visita"));
    MemoCliObs = new QPlainTextEdit;
    MemoCliObs->setObjectName(QStringLiteral("MemoCliObs"));
    // Unlike the other two tabs, this memo is bound to the customer record, so what is typed in it
    // is part of the register and follows the edit state of QueryCli.
    VincularCampo(MemoCliObs, cli, QStringLiteral("cliobs"));
    obs->addTab(MemoCliObs, QStringLiteral("Observações do Cadastro do Cliente"));
    g->addRow(obs);
    v->addWidget(chamada, 1);

    // The same query as the one of the visits tab, in a dataset of its own. Browsing the comments
    // of an old visit therefore does not move the ones shown for the visit in progress.
    m_qComentario = std::make_unique<TDataSet>(SQLComentariosVisitaApoio());
    m_dsComentario = std::make_unique<TFonteDados>(m_qComentario.get());
    // Refills the memos whenever the dataset changes row. When a query comes back empty,
    // abrirComentariosAtuais calls this handler itself to blank them.
    m_qComentario->aposRolar = [this](TDataSet &ds) {
        mostrarComentario(ds, MemoComentarioAtual, MemoRespostaAtual, LabelAutorComentarioAtual, LabelAutorRespostaAtual);
    };
}

// Builds the delivery and billing addresses with one routine, since the two differ only in suffix,
// captions and the copy button. All the fields are columns of the customer record.
void TFrmApoio::montarEnderecos(QWidget *pagina)
{
    auto *v = new QHBoxLayout(pagina);
    TFonteDados *cli = &DM->DsCli;
    // The pointers come in by reference because the lambda fills the form's members. sufixo has to
    // be "Ent" or "Cob": it builds both the object names and the field names, so another value
    // would bind to columns that follow the same pattern.
    const auto grupo = [&](const char *titulo, const char *sufixo, QLineEdit *&rua, QLineEdit *&bai, QLineEdit *&cep, QLineEdit *&mun, QToolButton *&bb,
                           QLineEdit *&des, QLineEdit *&uf, QLineEdit *&fone, QLineEdit *&fax, QLineEdit *&cont, QPlainTextEdit *&memo,
                           const char *nomeMemo, QPushButton *&copiar, const char *textoCopiar, const char *nomeCopiar) {
        auto *g = new QGroupBox(QString::fromUtf8(titulo), pagina);
        auto *f = new QFormLayout(g);
        const auto e = [&](const char *nome, const char *base, int maximo, bool maiusculas) {
            // Name and field come from the same suffix, in lower case for the field: with "Ent",
            // "DBEditRua" becomes "DBEditRuaEnt" and "clirua" becomes "cliruaent".
            QLineEdit *x = CriarEditNomeado(g, QString::fromLatin1(nome) + QString::fromLatin1(sufixo), maximo);
            VincularCampo(x, cli, QString::fromLatin1(base) + QString::fromLatin1(sufixo).toLower());
            if (maiusculas) TCompCtrl::Create(x)->MaiusculasSemAcento();
            return x;
        };
        rua = e("DBEditRua", "clirua", 60, true);
        bai = e("DBEditBai", "clibai", 60, true);
        cep = e("DBEditCEP", "clicep", 10, false);
        cep->setInputMask(QStringLiteral("99999-999;_"));
        mun = e("DBEditMun", "climuncod", 9, false);
        bb = BotaoLista(g, QStringLiteral("bbMun") + QString::fromLatin1(sufixo));
        des = EditSomenteLeitura(g, QStringLiteral("EditMun") + QString::fromLatin1(sufixo) + QStringLiteral("Des"));
        uf = EditSomenteLeitura(g, QStringLiteral("EditMun") + QString::fromLatin1(sufixo) + QStringLiteral("UF"));
        uf->setMaximumWidth(40);
        fone = e("DBEditFone", "clifone", 15, true);
        fax = e("DBEditFax", "clifax", 15, true);
        cont = e("DBEditCont", "clicont", 40, true);
        memo = new QPlainTextEdit(g);
        memo->setObjectName(QString::fromLatin1(nomeMemo));
        // The reference memo does not follow the base plus suffix pattern, so its field is chosen
        // by the first letter: "Cob" gives clirefcob and anything else gives clirefent.
        VincularCampo(memo, cli, QString::fromLatin1(sufixo[0] == 'C' ? "clirefcob" : "clirefent"));
        copiar = new QPushButton(QString::fromUtf8(textoCopiar), g);
        copiar->setObjectName(QString::fromLatin1(nomeCopiar));
        // Each address has its own city lookup. It fills des and uf from the typed code, in the
        // order in which the query returns them.
        VincularLookupCodigo(mun, bb, LookupsApoio::MunicipioDescricao, LookupsApoio::MunicipioLista, {des, uf})->SomenteNumeros = true;
        f->addRow(copiar);
        f->addRow(QStringLiteral("Endereço"), rua);
        f->addRow(QStringLiteral("Bairro"), bai);
        f->addRow(QStringLiteral("C.E.P."), cep);
        f->addRow(QStringLiteral("Cidade"), Linha({mun, bb, des, uf}));
        f->addRow(QStringLiteral("Fone"), fone);
        f->addRow(QStringLiteral("Fax"), fax);
        f->addRow(QStringLiteral("Contato"), cont);
        f->addRow(QStringLiteral("Referência"), memo);
        v->addWidget(g);
    };
    grupo("Endereço de Entrega", "Ent", DBEditRuaEnt, DBEditBaiEnt, DBEditCEPEnt, DBEditMunEnt, bbMunEnt, EditMunEntDes, EditMunEntUF, DBEditFoneEnt,
          DBEditFaxEnt, DBEditContEnt, Mclirefent, "Mclirefent", bbCopiarCadastro, "Copiar Endereço de Cadastro", "bbCopiarCadastro");
    grupo("Endereço de Cobrança", "Cob", DBEditRuaCob, DBEditBaiCob, DBEditCEPCob, DBEditMunCob, bbMunCob, EditMunCobDes, EditMunCobUF, DBEditFoneCob,
          DBEditFaxCob, DBEditContCob, Mclirefcob, "Mclirefcob", bbCopiarEntrega, "Copiar Endereço de Entrega", "bbCopiarEntrega");
    connect(bbCopiarCadastro, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            // The module copies the fields of the record. City name and state are not among its
            // bound fields, so the lines below copy them between the read-only edits to match the
            // code.
            DM->CopiarEnderecoCadastro();
            // Outside edition the descriptions are left alone, so they keep matching the city code
            // stored for the address.
            if (DM->QueryCli.editando()) {
                EditMunEntDes->setText(EditMunDes->text());
                EditMunEntUF->setText(EditMunUF->text());
            }
        });
    });
    connect(bbCopiarEntrega, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            // Billing copies from delivery and not from the register. To give all three the same
            // address, the delivery copy has to be made first.
            DM->CopiarEnderecoEntrega();
            if (DM->QueryCli.editando()) {
                EditMunCobDes->setText(EditMunEntDes->text());
                EditMunCobUF->setText(EditMunEntUF->text());
            }
        });
    });
}

// Builds the two child grids of the customer, the commercial or personal references and the bank
// ones. Both are typed directly in the cells, and the buttons, the shortcuts and the Enter key all
// end in the same three methods: incluirLinhaReferencia, excluirLinhaReferencia and
// avancarColunaReferencia.
void TFrmApoio::montarReferencias(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    const auto grupo = [&](const char *titulo, QTableView *&grade, const char *nomeGrade, TFonteDados *fonte, const QList<TColunaGrade> &colunas,
                           QPushButton *&incluir, const char *nomeIncluir, QPushButton *&excluir, const char *nomeExcluir) {
        auto *g = new QGroupBox(QString::fromUtf8(titulo), pagina);
        auto *l = new QVBoxLayout(g);
        incluir = new QPushButton(QStringLiteral("Incluir"), g);
        incluir->setObjectName(QString::fromLatin1(nomeIncluir));
        excluir = new QPushButton(QStringLiteral("Excluir"), g);
        excluir->setObjectName(QString::fromLatin1(nomeExcluir));
        auto *botoes = new QHBoxLayout;
        botoes->addWidget(incluir);
        botoes->addWidget(excluir);
        botoes->addStretch(1);
        l->addLayout(botoes);
        grade = Grade(g, QString::fromLatin1(nomeGrade), fonte, colunas);
        // Grade selects whole rows, but here the user types cell by cell, so a single cell is
        // selected at a time.
        grade->setSelectionBehavior(QAbstractItemView::SelectItems);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        l->addWidget(grade);
        v->addWidget(g);
    };
    // The type has to stay in column 0, because the delegate with the "C" and "P" list is attached
    // by position below.
    grupo("Comerciais / Pessoais", DBGridCliR, "DBGridCliR", &DM->Filhos.DsCliR,
          {Coluna("clirtipo", "Tipo"), Coluna("clircontato", "Contato"), Coluna("clirfone", "Fone"), Coluna("clircel", "Celular"), Coluna("cliremail", "e-mail")},
          bbIncluirRef, "bbIncluirRef", bbExcluirRef, "bbExcluirRef");
    // The bank code has to stay in column 0 as well: the lookup is registered for that column.
    // "CliBanDes" is filled by the lookup from the code.
    grupo("Bancárias", DBGridCliBan, "DBGridCliBan", &DM->Filhos.DsCliBan,
          {Coluna("clibanbancod", "Código"), Coluna("CliBanDes", "Descrição"), Coluna("clibanag", "Agência"), Coluna("clibancc", "Conta"),
           Coluna("clibanfone", "Fone"), Coluna("clibancontato", "Contato")},
          bbIncluirBan, "bbIncluirBan", bbExcluirBan, "bbExcluirBan");
    // A view does not take ownership of its delegate, so the grid is passed as parent to have it
    // destroyed along with the grid.
    DBGridCliR->setItemDelegateForColumn(0, new TDelegateTipoReferenciaApoio(DBGridCliR));

    // the bank code: remembered on entry, described on leaving it changed, a blank lists the banks
    auto *lookupBanco = new TCriadorLookupGrid(DBGridCliBan);
    lookupBanco->DataSet = &DM->Filhos.QueryCliBan;
    // The lookup asks for its SQL through this function: type 1 wants the query that describes a
    // code, any other type the one that lists the banks. For other columns sql is left as it came.
    lookupBanco->AdicionarColuna(0, {&DM->Filhos.QueryCliBan.definirCampo(QStringLiteral("CliBanDes"))}, [](QTableView *, int coluna, int tipo, QString &sql) {
        if (coluna == 0) sql = tipo == 1 ? LookupsApoio::BancoDescricao : LookupsApoio::BancoLista;
    });
    // Enter moves through the columns; past the last one the row is posted
    InstalarRotinaTecla(DBGridCliR, [this](QChar &tecla) { avancarColunaReferencia(DBGridCliR, tecla); });
    // The lookup sees the key before the column advance. If it clears the key,
    // avancarColunaReferencia finds it null and does nothing, so the cursor stays on the bank
    // code.
    InstalarRotinaTecla(DBGridCliBan, [this, lookupBanco](QChar &tecla) {
        lookupBanco->TratarTecla(tecla);
        avancarColunaReferencia(DBGridCliBan, tecla);
    });

    const QString perguntaReferencia = QStringLiteral("Tem certeza que deseja excluir?\r\nA Referência Comercial selecionada.");
    const QString perguntaBanco = QStringLiteral("Tem certeza que deseja excluir?\r\nA Referência Bancária selecionada.");
    // The two grids get the same wiring and differ only in their buttons and in the question asked
    // before deleting.
    for (const auto &[grade, incluir, excluir, pergunta] :
         {std::tuple{DBGridCliR, bbIncluirRef, bbExcluirRef, perguntaReferencia}, std::tuple{DBGridCliBan, bbIncluirBan, bbExcluirBan, perguntaBanco}}) {
        // The lambdas connected below run long after the loop has ended, so they capture copies of
        // the pointer and of the question.
        QTableView *g = grade;
        const QString p = pergunta;
        connect(incluir, &QPushButton::clicked, this, [this, g] { ExecutarTratandoExcecao([this, g] { incluirLinhaReferencia(g); }); });
        connect(excluir, &QPushButton::clicked, this, [this, g, p] { ExecutarTratandoExcecao([this, g, p] { excluirLinhaReferencia(g, p); }); });
        // the grid's own keys: Insert adds a row, Ctrl+Delete removes the selected one
        auto *ins = new QShortcut(QKeySequence(Qt::Key_Insert), g, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        // The shortcut is limited to the grid and its children. It works with a cell editor open,
        // does not act elsewhere in the form, and the two grids can use the same key without
        // conflict.
        connect(ins, &QShortcut::activated, this, [this, g] { ExecutarTratandoExcecao([this, g] { incluirLinhaReferencia(g); }); });
        auto *del = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), g, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(del, &QShortcut::activated, this, [this, g, p] { ExecutarTratandoExcecao([this, g, p] { excluirLinhaReferencia(g, p); }); });
    }
}

// Handles a key typed in a reference grid. The key comes by reference and a null one means that
// somebody already used it; this method follows the same convention and clears it after Esc.
void TFrmApoio::avancarColunaReferencia(QTableView *grade, QChar &tecla)
{
    if (tecla.isNull()) return;
    // Esc gives up the row being typed (a new row goes away, a changed one is as stored)
    if (tecla == QChar(char16_t(27))) {
        // The key is cleared before cancelling so that nothing after this handler acts on the same
        // Esc.
        tecla = QChar();
        TDataSet *ds = DataSetDaGrade(grade);
        if (ds && ds->editando()) ds->cancelar();
        return;
    }
    // Worked out before the advance, which can change the current cell. The references have five
    // columns, so this is true for Enter on index 4, the e-mail; in the bank grid it is index 5,
    // the contact.
    const bool ultima = tecla == QChar(Tecla::Enter) && grade->currentIndex().column() == grade->model()->columnCount() - 1;
    AvancarColunaGrade(grade, tecla);
    // past the last column the row is posted, with its checks
    TDataSet *ds = DataSetDaGrade(grade);
    // A row that was only walked through is not in edition and is not posted. Posting goes through
    // ExecutarGravacao, as it does in incluirLinhaReferencia, so a refused row is handled the same
    // way in both.
    if (ultima && ds && ds->editando()) ExecutarGravacao([ds] { ds->gravar(); });
}

// Tells whether the user is in the middle of typing a reference, so that a key such as Enter or
// Esc can be left to the grid. It answers false on every tab other than the references, even if a
// row there is still in edition.
bool TFrmApoio::referenciaEmEdicao() const
{
    if (!PageControlCli || PageControlCli->currentIndex() != 2) return false;
    // This is the form's own focus widget, the child that has or last had the focus in it, so the
    // answer also holds while the window is not the active one.
    const QWidget *foco = focusWidget();
    for (QTableView *g : {DBGridCliR, DBGridCliBan}) {
        // a cell editor open in the grid, or its row being typed
        if (foco && foco != g && g->isAncestorOf(foco)) return true;
        // Covers the moment between two cells: no editor is open and the focus is on the grid
        // itself, but the row has changes not yet posted.
        const TDataSet *ds = DataSetDaGrade(g);
        if (ds && ds->editando()) return true;
    }
    return false;
}

// Adds a row to a reference grid and opens its first cell for typing. It does nothing unless the
// register is in edition, because the shortcut can arrive even with the button disabled.
void TFrmApoio::incluirLinhaReferencia(QTableView *grade)
{
    TDataSet *ds = DataSetDaGrade(grade);
    if (!ds || !DM->Editando()) return;
    // the row being typed first, with its checks
    if (ds->editando() && !ExecutarGravacao([ds] { ds->gravar(); })) return;
    // Reached only when no other row is pending: if the one being typed was refused by its checks,
    // the method has already returned and the user stays on it.
    ds->acrescentar();
    FocarControle(grade);
    // The position of the dataset is used as the row of the model, so the cell is found after
    // acrescentar has moved to the new record.
    const QModelIndex primeira = grade->model()->index(ds->posicao(), 0);
    grade->setCurrentIndex(primeira);
    // Opens the editor right away, so typing starts without a click. The current cell is set
    // first, because avancarColunaReferencia works from it.
    grade->edit(primeira);
}

// Removes the current row after asking. The checks come before the question, so the user is not
// asked about an empty grid or about a register that is not in edition.
void TFrmApoio::excluirLinhaReferencia(QTableView *grade, const QString &pergunta)
{
    TDataSet *ds = DataSetDaGrade(grade);
    if (!ds || !DM->Editando() || !ds->ativo() || ds->vazio()) return;
    if (MostrarMensagem(pergunta, tmConfirmacao) == mrYes) {
        // A row still being inserted was never posted, so cancelling is enough to make it vanish.
        // A posted row is deleted, even if it was being changed at the time.
        if (ds->editando() && ds->estado() == EstadoDataSet::Insercao) ds->cancelar();
        else ds->excluir();
    }
}

// Creates the statement pages over the sources of m_extrato and opens no query. The data arrive
// when clienteCarregado opens the statement, and the single-value edits are also filled there,
// because they have no binder.
void TFrmApoio::montarExtrato(QWidget *pagina)
{
    TExtratoApoio &e = *m_extrato;
    auto *v = new QVBoxLayout(pagina);
    auto *abas = new QTabWidget(pagina);
    abas->setObjectName(QStringLiteral("PageControlExtrato"));
    v->addWidget(abas);
    // Places a list above its items in a new tab, the list getting two thirds of the spare height
    // and the items one third.
    const auto dupla = [&](const char *titulo, QTableView *cima, QTableView *baixo) {
        auto *w = new QWidget;
        auto *l = new QVBoxLayout(w);
        l->addWidget(cima, 2);
        l->addWidget(baixo, 1);
        abas->addTab(w, QString::fromUtf8(titulo));
    };
    DBGridNF = Grade(pagina, QStringLiteral("DBGridNF"), &e.DsNF,
                     {Coluna("nfdemi", "D.Emissão"), Coluna("nfnum", "NF"), Coluna("nfserie", "Série"), Coluna("nfvc", "Valor"), Coluna("nfvf", "Frete"),
                      Coluna("nfvs", "Seguro"), Coluna("nfsta", "Sta"), Coluna("nfopnfcod", "Opnf.Cód"), Coluna("opnfdes", "Opnf.Descrição"),
                      Coluna("opnftopnfcod", "Opnf.Tipo"), Coluna("nftranspcod", "Cod. Transp"), Coluna("pardes", "Transportadora"), Coluna("vendedor", "Vendedor")});
    DBGridNFI = Grade(pagina, QStringLiteral("DBGridNFI"), &e.DsNFI,
                      {Coluna("procod", "Produto.Cód"), Coluna("prodes", "Produto.Descrição"), Coluna("nfipuveun", "Un"), Coluna("nfiqtde", "Qtde"),
                       Coluna("v_un", "Vl.Un"), Coluna("nfivt", "Valor")});
    dupla("Histórico de Notas", DBGridNF, DBGridNFI);
    // These two column lists serve both the order history and the pending orders, so a column
    // added here appears in both tabs and has to exist in both queries.
    const QList<TColunaGrade> pedidos = {Coluna("pvcod", "Pedido"),         Coluna("pvdlanc", "Dt. Lançamento"), Coluna("pvsta", "Status"),
                                         Coluna("pvvt", "Valor"),           Coluna("pvfrete", "Frete"),          Coluna("pv_seguro", "Seguro"),
                                         Coluna("total", "Valor Total"),    Coluna("ppdes", "Plano de Pagamento"), Coluna("tcdes", "Tipo de Cobrança"),
                                         Coluna("vendedor", "Vendedor"),    Coluna("opnfdes", "Operação"),       Coluna("pvdprog", "Programado:"),
                                         Coluna("pvcarcod", "Carregamento"), Coluna("pvpedcli", "Ped. Cliente"), Coluna("pv_tipo_venda", "Tipo de Venda"),
                                         Coluna("pvcodrem", "Código Remoto"), Coluna("obs", "Observação")};
    const QList<TColunaGrade> itens = {Coluna("pviprocod", "Codigo"),   Coluna("des", "Produto"),   Coluna("pvi_val_vendido", "Valor Vendido"),
                                       Coluna("desconto", "%Desconto"), Coluna("pvivvate", "Valor Atendido"), Coluna("qtde_vend", "Qtde"),
                                       Coluna("valor_total", "Valor Total"), Coluna("pvivv", "Val. Tabela")};
    DBGridHistPV = Grade(pagina, QStringLiteral("DBGridHistPV"), &e.DsHistPV, pedidos);
    DBGridHistPVI = Grade(pagina, QStringLiteral("DBGridHistPVI"), &e.DsHistPVI, itens);
    dupla("Histórico de Pedidos", DBGridHistPV, DBGridHistPVI);

    auto *fin = new QWidget;
    auto *fv = new QVBoxLayout(fin);
    auto *dados = new QGroupBox(QStringLiteral("Dados das Compras"), fin);
    auto *dl = new QHBoxLayout(dados);
    // Creates a read-only edit with its label and returns it so that the member can keep it. The
    // text is set later by clienteCarregado.
    const auto campo = [&](QWidget *pai, QHBoxLayout *l, const char *rotulo, const char *nome) {
        QLineEdit *x = EditSomenteLeitura(pai, QString::fromLatin1(nome));
        l->addWidget(new QLabel(QString::fromUtf8(rotulo), pai));
        l->addWidget(x);
        return x;
    };
    EditPriCompra = campo(dados, dl, "1ª Compra", "EditPriCompra");
    EditUltCompra = campo(dados, dl, "Ult.Compra", "EditUltCompra");
    EditAcumulado = campo(dados, dl, "Acumulado", "EditAcumulado");
    EditVencido = campo(dados, dl, "Vencido", "EditVencido");
    EditPrazoMax = campo(dados, dl, "Prazo Max. Venda", "EditPrazoMax");
    EditMaiorCompra = campo(dados, dl, "Maior.Compra", "EditMaiorCompra");
    EditMaiorAtraso = campo(dados, dl, "Maior.Atraso", "EditMaiorAtraso");
    fv->addWidget(dados);
    auto *limite = new QGroupBox(QStringLiteral("Limite de Crédito"), fin);
    auto *ll = new QHBoxLayout(limite);
    EditDisponivel = campo(limite, ll, "Disponível", "EditDisponivel");
    EditLimVenc = campo(limite, ll, "Vencimento", "EditLimVenc");
    EditLimReg = campo(limite, ll, "Registro", "EditLimReg");
    EditLimite = campo(limite, ll, "Limite", "EditLimite");
    fv->addWidget(limite);
    auto *titulos = new QGroupBox(QStringLiteral("Títulos Abertos"), fin);
    auto *tl = new QVBoxLayout(titulos);
    DBGridExt = Grade(titulos, QStringLiteral("DBGridExt"), &e.DsExt,
                      {Coluna("docdvenc", "D.Venc"), Coluna("docdlan", "D.Lan"), Coluna("docsta", "Sta"), Coluna("tctdoc", "COB"), Coluna("docv", "Valor"),
                       Coluna("atraso", "Atraso"), Coluna("juros", "Juros"), Coluna("montante", "Vl+Juros"), Coluna("docbancod", "Banco"), Coluna("docag", "Ag"),
                       Coluna("doccc", "C.Corr")});
    tl->addWidget(DBGridExt);
    fv->addWidget(titulos, 1);
    auto *bloqueio = new QGroupBox(QStringLiteral("Bloqueio"), fin);
    auto *bl = new QHBoxLayout(bloqueio);
    EditBloqueado = campo(bloqueio, bl, "Bloqueado", "EditBloqueado");
    EditBloqData = campo(bloqueio, bl, "Data", "EditBloqData");
    MemoBloqObs = new QPlainTextEdit(bloqueio);
    MemoBloqObs->setObjectName(QStringLiteral("MemoBloqObs"));
    MemoBloqObs->setReadOnly(true);
    MemoBloqObs->setMaximumHeight(60);
    bl->addWidget(new QLabel(QStringLiteral("Observações Sobre o Bloqueio"), bloqueio));
    bl->addWidget(MemoBloqObs, 1);
    fv->addWidget(bloqueio);
    abas->addTab(fin, QStringLiteral("Extrato Financeiro"));

    // Reuses the column lists of the history with the sources of the pending orders.
    DBGridiPV = Grade(pagina, QStringLiteral("DBGridiPV"), &e.DsiPV, pedidos);
    DBGridiPVI = Grade(pagina, QStringLiteral("DBGridiPVI"), &e.DsiPVI, itens);
    dupla("Pedidos Pendentes", DBGridiPV, DBGridiPVI);
}

// Three side by side lists, for consultation only, over sources of the statement. They are
// refreshed with it when the customer changes.
void TFrmApoio::montarGerencial(QWidget *pagina)
{
    TExtratoApoio &e = *m_extrato;
    auto *v = new QHBoxLayout(pagina);
    const auto grupo = [&](const char *titulo, QTableView *g) {
        auto *box = new QGroupBox(QString::fromUtf8(titulo), pagina);
        auto *l = new QVBoxLayout(box);
        l->addWidget(g);
        v->addWidget(box);
    };
    DBGridCliTC = Grade(pagina, QStringLiteral("DBGridCliTC"), &e.DsCliTC, {Coluna("clitctccod", "Código"), Coluna("tcdes", "Descrição"), Coluna("clitcseq", "Sequência")});
    DBGridCliRCA = Grade(pagina, QStringLiteral("DBGridCliRCA"), &e.DsCliRCA, {Coluna("clircarcaparcod", "Código"), Coluna("pardes", "Descrição")});
    DBGridCliPCred = Grade(pagina, QStringLiteral("DBGridCliPCred"), &e.DsCliPCred,
                           {Coluna("clipcredpcredcod", "Código"), Coluna("pcreddes", "Descrição"), Coluna("obs", "Obs.")});
    grupo("Tipos de Cobrança", DBGridCliTC);
    grupo("R.C.A.s Alternativos", DBGridCliRCA);
    grupo("Proteções ao Crédito", DBGridCliPCred);
}

// Builds the visit history and, below it, the comments of the selected visit. The two queries are
// tied together by aposRolar: changing the visit reopens the comments, and changing the comment
// refills the memos.
void TFrmApoio::montarVisitasCliente(QWidget *pagina)
{
    // Parameter 0 of this query is the customer, set by clienteCarregado on each load. Nothing is
    // opened while the page is being built.
    m_queryVisita = std::make_unique<TDataSet>(SQLHistoricoVisitasApoio());
    m_dsVisita = std::make_unique<TFonteDados>(m_queryVisita.get());
    m_qComentarios = std::make_unique<TDataSet>(SQLComentariosVisitaApoio());
    m_dsComentarios = std::make_unique<TFonteDados>(m_qComentarios.get());
    auto *v = new QVBoxLayout(pagina);
    auto *hist = new QGroupBox(QStringLiteral("Histórico de Visitas"), pagina);
    auto *hl = new QVBoxLayout(hist);
    DBGridHistVisitas = Grade(hist, QStringLiteral("DBGridHistVisitas"), m_dsVisita.get(),
                              {Coluna("visitas_data_realizacao", "Data de Realização"), Coluna("vend_realizou", "Vendedor que Realizou"),
                               Coluna("visitas_cod_pedido", "Pedido"), Coluna("natureza", "Natureza"), Coluna("tentativa", "Tentativa")});
    hl->addWidget(DBGridHistVisitas);
    MemoVisitaObs = new QPlainTextEdit(hist);
    MemoVisitaObs->setObjectName(QStringLiteral("MemoVisitaObs"));
    MemoVisitaObs->setReadOnly(true);
    MemoVisitaObs->setMaximumHeight(70);
    hl->addWidget(MemoVisitaObs);
    v->addWidget(hist, 2);
    auto *com = new QGroupBox(QStringLiteral("Comentários"), pagina);
    auto *cl = new QGridLayout(com);
    MemoComentario = new QPlainTextEdit(com);
    MemoComentario->setObjectName(QStringLiteral("MemoComentario"));
    MemoResposta = new QPlainTextEdit(com);
    MemoResposta->setObjectName(QStringLiteral("MemoResposta"));
    for (QPlainTextEdit *m : {MemoComentario, MemoResposta}) m->setReadOnly(true);
    LabelAutorComentario = new QLabel(com);
    LabelAutorComentario->setObjectName(QStringLiteral("LabelAutorComentario"));
    LabelAutorResposta = new QLabel(com);
    LabelAutorResposta->setObjectName(QStringLiteral("LabelAutorResposta"));
    auto *nav = new QHBoxLayout;
    // Each button carries a step number that the switch below turns into a move: 0 first, 1
    // previous, 2 next, 3 last. The buttons only move the dataset, and the memos follow through
    // its aposRolar.
    for (const auto &[texto, passo] : std::initializer_list<std::pair<const char *, int>>{{"|<", 0}, {"<", 1}, {">", 2}, {">|", 3}}) {
        auto *b = new QToolButton(com);
        b->setText(QString::fromUtf8(texto));
        nav->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, passo] {
            ExecutarTratandoExcecao([this, passo] {
                TDataSet &ds = *m_qComentarios;
                // There is nothing to move through until a visit has opened the comments.
                if (!ds.ativo()) return;
                switch (passo) {
                case 0: ds.primeiro(); break;
                case 1: ds.anterior(); break;
                case 2: ds.proximo(); break;
                default: ds.ultimo(); break;
                }
            });
        });
    }
    cl->addLayout(nav, 0, 0, 1, 4);
    cl->addWidget(new QLabel(QStringLiteral("Comentário"), com), 1, 0);
    cl->addWidget(LabelAutorComentario, 1, 1);
    cl->addWidget(new QLabel(QStringLiteral("Resposta"), com), 1, 2);
    cl->addWidget(LabelAutorResposta, 1, 3);
    cl->addWidget(MemoComentario, 2, 0, 1, 2);
    cl->addWidget(MemoResposta, 2, 2, 1, 2);
    v->addWidget(com, 1);

    // Runs for each visit reached, and clienteCarregado also calls it directly when the customer
    // has no visits. It therefore has to cope with an empty or closed dataset.
    m_queryVisita->aposRolar = [this](TDataSet &ds) {
        const bool vazio = !ds.ativo() || ds.vazio();
        MemoVisitaObs->setPlainText(vazio ? QString() : ds.campo(QStringLiteral("visitas_obs")).texto());
        m_qComentarios->fechar();
        // With no visit the parameter is 0, so the comments are reopened without pointing to a
        // visit of the previous customer. The query is closed before and opened after, so that it
        // runs with the new value.
        m_qComentarios->definirParametro(0, vazio ? 0 : ds.campo(QStringLiteral("visitas_cod")).inteiro());
        m_qComentarios->abrir();
    };
    m_qComentarios->aposRolar = [this](TDataSet &ds) { mostrarComentario(ds, MemoComentario, MemoResposta, LabelAutorComentario, LabelAutorResposta); };
}

// ---------------------------------------------------------------- loading

void TFrmApoio::escolherCliente(int cliente)
{
    if (DM->Editando()) return;
    DM->Abrir(cliente);
}

// Brings the whole tab in line with the customer the module reports: heading, descriptions,
// unbound combos, statement, visits, price book and the seller suggested for the order. It also
// runs for code 0, which has to leave every one of these blank. The order matters:
// m_pedido.cliente is settled first and the later queries use it.
void TFrmApoio::clienteCarregado(int cliente)
{
    const bool temCliente = cliente > 0;
    // The code is padded with zeros to eight digits: customer 123 shows " Código => 00000123".
    // With no customer the panel is blank.
    PanelCodigoCli->setText(temCliente ? QStringLiteral(" Código => ") + QStringLiteral("%1").arg(cliente, 8, 10, QLatin1Char('0')) : QString());
    // While a register is being typed the order keeps the customer it had. Only a register at rest
    // may become the customer of the call.
    if (!DM->Editando()) {
        // A code for which the module found no record counts as no customer, so the order never
        // points to a code that does not exist.
        m_pedido.cliente = temCliente && DM->PossuiRegistro() ? cliente : 0;
        EditCli->setText(m_pedido.cliente > 0 ? QString::number(m_pedido.cliente) : QString());
        EditCliDes->setText(m_pedido.cliente > 0 ? DM->QueryPar.campo(QStringLiteral("pardes")).texto() : QString());
        EditCliDoc->setText(m_pedido.cliente > 0 ? DM->QueryPar.campo(QStringLiteral("parcnpjcpf")).texto() : QString());
    }
    // The edits follow the column order of kDescricoesCliente; swapping two of them would show,
    // for example, the billing city under delivery.
    CarregarDescricoes(kDescricoesCliente, cliente,
                       {EditMunDes, EditMunUF, EditMunEntDes, EditMunEntUF, EditMunCobDes, EditMunCobUF, EditRADes, EditLocDes, EditAVDes, EditCGDes});
    const TDataSet &c = DM->QueryCli;
    // Guards the reads of the customer record below: with no record, fields are shown blank and
    // combos unselected.
    const bool linha = c.ativo() && !c.vazio();
    MemoBloqObs->setPlainText(linha ? c.campo(QStringLiteral("clibloqobs")).texto() : QString());
    // Only "N" shows "Não". A blank field on an existing customer shows "Sim", and only the lack
    // of a record leaves the combo empty.
    DBComboEntSab->setCurrentIndex(!linha ? -1 : c.campo(QStringLiteral("clientsab")).texto().trimmed() == QLatin1String("N") ? 1 : 0);
    const int beneficio = linha ? c.campo(QStringLiteral("clibeneficio")).texto().toInt() : 0;
    ComboBen->setCurrentIndex(-1);
    // The items are matched by the code at the start of their text and not by position. A benefit
    // of 0 means none, and then, or when no item has the code, the combo stays at -1 as set above.
    for (int i = 0; i < ComboBen->count(); ++i)
        if (CodigoDoTexto(ComboBen->itemText(i)).toInt() == beneficio && beneficio > 0) ComboBen->setCurrentIndex(i);
    const int satisfacao = linha ? c.campo(QStringLiteral("cli_satisfacao")).inteiro() : 0;
    Combosatis->setCurrentIndex(linha && satisfacao > 0 ? satisfacao : -1);

    // the statement and the customer's lists
    const int codigo = m_pedido.cliente;
    // From here on the statement uses the customer of the order and not the argument. While a new
    // register is being typed they can differ, and the statement stays with the order's customer.
    m_extrato->Abrir(codigo, EmpresaAtual);
    EditDisponivel->setText(codigo > 0 ? m_extrato->Disponivel().paraTextoBR(2) : QString());
    // Null and zero are told apart: null leaves the edit blank, while a total of zero is shown as
    // a value. The days without buying below follow the same rule.
    const QVariant acumulado = m_extrato->Acumulado();
    EditAcumulado->setText(acumulado.isNull() ? QString() : acumulado.value<Decimal>().paraTextoBR(2));
    const QVariant dias = m_extrato->DiasSemComprar();
    EditDiasSemComprar->setText(dias.isNull() ? QString() : QString::number(dias.toInt()));
    const TDataSet &d = m_extrato->QDados;
    // Read only after the statement has been opened above, which is what brings these totals in
    // line with the customer.
    const bool temDados = codigo > 0 && d.ativo() && !d.vazio();
    EditVencido->setText(temDados ? d.campo(QStringLiteral("vencido")).textoExibicao() : QString());
    EditMaiorCompra->setText(temDados ? d.campo(QStringLiteral("maior_compra")).textoExibicao() : QString());
    EditMaiorAtraso->setText(temDados ? d.campo(QStringLiteral("maior_atraso")).textoExibicao() : QString());
    // Formats a date column of the customer. A null date converts to an invalid QDate, whose text
    // is empty, so dates never filled in show as blank.
    const auto data = [&](const char *col) {
        return linha ? c.campo(QString::fromLatin1(col)).valor().toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    EditPriCompra->setText(data("clidpcomp"));
    EditUltCompra->setText(data("cliducomp"));
    EditPrazoMax->setText(linha ? c.campo(QStringLiteral("clipz")).texto() : QString());
    EditLimVenc->setText(data("clilimdvenc"));
    EditLimReg->setText(data("clilimd"));
    EditLimite->setText(linha ? c.campo(QStringLiteral("clilim")).decimal().paraTextoBR(2) : QString());
    EditBloqueado->setText(linha ? c.campo(QStringLiteral("clibloq")).texto() : QString());
    EditBloqData->setText(data("clibloqd"));
    m_queryVisita->fechar();
    m_queryVisita->definirParametro(0, codigo);
    m_queryVisita->abrir();
    // An empty result has no row to move to, so the handler is called by hand. Without this the
    // notes of the previous customer's last visit would stay on screen.
    if (m_queryVisita->vazio() && m_queryVisita->aposRolar) m_queryVisita->aposRolar(*m_queryVisita);

    // the customer's price book and the seller proposed for the call's order
    m_livro = codigo > 0 ? ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(f_livro_do_cliente(:0), 0)"), codigo)) : 0;
    // The database function gives the price book of the customer, with null turned into 0. With 0
    // no book is shown; otherwise the edit has the code and the name, as in "3 - " followed by the
    // description.
    EditLivro->setText(m_livro > 0 ? QString::number(m_livro) + QStringLiteral(" - ")
                                         + ValorTexto(SelecionarValor(QStringLiteral("select lpdes from lp where lpcod = :0"), m_livro))
                                   : QString());
    // Suggests the seller when the logged user is one, that is, is found in rca. The customer's
    // own seller keeps the customer if it has bought before; otherwise the user takes it.
    if (m_estado != Estado::Navegando && codigo > 0 && ExisteRegistro(QStringLiteral("select 1 from rca where rcaparcod = :0"), ParceiroUsuarioLogado)) {
        // Counts a sales invoice of this company, not marked "EX", issued before the first day of
        // the current month. On 15 March an invoice of 28 February counts and one of 2 March does
        // not.
        const bool comprou =
            ExisteRegistro(QStringLiteral("select nfnum from nf join opnf on opnftopnfcod='VE' and opnfcod=nfopnfcod and nfsta<>'EX' and nfparcod=:0 "
                                          "and nfempparcod=:1 and nfdemi < date_trunc('month', localtimestamp) limit 1"),
                           {codigo, EmpresaAtual});
        const int proprio = ValorInteiro(c.campo(QStringLiteral("clircaparcod")).valor());
        // Example with seller 40 on the customer and user 75: with an earlier purchase the result
        // is 40, without one it is 75. A customer with no seller gives 75 in both cases.
        const int vendedor = comprou && proprio > 0 ? proprio : ParceiroUsuarioLogado;
        // Only a new order receives the suggestion; one being altered keeps the seller it was
        // saved with.
        if (m_estado == Estado::Inserindo) {
            DBEdit46->setText(QString::number(vendedor));
            EditRcaDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par join rca on parcod=:0 and rcaparcod=parcod"), vendedor)));
            // The order and the edit have to change together: the screen shows DBEdit46 and the
            // order carries m_pedido.rca.
            m_pedido.rca = vendedor;
        }
    } else if (m_estado == Estado::Inserindo && codigo > 0 && DBEdit46->text().toInt() <= 0 && ValorInteiro(c.campo(QStringLiteral("clircaparcod")).valor()) > 0) {
        // Reached when the logged user is not a seller. The customer's own seller is proposed, but
        // only if the edit is still blank or 0, so a seller already chosen is kept.
        const int proprio = ValorInteiro(c.campo(QStringLiteral("clircaparcod")).valor());
        DBEdit46->setText(QString::number(proprio));
        EditRcaDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), proprio)));
        m_pedido.rca = proprio;
    }
    // Last, because the buttons depend on m_pedido.cliente, which was settled above.
    atualizarBotoesCliente();
}

// Writes one comment with its answer and authors to the given controls. The panel of the call and
// the visits tab share it, each with its own dataset and memos.
void TFrmApoio::mostrarComentario(TDataSet &ds, QPlainTextEdit *comentario, QPlainTextEdit *resposta, QLabel *autor, QLabel *autorResposta)
{
    // A row whose vc_id is 0 or null counts as having no comment. All four controls are then
    // cleared, so nothing from the previous row remains.
    const bool linha = ds.ativo() && !ds.vazio() && ds.campo(QStringLiteral("vc_id")).inteiro() != 0;
    comentario->setPlainText(linha ? ds.campo(QStringLiteral("vc_comentario")).texto() : QString());
    resposta->setPlainText(linha ? ds.campo(QStringLiteral("vc_resposta")).texto() : QString());
    autor->setText(linha ? AutorComentarioApoio(ds.campo(QStringLiteral("vc_c_usuparcod")).inteiro(), ds.campo(QStringLiteral("vc_c_data")).valor().toDateTime())
                         : QString());
    autorResposta->setText(linha ? AutorComentarioApoio(ds.campo(QStringLiteral("vc_r_usuparcod")).inteiro(),
                                                        ds.campo(QStringLiteral("vc_r_data")).valor().toDateTime())
                                 : QString());
}

// Loads the notes and the comments of the visit behind the current call into the panel of the
// register page. The visits tab, with its own datasets, is not touched.
void TFrmApoio::abrirComentariosAtuais()
{
    // An order already saved decides which visit is shown; only without one is the visit being
    // carried out used. If neither exists the value is m_visita as it stands.
    const int visita = m_pedido.pedido > 0 ? VisitaDoPedidoApoio(m_pedido.pedido) : m_visita;
    // a call without an order yet shows the notes of the visit being carried out
    if (m_pedido.pedido <= 0 && m_visita > 0)
        MemoObsVisita->setPlainText(ValorTexto(SelecionarValor(QStringLiteral("select visitas_obs from visitas where visitas_cod =:0 order by visitas_cod desc limit 1"), m_visita)));
    m_qComentario->fechar();
    m_qComentario->definirParametro(0, visita);
    m_qComentario->abrir();
    // As in the visit history, an empty result does not depend on a row change to clear the memos:
    // the handler is called directly.
    if (m_qComentario->vazio() && m_qComentario->aposRolar) m_qComentario->aposRolar(*m_qComentario);
}

// Shows the stored document with its mask. It runs on leaving the field and on each change to the
// document in the record, and does nothing while the field has the focus, so the text is not
// replaced under the cursor.
void TFrmApoio::mascararDocumento()
{
    if (!DBEditParCNPJCPF || DBEditParCNPJCPF->hasFocus()) return;
    const TDataSet &par = DM->QueryPar;
    // The text comes from the record and not from the edit, whose content may already carry the
    // punctuation of the earlier mask.
    const QString documento = par.ativo() && !par.vazio() ? par.campo(QStringLiteral("parcnpjcpf")).texto().trimmed() : QString();
    // The old mask has to go before the text is set. QLineEdit fits new text into the mask in
    // force, so a company number placed in a personal mask would lose digits.
    DBEditParCNPJCPF->setInputMask(QString());
    DBEditParCNPJCPF->setText(documento);
    AjustarMascaraCPFCNPJ(DBEditParCNPJCPF);   // by the digits; none for an empty one or "*"
}

// ---------------------------------------------------------------- customer buttons

void TFrmApoio::atualizarBotoesCliente()
{
    if (!DM || !tbclinovo) return;
    const bool chamada = m_estado != Estado::Navegando;
    const bool editando = DM->Editando();
    // A new customer can be registered only in a call that did not start from a visit.
    tbclinovo->setEnabled(!editando && chamada && m_visita <= 0 && permiteAcao(TDireito::Incluir));
    tbclialterar->setEnabled(!editando && chamada && m_pedido.cliente > 0 && permiteAcao(TDireito::Alterar));
    // Once the call has an order or a visit, its customer is given and searching for another is
    // not offered.
    tbclibuscar->setEnabled(!editando && chamada && m_pedido.pedido <= 0 && m_visita <= 0);
    // The customer record is checked by itself, apart from the module as a whole, because the
    // controls below write to or depend on QueryCli.
    const bool cliEditando = DM->QueryCli.editando();
    for (QWidget *w : std::initializer_list<QWidget *>{bbMun, bbMunEnt, bbMunCob, bbLoc, bbRA, bbCopiarCadastro, bbCopiarEntrega, ComboBen, DBComboEntSab})
        w->setEnabled(cliEditando);
    // The satisfaction level can be answered during the call even when the register is not being
    // changed.
    Combosatis->setEnabled(editando || chamada);
    for (QWidget *w : std::initializer_list<QWidget *>{bbIncluirRef, bbExcluirRef, bbIncluirBan, bbExcluirBan}) w->setEnabled(editando);
    // both reference grids are edited in place while the party is being typed
    for (QTableView *g : {DBGridCliR, DBGridCliBan}) {
        if (TFonteDados *f = FonteDaGrade(g)) f->definirAutoEdicao(editando);
        g->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    }
    // The customer of an order being altered cannot be replaced, so the code and its list are
    // locked in that state as well as during the edition of the register.
    EditCli->setReadOnly(editando || m_estado == Estado::Editando);
    bbCli->setEnabled(!editando && m_estado != Estado::Editando);
    // a stored valid document is not changed while altering
    if (auto *v = VinculoDoControle(DBEditParCNPJCPF)) v->definirSomenteLeitura(DM->DocumentoBloqueado());
}

// Starts a new register. The right is checked again here, whatever the state of the button, and
// nothing happens outside a call or with a register already open.
void TFrmApoio::tbclinovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (DM->Editando() || m_estado == Estado::Navegando) return;
    // The seller on the order is handed over before Incluir, so that the module already has it
    // when the new record begins.
    DM->VendedorPedido = DBEdit46->text().toInt();
    DM->Incluir();
    // The register tab comes to the front before the focus is set, since a control on a hidden
    // page cannot take it. Focusing the document while editing also removes its mask, through the
    // filter set in montarCadastro.
    PageControlCli->setCurrentIndex(0);
    DBEditParCNPJCPF->setFocus();
}

void TFrmApoio::tbclialterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (DM->Editando() || m_estado == Estado::Navegando || m_pedido.cliente <= 0) return;
    DM->Alterar();
    // Alterar may end without opening the register, and then the focus stays where it was. The
    // name gets the focus because the document may be locked during an alteration.
    if (DM->Editando()) DBEditParDes->setFocus();
}

// Searches by name and reopens the tab with the chosen customer. An order already saved stops the
// search, since its customer is fixed.
void TFrmApoio::tbclibuscarClick()
{
    if (DM->Editando() || m_estado == Estado::Navegando || m_pedido.pedido > 0) return;
    // Parties with status 'I' are left out. The city shown is the delivery one, and its left join
    // keeps customers that have no delivery city. Giving up the search leaves the current customer
    // as it is.
    if (!PesquisarReabrir(QStringLiteral("select parcod,parcnpjcpf, pardes as Razao, parfan as Fantasia, parfone,mundes as Municipio, munufsigla as UF "
                                         "from cli join par on cliparcod=parcod and parsit<>'I' left join mun on climuncodent=muncod "
                                         "WHERE pardes like :0 order by pardes"),
                          &DM->DsPar))
        return;
    // A notice only: the customer stays selected and the call goes on. The question is asked after
    // the search, when the statement is the one of the customer just opened.
    if (m_extrato->PendenciaFinanceira()) MostrarMensagem(QStringLiteral("Este cliente possui pendência financeira."), tmAdvertencia);
}

// ---------------------------------------------------------------- "Cadastros Já Existentes"

int TFrmApoio::escolherCadastroExistente(const QList<TCadastroExistente> &lista)
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("FrmApoioViewCad"));
    d.setWindowTitle(QStringLiteral("Cadastros Já Existentes"));
    auto *l = new QVBoxLayout(&d);
    auto *g = new QTableWidget(int(lista.size()), 5, &d);
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setHorizontalHeaderLabels({QStringLiteral("CNPJ/CPF"), QStringLiteral("INSCR.EST / RG"), QStringLiteral("INSCR. PRODUTOR"), QStringLiteral("RAZAO / NOME"),
                                  QStringLiteral("FANTASIA")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < lista.size(); ++r) {
        const TCadastroExistente &c = lista[r];
        // The values have to follow the order of the header labels set above.
        const QStringList t = {c.documento, c.inscricao, c.produtor, c.nome, c.fantasia};
        for (int col = 0; col < t.size(); ++col) g->setItem(r, col, new QTableWidgetItem(t[col]));
    }
    // Selecting the first row also makes it the current one, so Enter works at once without the
    // mouse or the arrows.
    if (!lista.isEmpty()) g->selectRow(0);
    l->addWidget(g);
    int escolhido = 0;
    // Captures the locals by reference, which is valid because exec below does not return until
    // the dialog has closed.
    const auto escolher = [&] {
        const int r = g->currentRow();
        // Rows of the table and items of lista share the same index. With no current row the
        // result stays 0, though the dialog still closes.
        if (r >= 0 && r < lista.size()) escolhido = lista[r].parcod;
        d.accept();
    };
    connect(g, &QTableWidget::cellDoubleClicked, &d, [&] { escolher(); });
    // A local class cannot use the variables of the method around it, so the action comes in
    // through f.
    struct Enter : QObject {
        std::function<void()> f;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::KeyPress) {
                const int k = static_cast<QKeyEvent *>(e)->key();
                // Qt::Key_Return is the main Enter key and Qt::Key_Enter the one on the numeric
                // keypad; both have to choose.
                if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                    f();
                    // The key stops here, so that the table does not also react to an Enter that
                    // has already closed the dialog.
                    return true;
                }
            }
            return QObject::eventFilter(o, e);
        }
    } filtro;
    filtro.f = escolher;
    g->installEventFilter(&filtro);
    d.resize(760, 260);
    d.exec();
    return escolhido;
}
