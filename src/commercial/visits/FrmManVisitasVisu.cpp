/*
 * Shows one visit in a modal dialog with pages for the visit and its comments, for the client and
 * for the linked order. The constructor builds the widgets; AbrirVisita then loads the visit,
 * passes its client and order codes to the loaders of the other pages, and reads the comments.
 * Display fields are found by object name, whose prefix ties them to query columns. Two
 * independent edit states, m_alterando for the visit and m_edicao for a comment, drive
 * estadoControles, which enables or locks the controls after each change. Modo must be set before
 * AbrirVisita, which reads it.
 */
#include "commercial/visits/FrmManVisitasVisu.h"

#include "framework/crud/EventosForm.h"

#include "commercial/visits/GradeVisitas.h"
#include "commercial/visits/ServicosVisitas.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/documents/CPFCNPJEdit.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "desk/AgendaApoio.h"
#include "desk/ExtratoApoio.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QComboBox>
#include <QDateTimeEdit>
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
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Background of a comment memo while it is locked; CorMemo switches it to white when the text can
// be typed.
const QColor kCorInfo(0xFF, 0xFF, 0xE1);

// Memos start read-only, so a memo becomes editable only through a later call such as CorMemo. An
// altura of 0 leaves the height free for the layout to decide.
QPlainTextEdit *Memo(QWidget *pai, const char *nome, int altura = 0)
{
    auto *m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    m->setReadOnly(true);
    if (altura > 0) m->setMaximumHeight(altura);
    return m;
}

// Lock and colour change together, so the background tells the user which of the two comment memos
// accepts typing. Only the Base colour of the existing palette is replaced; the other colours stay
// as they were.
void CorMemo(QPlainTextEdit *m, bool editavel)
{
    m->setReadOnly(!editavel);
    QPalette p = m->palette();
    p.setColor(QPalette::Base, editavel ? QColor(Qt::white) : kCorInfo);
    m->setPalette(p);
}

// The grid is bound to a data source and does not hold rows typed by the user: editing is off and
// a click selects the whole row. Rows therefore follow what the source's dataset has open, here
// the datasets of m_extrato.
QTableView *GradeDataSet(QWidget *pai, const char *nome, TFonteDados *fonte, const QList<TColunaGrade> &colunas)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    VincularGrade(g, fonte, colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

// Shorthand for the column lists below. The title is decoded as UTF-8 because captions carry
// accents, while the field name is plain ASCII and can go through Latin-1.
TColunaGrade C(const char *campo, const char *titulo) { return TColunaGrade{QString::fromLatin1(campo), QString::fromUtf8(titulo), 0, {}, false}; }

// Turns a database value into display text: null gives an empty string, a date with time gives
// "31/12/2020 08:30", a pure date gives "31/12/2020". The remaining types go through
// TextoCelulaConsulta and lose their outer blanks.
QString TextoValor(const QVariant &v)
{
    if (v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return TextoCelulaConsulta(v).trimmed();
}

// Maps a stored one-letter code to a combo index through its position in letras. With "NRP", " R "
// is trimmed to "R" and gives 1, while an unknown letter gives -1, which selects nothing in a
// combo.
int IndiceLetra(const QString &letra, const QString &letras)
{
    const QString l = letra.trimmed();
    // The size test is needed because indexOf finds an empty string at position 0, and would find
    // "NR" at 0 in "NRP"; both would wrongly select the first entry instead of giving -1.
    return l.size() == 1 ? int(letras.indexOf(l)) : -1;
}

// Fetches the descriptions behind the client's code columns in one row. Each alias is the object
// name of the field that shows it, such as des_parmuncod or uf_parmuncod, so an alias and its
// field must be renamed together. The subselects yield null when the code has no match, which
// leaves the field empty without losing the row.
const QString kDescricoes = QStringLiteral(
    "Select (Select mundes from mun where muncod=parmuncod) as des_parmuncod,(Select munufsigla from mun where muncod=parmuncod) as uf_parmuncod,"
    "(select mundes from mun where muncod=climuncodent) as des_climuncodent,(select munufsigla from mun where muncod=climuncodent) as uf_climuncodent,"
    "(select mundes from mun where muncod=climuncodcob) as des_climuncodcob,(select munufsigla from mun where muncod=climuncodcob) as uf_climuncodcob,"
    "(select rades from ra where racod=cliracod) as des_cliracod,(select locdes from loc where loccod=cliloccod) as des_cliloccod, "
    "(select pardes from par where parcod=clipromparcod) as des_clipromparcod,(select lpdes from lp where lpcod=clilpcod) as des_clilpcod,"
    "(select pardes from rca join par on rcaparcod=parcod where parcod=clircaparcod) as des_clircaparcod,"
    "(select cg_descricao from cliente_grupo where cg_codigo=cli_cg_codigo) as des_cli_cg_codigo,"
    "(select av_descricao from area_venda where av_codigo=cli_av_codigo) as des_cli_av_codigo From par join cli on cliparcod = :0 and cliparcod=parcod");

} // namespace

// Only builds the window; no visit is loaded until AbrirVisita runs. The rights are copied into
// m_direitos and later limit the change and delete buttons.
TFrmManVisitasVisu::TFrmManVisitasVisu(const TDireitosMenu &direitos, QWidget *pai) : QDialog(pai), m_direitos(direitos)
{
    setObjectName(QStringLiteral("FrmManVisitasVisu"));
    setWindowTitle(QStringLiteral("Visita"));
    // Must exist before montarCliente runs, because the statement grids are bound to the data
    // sources held by this object.
    m_extrato = std::make_unique<TExtratoApoio>();
    auto *v = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *visita = new QWidget, *cliente = new QWidget, *pedido = new QWidget;
    PageControl->addTab(visita, QStringLiteral("Visita"));
    PageControl->addTab(cliente, QStringLiteral("Cliente"));
    PageControl->addTab(pedido, QStringLiteral("Pedido"));
    v->addWidget(PageControl, 1);
    LabelPeso = new QLabel(this);
    LabelPeso->setObjectName(QStringLiteral("LabelPeso"));
    v->addWidget(LabelPeso);
    montarVisita(visita);
    montarCliente(cliente);
    montarPedido(pedido);
    PageControl->setCurrentIndex(0);
    resize(1100, 720);
}

// Defined here, where ExtratoApoio.h is included, because destroying the unique_ptr needs the
// complete TExtratoApoio type.
TFrmManVisitasVisu::~TFrmManVisitasVisu() = default;

// Creates a display-only line edit and records it in m_campos. The object name is the binding key:
// "db_" and "ped_" are stripped before the column lookup, "des_" and "uf_" are part of the column
// alias, and names without these prefixes are set one by one. Layouts may give the field another
// parent, but findChild still reaches it because it searches the whole tree under the dialog.
QLineEdit *TFrmManVisitasVisu::campo(const QString &nome)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(nome);
    e->setReadOnly(true);
    // Keeps the Tab key on the controls that can be used, as these fields never take input.
    e->setFocusPolicy(Qt::NoFocus);
    m_campos << e;
    return e;
}

// Builds the visit page: a toolbar that changes the visit itself, the heading fields, the visit
// text and the comment box. The toolbar and the comment box have separate save buttons because the
// two edits are independent of each other.
void TFrmManVisitasVisu::montarVisita(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *barra = new QToolBar(pagina);
    barra->setObjectName(QStringLiteral("ToolBarVisita"));
    ToolBarVisita = barra;
    // Captures by reference are fine here, since the lambda is used only while this method runs.
    const auto botao = [&](const char *nome, const char *texto) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        barra->addWidget(b);
        return b;
    };
    tbAlterar = botao("tbAlterar", "&Alterar");
    tbGravar = botao("tbGravar", "&Gravar");
    tbExcluir = botao("tbExcluir", "&Excluir");
    v->addWidget(barra);
    auto *cab = new QGridLayout;
    EditCodigo = campo(QStringLiteral("EditCodigo"));
    EditAgendamento = new QDateTimeEdit(pagina);
    EditAgendamento->setObjectName(QStringLiteral("EditAgendamento"));
    EditAgendamento->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
    EditAgendamento->setCalendarPopup(true);
    EditVendLancou = campo(QStringLiteral("EditVendLancou"));
    EditRealizacao = campo(QStringLiteral("EditRealizacao"));
    EditVendRealizou = campo(QStringLiteral("EditVendRealizou"));
    EditLancamento = campo(QStringLiteral("EditLancamento"));
    ComboTipo = new QComboBox(pagina);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    // The order of the entries must match the letters "NRP" used in AbrirVisita and tbGravarClick;
    // inserting an entry in the middle would shift the stored codes. The same holds for "AP" in
    // ComboAtend and "IE" in ComboNat.
    ComboTipo->addItems({QStringLiteral("Normal"), QStringLiteral("Retorno"), QStringLiteral("Pós Venda")});
    ComboAtend = new QComboBox(pagina);
    ComboAtend->setObjectName(QStringLiteral("ComboAtend"));
    ComboAtend->addItems({QStringLiteral("Ativo"), QStringLiteral("Passivo")});
    ComboNat = new QComboBox(pagina);
    ComboNat->setObjectName(QStringLiteral("ComboNat"));
    ComboNat->addItems({QStringLiteral("Interna"), QStringLiteral("Externa")});
    const QList<QPair<const char *, QWidget *>> itens = {{"Código", EditCodigo},          {"Data de Agendamento", EditAgendamento},
                                                         {"Vendedor que Lançou", EditVendLancou}, {"Data de Realização", EditRealizacao},
                                                         {"Vendedor que Realizou", EditVendRealizou}, {"Data de Lançamento", EditLancamento},
                                                         {"Tipo", ComboTipo},                {"Atendimento", ComboAtend},
                                                         {"Natureza", ComboNat}};
    // Lays the pairs out three to a line, each using two grid rows, caption above and control
    // below. Item 4, "Vendedor que Realizou", gets 4/3 = 1, so its caption goes to row 2, column 1
    // and its field to row 3, column 1.
    for (int i = 0; i < itens.size(); ++i) {
        cab->addWidget(new QLabel(QString::fromUtf8(itens[i].first), pagina), (i / 3) * 2, i % 3);
        cab->addWidget(itens[i].second, (i / 3) * 2 + 1, i % 3);
    }
    v->addLayout(cab);
    v->addWidget(new QLabel(QStringLiteral("Texto da Visita"), pagina));
    MemoTexto = Memo(pagina, "MemoTexto", 90);
    v->addWidget(MemoTexto);

    auto *com = new QGroupBox(QStringLiteral("Comentários"), pagina);
    auto *g = new QGridLayout(com);
    LabelDeComentario = new QLabel(com);
    LabelDeComentario->setObjectName(QStringLiteral("LabelDeComentario"));
    LabelDataComentario = new QLabel(com);
    LabelDataComentario->setObjectName(QStringLiteral("LabelDataComentario"));
    LabelDeResposta = new QLabel(com);
    LabelDeResposta->setObjectName(QStringLiteral("LabelDeResposta"));
    LabelDataResposta = new QLabel(com);
    LabelDataResposta->setObjectName(QStringLiteral("LabelDataResposta"));
    MemoComentario = Memo(com, "MemoComentario");
    MemoResposta = Memo(com, "MemoResposta");
    g->addWidget(new QLabel(QStringLiteral("Comentário"), com), 0, 0);
    g->addWidget(LabelDeComentario, 0, 1);
    g->addWidget(LabelDataComentario, 0, 2);
    g->addWidget(MemoComentario, 1, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Resposta"), com), 2, 0);
    g->addWidget(LabelDeResposta, 2, 1);
    g->addWidget(LabelDataResposta, 2, 2);
    g->addWidget(MemoResposta, 3, 0, 1, 3);
    auto *nav = new QHBoxLayout;
    // The step number is decoded in the click handler below: 0 goes to the first comment, 1 back,
    // 2 forward and 3 to the last.
    const struct {
        const char *nome, *texto;
        int passo;
    } passos[] = {{"nbPrimeiro", "|<", 0}, {"nbAnterior", "<", 1}, {"nbProximo", ">", 2}, {"nbUltimo", ">|", 3}};
    for (const auto &p : passos) {
        auto *b = new QPushButton(QString::fromUtf8(p.texto), com);
        b->setObjectName(QString::fromLatin1(p.nome));
        // Copied so that the lambda can hold it by value; the array and the loop reference p are
        // gone by the time the button is clicked.
        const int passo = p.passo;
        connect(b, &QPushButton::clicked, this, [this, passo] {
            // Moving during an edit would overwrite the typed text in the memos and, for an
            // answer, change m_atual and with it the comment that sbGravarClick answers.
            if (m_edicao != EdicaoComentario::Nenhuma || m_comentarios.isEmpty()) return;
            // The target may fall outside the list by one: "<" on the first comment asks for -1
            // and ">" on the last asks for the list size. IrParaComentario brings both back into
            // range, so the position simply stays put.
            const int alvo = passo == 0 ? 0 : passo == 1 ? m_atual - 1 : passo == 2 ? m_atual + 1 : int(m_comentarios.size()) - 1;
            IrParaComentario(alvo);
        });
        nav->addWidget(b);
    }
    nav->addStretch();
    // Created without a caption, because AbrirVisita sets it to "Incluir" or "Responder" depending
    // on Modo.
    sbIncluirComentario = new QPushButton(com);
    sbIncluirComentario->setObjectName(QStringLiteral("sbIncluirComentario"));
    sbExcluirComentario = new QPushButton(QStringLiteral("Excluir"), com);
    sbExcluirComentario->setObjectName(QStringLiteral("sbExcluirComentario"));
    // Saves the comment or the answer being typed, whereas tbGravar saves the schedule and the
    // three combos of the visit.
    sbGravar = new QPushButton(QStringLiteral("Gravar"), com);
    sbGravar->setObjectName(QStringLiteral("sbGravar"));
    for (QPushButton *b : {sbIncluirComentario, sbExcluirComentario, sbGravar}) nav->addWidget(b);
    g->addLayout(nav, 4, 0, 1, 3);
    v->addWidget(com, 1);

    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { tbExcluirClick(); });
    connect(sbIncluirComentario, &QPushButton::clicked, this, [this] { sbIncluirComentarioClick(); });
    connect(sbGravar, &QPushButton::clicked, this, [this] { sbGravarClick(); });
    connect(sbExcluirComentario, &QPushButton::clicked, this, [this] { sbExcluirComentarioClick(); });
}

// Builds the client page as a set of inner tabs. Nothing is read here: the named fields, memos and
// query grids are filled by carregarCliente, and the grids tied to data sources follow what
// m_extrato opens.
void TFrmManVisitasVisu::montarCliente(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    PageControlCli = new QTabWidget(pagina);
    PageControlCli->setObjectName(QStringLiteral("PageControlCli"));
    v->addWidget(PageControlCli);
    // Adds a tab whose content sits in a scroll area and returns the inner widget, so callers
    // place their layouts there and long forms remain reachable in a small window.
    const auto aba = [this](const QString &titulo) {
        auto *w = new QWidget;
        auto *rolagem = new QScrollArea;
        rolagem->setWidgetResizable(true);
        rolagem->setWidget(w);
        PageControlCli->addTab(rolagem, titulo);
        return w;
    };
    // a form of read-only fields: caption and column (its description, when any, beside it)
    const auto formulario = [this](QWidget *w, std::initializer_list<std::pair<const char *, const char *>> campos) {
        auto *f = new QFormLayout(w);
        for (const auto &[rotulo, coluna] : campos) {
            const QString c = QString::fromLatin1(coluna);
            auto *linha = new QHBoxLayout;
            linha->addWidget(campo(QStringLiteral("db_") + c));
            // City columns get two companions, the name and the state. The substring test covers
            // parmuncod, climuncodcob and climuncodent; for parmuncod the row holds db_parmuncod,
            // des_parmuncod and uf_parmuncod.
            if (c.contains(QLatin1String("muncod"))) {
                linha->addWidget(campo(QStringLiteral("des_") + c), 1);
                linha->addWidget(campo(QStringLiteral("uf_") + c));
            } else if (c == QLatin1String("cliracod") || c == QLatin1String("cliloccod") || c == QLatin1String("clipromparcod") || c == QLatin1String("clilpcod")
                       || c == QLatin1String("clircaparcod") || c == QLatin1String("cli_cg_codigo") || c == QLatin1String("cli_av_codigo")) {
                linha->addWidget(campo(QStringLiteral("des_") + c), 1);
            }
            // A code column outside both tests above shows only its raw value. To give another one
            // a description, its name has to be added to the test and a matching des_ alias to
            // kDescricoes.
            f->addRow(QString::fromUtf8(rotulo), linha);
        }
        return f;
    };
    QWidget *cadastro = aba(QStringLiteral("Cadastro"));
    QFormLayout *fc = formulario(cadastro, {{" Código => ", "parcod"}, {"Razão Social / Nome", "pardes"}, {"C.N.P.J./C.P.F.", "parcnpjcpf"},
                                            {"Insc. Estadual", "parierg"}, {"Rua / Fazenda", "parrua"}, {"Bairro", "parbai"}, {"Cidade", "parmuncod"},
                                            {"C.E.P.", "parcep"}, {"Fone", "parfone"}, {"Fax", "parfax"}, {"Celular", "parcel"}, {"e-mail", "paremail"},
                                            {"www", "parwww"}, {"Fantasia", "parfan"}, {"Insc. Produtor Rural", "par_inscr_produtor"},
                                            {"Contato", "clicontato"}, {"Dt. Nascimento", "clidnasc"}, {"Contribuinte ICMS", "clicontricms"},
                                            {"Horário de Entrega", "clihoraent"}, {"Qtde. Animais", "cli_cabecas_gado"},
                                            {"Aceita Entregas aos Sábados", "clientsab"}, {"Ramo de Atividade", "cliracod"},
                                            {"Outra Atividade", "cli_outra_atividade"}});
    // Used for display only: it stays disabled, and carregarCliente refills it and selects the
    // client's benefit.
    m_beneficio = new QComboBox(cadastro);
    m_beneficio->setObjectName(QStringLiteral("ComboBeneficio"));
    m_beneficio->setEnabled(false);
    fc->addRow(QStringLiteral("Benefício Fiscal"), m_beneficio);
    m_cliObs = Memo(cadastro, "MemoCliObs", 60);
    fc->addRow(QStringLiteral("Observação"), m_cliObs);

    QWidget *enderecos = aba(QStringLiteral("Endereços"));
    auto *ve = new QVBoxLayout(enderecos);
    auto *cob = new QGroupBox(QStringLiteral("Endereço de Cobrança"), enderecos);
    QFormLayout *fcob = formulario(cob, {{"Rua", "cliruacob"}, {"Bairro", "clibaicob"}, {"Cidade", "climuncodcob"}, {"C.E.P.", "clicepcob"},
                                         {"Fone", "clifonecob"}, {"Fax", "clifaxcob"}, {"Contato", "clicontcob"}});
    m_refCob = Memo(cob, "MemoRefCob", 50);
    fcob->addRow(QStringLiteral("Referência"), m_refCob);
    auto *ent = new QGroupBox(QStringLiteral("Endereço de Entrega"), enderecos);
    QFormLayout *fent = formulario(ent, {{"Rua", "cliruaent"}, {"C.E.P.", "clicepent"}, {"Cidade", "climuncodent"}, {"Bairro", "clibaient"},
                                         {"Fone", "clifoneent"}, {"Fax", "clifaxent"}, {"Contato", "clicontent"}});
    m_refEnt = Memo(ent, "MemoRefEnt", 50);
    fent->addRow(QStringLiteral("Referência"), m_refEnt);
    ve->addWidget(cob);
    ve->addWidget(ent);

    QWidget *referencias = aba(QStringLiteral("Referências"));
    auto *vr = new QVBoxLayout(referencias);
    m_referencias = CriarGradeConsulta(referencias, QStringLiteral("DBGridCliR"));
    m_bancarias = CriarGradeConsulta(referencias, QStringLiteral("DBGridCliBan"));
    vr->addWidget(new QLabel(QStringLiteral("Comerciais / Pessoais"), referencias));
    vr->addWidget(m_referencias);
    vr->addWidget(new QLabel(QStringLiteral("Bancárias"), referencias));
    vr->addWidget(m_bancarias);

    // The grids below receive the addresses of the data sources inside this object, so m_extrato
    // should be kept for the life of the window and reloaded through Abrir, not replaced by a new
    // instance.
    TExtratoApoio &e = *m_extrato;
    QWidget *carteira = aba(QStringLiteral("Dados da Carteira"));
    auto *vc = new QVBoxLayout(carteira);
    vc->addWidget(new QLabel(QStringLiteral("Vendedores Alternativos"), carteira));
    vc->addWidget(GradeDataSet(carteira, "DBGridCliRCA", &e.DsCliRCA, {C("clircarcaparcod", "Código"), C("pardes", "Nome")}));
    auto *dadosCarteira = new QWidget(carteira);
    formulario(dadosCarteira, {{"Localidade", "cliloccod"}, {"Área de Venda", "cli_av_codigo"}, {"Promotor", "clipromparcod"}, {"Livro", "clilpcod"},
                               {"Grupo", "cli_cg_codigo"}, {"Vendedor", "clircaparcod"}});
    vc->addWidget(dadosCarteira);

    QWidget *extrato = aba(QStringLiteral("Extrato"));
    auto *vx = new QVBoxLayout(extrato);
    auto *abasExtrato = new QTabWidget(extrato);
    abasExtrato->setObjectName(QStringLiteral("PageControlExtrato"));
    vx->addWidget(abasExtrato);
    // Adds a statement tab with a main grid above its detail grid, sharing the height two to one.
    // The grids are created under extrato and move to the new page when they enter its layout.
    const auto dupla = [&](const char *titulo, QTableView *cima, QTableView *baixo) {
        auto *w = new QWidget;
        auto *l = new QVBoxLayout(w);
        l->addWidget(cima, 2);
        l->addWidget(baixo, 1);
        abasExtrato->addTab(w, QString::fromUtf8(titulo));
    };
    dupla("Histórico de Compras",
          GradeDataSet(extrato, "DBGridNF", &e.DsNF,
                       {C("nfdemi", "D.Emissão"), C("nfnum", "NF"), C("nfserie", "Série"), C("nfvc", "Valor"), C("nfvf", "Frete"), C("nfvs", "Seguro"),
                        C("nfsta", "Sta"), C("nfopnfcod", "Opnf.Cód"), C("opnfdes", "Opnf.Descrição"), C("opnftopnfcod", "Opnf.Tipo"),
                        C("nftranspcod", "Cod. Transp"), C("pardes", "Transportadora"), C("vendedor", "Vendedor")}),
          GradeDataSet(extrato, "DBGridNFI", &e.DsNFI,
                       {C("procod", "Produto.Cód"), C("prodes", "Produto.Descrição"), C("nfipuveun", "Un"), C("nfiqtde", "Qtde"), C("v_un", "Vl.Un"),
                        C("nfivt", "Valor")}));
    auto *fin = new QWidget;
    auto *vf = new QVBoxLayout(fin);
    auto *dados = new QGroupBox(QStringLiteral("Dados das Compras"), fin);
    auto *hd = new QHBoxLayout(dados);
    // Two kinds of names meet in this list: the "db_" ones are filled by column name from the
    // client row, while the "Edit" ones hold calculated figures that carregarCliente sets through
    // its mostrar helper.
    for (const auto &[rotulo, nome] : std::initializer_list<std::pair<const char *, const char *>>{
             {"1ª Compra", "db_clidpcomp"}, {"Ult.Compra", "db_cliducomp"}, {"Acumulado", "EditAcumulado"}, {"Vencido", "EditVencido"},
             {"Prazo Max. Venda", "db_clipz"}, {"Maior.Compra", "EditMaiorCompra"}, {"Maior.Atraso", "EditMaiorAtraso"}}) {
        hd->addWidget(new QLabel(QString::fromUtf8(rotulo), dados));
        hd->addWidget(campo(QString::fromLatin1(nome)));
    }
    vf->addWidget(dados);
    auto *limite = new QGroupBox(QStringLiteral("Limite de Crédito"), fin);
    auto *hl = new QHBoxLayout(limite);
    // As above, the "db_" names come straight from the client row; EditDisponivel is worked out by
    // m_extrato.
    for (const auto &[rotulo, nome] : std::initializer_list<std::pair<const char *, const char *>>{
             {"Disponível", "EditDisponivel"}, {"Vencimento", "db_clilimdvenc"}, {"Registro", "db_clilimd"}, {"Limite", "db_clilim"}}) {
        hl->addWidget(new QLabel(QString::fromUtf8(rotulo), limite));
        hl->addWidget(campo(QString::fromLatin1(nome)));
    }
    vf->addWidget(limite);
    auto *titulos = new QGroupBox(QStringLiteral("Títulos Abertos"), fin);
    auto *vt = new QVBoxLayout(titulos);
    vt->addWidget(GradeDataSet(titulos, "DBGridExt", &e.DsExt,
                               {C("docdvenc", "D.Venc"), C("docdlan", "D.Lan"), C("docsta", "Sta"), C("tctdoc", "COB"), C("docv", "Valor"),
                                C("atraso", "Atraso"), C("juros", "Juros"), C("montante", "Vl+Juros"), C("docbancod", "Banco"), C("docag", "Ag"),
                                C("doccc", "C.Corr")}));
    vf->addWidget(titulos, 1);
    auto *bloqueio = new QGroupBox(QStringLiteral("Bloqueio"), fin);
    auto *hb = new QHBoxLayout(bloqueio);
    hb->addWidget(new QLabel(QStringLiteral("Bloqueado"), bloqueio));
    hb->addWidget(campo(QStringLiteral("db_clibloq")));
    hb->addWidget(new QLabel(QStringLiteral("Data"), bloqueio));
    hb->addWidget(campo(QStringLiteral("db_clibloqd")));
    m_bloqObs = Memo(bloqueio, "MemoBloqObs", 50);
    hb->addWidget(new QLabel(QStringLiteral("Observações Sobre o Bloqueio"), bloqueio));
    hb->addWidget(m_bloqObs, 1);
    vf->addWidget(bloqueio);
    abasExtrato->addTab(fin, QStringLiteral("Extrato Financeiro"));
    // Shared by the order history and the pending orders, so a column added here appears in both
    // grids and must exist in both datasets. The same applies to the item list that follows.
    const QList<TColunaGrade> pedidos = {C("pvcod", "Pedido"),  C("pvdlanc", "Dt. Lançamento"), C("pvsta", "Status"),   C("pvvt", "Valor"),
                                         C("pvfrete", "Frete"), C("pv_seguro", "Seguro"),       C("total", "Valor Total"), C("ppdes", "Plano de Pagamento"),
                                         C("tcdes", "Tipo de Cobrança"), C("vendedor", "Vendedor"), C("opnfdes", "Operação"), C("obs", "Observação")};
    const QList<TColunaGrade> itens = {C("pviprocod", "Codigo"), C("des", "Produto"), C("pvi_val_vendido", "Valor Vendido"), C("desconto", "%Desconto"),
                                       C("pvivvate", "Valor Atendido"), C("qtde_vend", "Qtde"), C("valor_total", "Valor Total")};
    dupla("Histórico de Pedidos", GradeDataSet(extrato, "DBGridHistPV", &e.DsHistPV, pedidos), GradeDataSet(extrato, "DBGridHistPVI", &e.DsHistPVI, itens));
    dupla("Pedidos Pendentes", GradeDataSet(extrato, "DBGridiPV", &e.DsiPV, pedidos), GradeDataSet(extrato, "DBGridiPVI", &e.DsiPVI, itens));

    QWidget *gerencial = aba(QStringLiteral("Gerencial"));
    auto *vg = new QHBoxLayout(gerencial);
    auto *tc = new QGroupBox(QStringLiteral("Tipos de Cobrança"), gerencial);
    (new QVBoxLayout(tc))->addWidget(GradeDataSet(tc, "DBGridCliTC", &e.DsCliTC, {C("clitctccod", "Código"), C("tcdes", "Descrição"), C("clitcseq", "Sequência")}));
    auto *pc = new QGroupBox(QStringLiteral("Proteções ao Crédito"), gerencial);
    (new QVBoxLayout(pc))->addWidget(GradeDataSet(pc, "DBGridCliPCred", &e.DsCliPCred, {C("clipcredpcredcod", "Código"), C("pcreddes", "Descrição"), C("obs", "Obs.")}));
    vg->addWidget(tc);
    vg->addWidget(pc);

    QWidget *visitas = aba(QStringLiteral("Visitas"));
    auto *vv = new QVBoxLayout(visitas);
    vv->addWidget(new QLabel(QStringLiteral("Histórico de Visitas"), visitas));
    DBGridVisitasCli = CriarGradeConsulta(visitas, QStringLiteral("DBGridVisitasCli"));
    vv->addWidget(DBGridVisitasCli, 1);
    MemoVisitaCli = Memo(visitas, "MemoVisitaCli", 70);
    vv->addWidget(MemoVisitaCli);
    // Shows the text of the visit selected in the history. The text travels in the UserRole data
    // of column 0, put there by carregarCliente. The row is -1 when no cell is current and the
    // item may be absent; both cases blank the memo.
    connect(DBGridVisitasCli, &QTableWidget::currentCellChanged, this, [this](int l) {
        const QTableWidgetItem *i = l >= 0 ? DBGridVisitasCli->item(l, 0) : nullptr;
        MemoVisitaCli->setPlainText(i ? i->data(Qt::UserRole).toString() : QString());
    });
}

// Builds the order page. Fields named with "ped_" followed by a column or alias of the order query
// are filled by carregarPedido without further code, so a new field needs only a matching name and
// column.
void TFrmManVisitasVisu::montarPedido(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral(" Código => "), campo(QStringLiteral("ped_pvcod")));
    // Places a code and its description on one row, the description taking the spare width.
    const auto par = [&](const char *rotulo, const char *cod, const char *des) {
        auto *l = new QHBoxLayout;
        l->addWidget(campo(QString::fromLatin1(cod)));
        l->addWidget(campo(QString::fromLatin1(des)), 1);
        f->addRow(QString::fromUtf8(rotulo), l);
    };
    par("Operação da Nota Fiscal", "ped_pvopnfcod", "ped_opnfdes");
    par("Vendedor", "ped_pvparcod", "ped_rca");
    par("Tipo de Cobrança", "ped_pvtccod", "ped_tcdes");
    par("Plano de Pagamento", "ped_pvppcod", "ped_ppdes");
    f->addRow(QStringLiteral("Programado Para:"), campo(QStringLiteral("ped_pvdprog")));
    f->addRow(QStringLiteral("Pedido do Cliente"), campo(QStringLiteral("ped_pvpedcli")));
    v->addLayout(f);
    m_itensPedido = CriarGradeConsulta(pagina, QStringLiteral("DBGridPVI"));
    v->addWidget(m_itensPedido, 1);
    auto *memos = new QHBoxLayout;
    m_obsPedido = Memo(pagina, "MemoObsNF", 70);
    m_cobPedido = Memo(pagina, "MemoDadosCob", 70);
    auto *obs = new QGroupBox(QStringLiteral("Observação p/ Nota Fiscal"), pagina);
    (new QVBoxLayout(obs))->addWidget(m_obsPedido);
    auto *cob = new QGroupBox(QStringLiteral("Dados para a Cobrança"), pagina);
    (new QVBoxLayout(cob))->addWidget(m_cobPedido);
    memos->addWidget(obs);
    memos->addWidget(cob);
    v->addLayout(memos);
    auto *valores = new QHBoxLayout;
    for (const auto &[rotulo, nome] : std::initializer_list<std::pair<const char *, const char *>>{{"Valor", "ped_pvvt"}, {"Frete", "ped_pvfrete"}, {"Seguro", "ped_pv_seguro"}}) {
        valores->addWidget(new QLabel(QString::fromUtf8(rotulo), pagina));
        valores->addWidget(campo(QString::fromLatin1(nome)));
    }
    v->addLayout(valores);
}

// Loads or reloads the whole window for one visit. Both edit states are dropped first, so text not
// yet saved is lost. The loaders at the end run for a missing visit as well, with code 0, so that
// the previous contents are cleared from the other pages.
void TFrmManVisitasVisu::AbrirVisita(int visita)
{
    m_visita = visita;
    m_alterando = false;
    m_edicao = EdicaoComentario::Nenhuma;
    // Modo "G" is the supervisor view: it shows the visit toolbar and lets the user add comments.
    // In other modes the toolbar is hidden and the same button serves to answer a comment.
    const bool supervisor = Modo == QLatin1String("G");
    ToolBarVisita->setVisible(supervisor);
    sbIncluirComentario->setText(supervisor ? QStringLiteral("Incluir") : QStringLiteral("Responder"));
    // the launcher must exist (inner join): a visit without one shows empty
    auto q = AbrirConsulta(QStringLiteral("select visitas_cod, visitas_dlan,visitas_tipo,visitas_atend,visitas_nat,visitas_data_agendamento,"
                                          "visitas_data_realizacao,vl.pardes as vendlancou,vr.pardes as vendrealiz,visitas_cliparcod,visitas_cod_pedido,"
                                          "visitas_obs from visitas join par as vl on visitas_cod_vendedor=vl.parcod "
                                          "left join par as vr on visitas_cod_vendedor_realizou=vr.parcod where visitas_cod = :0"),
                           visita);
    const bool achou = !q->vazia();
    // A zero code marks that no visit is loaded. The buttons and handlers that act on the visit
    // test m_visita > 0 and so stay off.
    if (!achou) m_visita = 0;
    EditCodigo->setText(achou ? QString::number(q->inteiro(QStringLiteral("visitas_cod"))) : QString());
    EditAgendamento->setDateTime(achou ? q->dataHora(QStringLiteral("visitas_data_agendamento")) : QDateTime());
    EditVendLancou->setText(achou ? q->texto(QStringLiteral("vendlancou")).trimmed() : QString());
    EditRealizacao->setText(achou ? TextoValor(q->valor(QStringLiteral("visitas_data_realizacao"))) : QString());
    EditVendRealizou->setText(achou ? q->texto(QStringLiteral("vendrealiz")).trimmed() : QString());
    EditLancamento->setText(achou ? TextoValor(q->valor(QStringLiteral("visitas_dlan"))) : QString());
    MemoTexto->setPlainText(achou ? q->texto(QStringLiteral("visitas_obs")) : QString());
    // Turns the stored letters back into combo positions. "P" gives 2 in "NRP" but 1 in "AP", so
    // each combo needs its own string; an unknown or blank letter leaves the combo without a
    // selection.
    ComboTipo->setCurrentIndex(achou ? IndiceLetra(q->texto(QStringLiteral("visitas_tipo")), QStringLiteral("NRP")) : -1);
    ComboAtend->setCurrentIndex(achou ? IndiceLetra(q->texto(QStringLiteral("visitas_atend")), QStringLiteral("AP")) : -1);
    ComboNat->setCurrentIndex(achou ? IndiceLetra(q->texto(QStringLiteral("visitas_nat")), QStringLiteral("IE")) : -1);
    carregarCliente(achou ? q->inteiro(QStringLiteral("visitas_cliparcod")) : 0);
    carregarPedido(achou ? q->inteiro(QStringLiteral("visitas_cod_pedido")) : 0);
    // Reads m_visita, so it has to come after the code above has settled whether the visit exists.
    carregarComentarios();
    estadoControles();
}

// Reloads the whole client page. It first clears the fields bound by prefix, then fills them from
// three queries, and finally sets the values that need formatting or calculation. That order
// matters, because the later steps rewrite text that the generic filling has put in place.
void TFrmManVisitasVisu::carregarCliente(int cliente)
{
    m_cliente = cliente;
    // Clears only the client fields. m_campos also holds the visit and order fields, which their
    // own loaders manage. Without this step a client with no cli row would keep the values of the
    // one shown before.
    for (QLineEdit *e : m_campos)
        if (e->objectName().startsWith(QLatin1String("db_")) || e->objectName().startsWith(QLatin1String("des_")) || e->objectName().startsWith(QLatin1String("uf_")))
            e->clear();
    // Copies a one-row result into the fields whose names match its columns. "db_parrua" looks for
    // parrua, while "des_parmuncod" is looked up whole because the alias includes the prefix. An
    // empty result changes nothing.
    const auto preencher = [this](TConsulta &q) {
        if (q.vazia()) return;
        for (QLineEdit *e : m_campos) {
            QString nome = e->objectName();
            if (nome.startsWith(QLatin1String("db_"))) nome = nome.mid(3);
            else if (!nome.startsWith(QLatin1String("des_")) && !nome.startsWith(QLatin1String("uf_"))) continue;
            const int c = q.indiceColuna(nome);
            // A negative index means this query does not have the column; the field is left alone
            // so that another of the three queries can supply it.
            if (c >= 0) e->setText(TextoValor(q.valor(c)));
        }
    };
    auto par = AbrirConsulta(QStringLiteral("select * from par where parcod = :0"), cliente);
    auto cli = AbrirConsulta(QStringLiteral("select * from cli where cliparcod = :0"), cliente);
    auto des = AbrirConsulta(kDescricoes, cliente);
    preencher(*par);
    preencher(*cli);
    preencher(*des);
    // Runs after the fill, as it works on the field that now holds the document number.
    if (QLineEdit *doc = findChild<QLineEdit *>(QStringLiteral("db_parcnpjcpf"))) AjustarMascaraCPFCNPJ(doc);
    // Replaces the plain code with one padded to eight digits, so client 123 reads "00000123". It
    // is blank when the client was not found.
    if (QLineEdit *c = findChild<QLineEdit *>(QStringLiteral("db_parcod")))
        c->setText(cliente > 0 && !par->vazia() ? QStringLiteral("%1").arg(cliente, 8, 10, QLatin1Char('0')) : QString());
    // Turns the stored flag into words: "S" reads "Sim", and other content, an empty field
    // included, reads "Não".
    if (QLineEdit *s = findChild<QLineEdit *>(QStringLiteral("db_clientsab"))) s->setText(s->text() == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    const bool temCli = !cli->vazia();
    m_refEnt->setPlainText(temCli ? cli->texto(QStringLiteral("clirefent")) : QString());
    m_refCob->setPlainText(temCli ? cli->texto(QStringLiteral("clirefcob")) : QString());
    m_bloqObs->setPlainText(temCli ? cli->texto(QStringLiteral("clibloqobs")) : QString());
    m_cliObs->setPlainText(temCli ? cli->texto(QStringLiteral("cliobs")) : QString());
    m_beneficio->clear();
    // The blank entry takes index 0, so the benefits read below start at index 1.
    m_beneficio->addItem(QString());
    auto ben = AbrirConsulta(QStringLiteral("select ben_id, ben_des from beneficios order by ben_id"));
    // Stays -1 when the client has no benefit or its code is not in the table. Setting it after
    // the loop also undoes the selection a combo makes by itself when it receives its first entry.
    int escolhido = -1;
    const QString beneficio = temCli ? cli->texto(QStringLiteral("clibeneficio")).trimmed() : QString();
    for (ben->primeiro(); !ben->eof(); ben->proximo()) {
        const QString id = ben->texto(QStringLiteral("ben_id")).trimmed();
        // Code and description are padded to fixed widths to line up as columns: "12" takes four
        // characters, then two spaces, then the description.
        m_beneficio->addItem(id.leftJustified(4) + QStringLiteral("  ") + ben->texto(QStringLiteral("ben_des")).trimmed().leftJustified(60));
        // count() - 1 is the entry just added, so the second benefit read is index 2, after the
        // blank one. Both sides are trimmed before comparing because the stored codes may carry
        // padding.
        if (!beneficio.isEmpty() && id == beneficio) escolhido = m_beneficio->count() - 1;
    }
    m_beneficio->setCurrentIndex(escolhido);

    CarregarGradeConsulta(m_referencias, QStringLiteral("select clirtipo, clircontato, clirfone, clircel, cliremail from clir where clircliparcod = :0 order by clircod"),
                          cliente, {QStringLiteral("Tipo"), QStringLiteral("Contato"), QStringLiteral("Fone"), QStringLiteral("Celular"), QStringLiteral("e-mail")});
    CarregarGradeConsulta(m_bancarias, QStringLiteral("select clibanbancod, (select bandes from ban where bancod=clibanbancod) as bandes, clibanag, clibancc, "
                                                      "clibanfone, clibancontato from cliban where clibancliparcod = :0 order by clibanid"),
                          cliente, {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Agência"), QStringLiteral("Conta"), QStringLiteral("Fone"),
                                    QStringLiteral("Contato")});
    // Loads the statement for this client in the current company. It must precede the reads of
    // Disponivel and QDados below, which otherwise would not reflect this client.
    m_extrato->Abrir(cliente, EmpresaAtual);
    // Sets a calculated field by object name. An unknown name is ignored silently, so a renamed
    // field would just stop being updated.
    const auto mostrar = [this](const char *nome, const QString &texto) {
        if (QLineEdit *e = findChild<QLineEdit *>(QString::fromLatin1(nome))) e->setText(texto);
    };
    mostrar("EditDisponivel", cliente > 0 ? FormatarNumero(QStringLiteral("#,##0.00"), m_extrato->Disponivel()) : QString());
    // Adds up nfvc over the client's notes whose operation has type 'VE' and nature 'S', leaving
    // out status 'EX'. The grouped sum is left joined to the client, so a client without such
    // notes still gives a row, with a null total. The client code is bound twice, once for the sum
    // and once for the client.
    const QVariant acumulado = cliente > 0 ? SelecionarValor(QStringLiteral(
                                                 "select vend.venda from cli join par on cliparcod=parcod left join (select nfparcod,sum(nfvc) as venda from nf "
                                                 "join opnf on nfopnfcod=opnfcod and opnftopnfcod='VE' and opnfnat='S' where nfparcod=:0 and nfsta<>'EX' "
                                                 "group by nfparcod) as vend on vend.nfparcod=cliparcod where cliparcod=:1"),
                                                 {cliente, cliente})
                                           : QVariant();
    mostrar("EditAcumulado", temCli && !par->vazia() ? FormatarNumero(QStringLiteral("#,#0.00"), ValorDecimal(acumulado)) : QString());
    const TDataSet &d = m_extrato->QDados;
    // The figures below are read only when the dataset is open and has a record; otherwise the
    // three fields are blanked, so no value of a previous client remains.
    const bool dados = d.ativo() && d.quantidadeRegistros() > 0;
    mostrar("EditMaiorCompra", dados ? TextoValor(d.campo(QStringLiteral("maior_compra")).valor()) : QString());
    mostrar("EditMaiorAtraso", dados ? TextoValor(d.campo(QStringLiteral("maior_atraso")).valor()) : QString());
    mostrar("EditVencido", dados ? TextoValor(d.campo(QStringLiteral("vencido")).valor()) : QString());

    auto hist = AbrirConsulta(SQLHistoricoVisitasApoio(), cliente);
    // Holds back currentCellChanged while the rows are rebuilt, so the handler does not run on a
    // half-filled grid. The block lasts until the method ends, which is why the memo is set by
    // hand on the last line.
    const QSignalBlocker bloqueio(DBGridVisitasCli);
    // Removes the headers along with the cells, so the columns and their titles are set again each
    // time.
    DBGridVisitasCli->clear();
    DBGridVisitasCli->setColumnCount(3);
    DBGridVisitasCli->setHorizontalHeaderLabels({QStringLiteral("Data de Realização"), QStringLiteral("Vendedor que Realizou"), QStringLiteral("Pedido")});
    DBGridVisitasCli->setRowCount(0);
    for (hist->primeiro(); !hist->eof(); hist->proximo()) {
        const int l = DBGridVisitasCli->rowCount();
        DBGridVisitasCli->insertRow(l);
        auto *data = new QTableWidgetItem(TextoValor(hist->valor(QStringLiteral("visitas_data_realizacao"))));
        // Keeps the visit's text with its row, out of sight, for the handler that fills
        // MemoVisitaCli when the selection moves.
        data->setData(Qt::UserRole, hist->texto(QStringLiteral("visitas_obs")));
        DBGridVisitasCli->setItem(l, 0, data);
        DBGridVisitasCli->setItem(l, 1, new QTableWidgetItem(hist->texto(QStringLiteral("vend_realizou")).trimmed()));
        DBGridVisitasCli->setItem(l, 2, new QTableWidgetItem(TextoValor(hist->valor(QStringLiteral("visitas_cod_pedido")))));
    }
    // Starts with the text of the first visit in the history, or blank when there is none, because
    // the signal that would normally do this is still blocked.
    MemoVisitaCli->setPlainText(DBGridVisitasCli->rowCount() > 0 ? DBGridVisitasCli->item(0, 0)->data(Qt::UserRole).toString() : QString());
}

// Loads the order linked to the visit; a visit without one passes 0 and leaves the page empty.
// Fields are cleared first, since they are only written when the order is found.
void TFrmManVisitasVisu::carregarPedido(int pedido)
{
    for (QLineEdit *e : m_campos)
        if (e->objectName().startsWith(QLatin1String("ped_"))) e->clear();
    // Restricts the order to the current company and leaves out status 'EX'. An order excluded by
    // either condition is treated the same as no order at all.
    auto pv = AbrirConsulta(QStringLiteral("select pv.*, (select pardes from par where parcod=pvparcod) as rca,(select tcdes from tc where tccod=pvtccod) as tcdes,"
                                           "(select ppdes from pp where ppcod=pvppcod) as ppdes,"
                                           "(select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) from opnf where opnfcod=pvopnfcod) as opnfdes "
                                           "from pv where pvcod=:0 and pvempparcod=:1 and pvsta<>'EX'"),
                            {pedido, EmpresaAtual});
    const bool achou = pedido > 0 && !pv->vazia();
    if (achou) {
        for (QLineEdit *e : m_campos) {
            if (!e->objectName().startsWith(QLatin1String("ped_"))) continue;
            // Dropping the four characters of "ped_" gives the column or alias: "ped_pv_seguro"
            // becomes pv_seguro and "ped_rca" becomes rca.
            const int c = pv->indiceColuna(e->objectName().mid(4));
            if (c >= 0) e->setText(TextoValor(pv->valor(c)));
        }
        // Written after the loop to replace the raw code with the eight-digit form, so 4567 reads
        // "00004567".
        if (QLineEdit *e = findChild<QLineEdit *>(QStringLiteral("ped_pvcod"))) e->setText(QStringLiteral("%1").arg(pedido, 8, 10, QLatin1Char('0')));
    }
    m_obsPedido->setPlainText(achou ? pv->texto(QStringLiteral("pvobs")) : QString());
    m_cobPedido->setPlainText(achou ? pv->texto(QStringLiteral("pvdadoscob")) : QString());
    // Passes 0 when the order was not accepted above, so the items of an order with status 'EX'
    // are not listed under blank headings. The discount compares pvivv with pvivvate: 200 against
    // 180 gives (200-180)/200*100 = 10. It stays null when pvivv is not positive, which also
    // avoids a division by zero.
    CarregarGradeConsulta(m_itensPedido,
                          QStringLiteral("select pviprocod,(select cast(segdes||' '||ssegdes as varchar(254)) from pro join seg on prosegcod=segcod "
                                         "join sseg on ssegcod=pviuvessegcod where procod=pviprocod) as prodes,pvi_val_vendido,"
                                         "case when pvivv>0 then cast((((pvivv-pvivvate)/pvivv)*100) as numeric(14,4)) end as desconto,pvivvate,"
                                         "cast(pviqtde-coalesce(pvi_qtde_bon,0) as numeric(14,4)) as qtde_vend,"
                                         "case when pvivv>0 then cast(pvivvate*pviqtde as numeric(14,4)) end as valor_total "
                                         "from pvi where pvipvcod=:0 and pvipvempparcod=:1 order by pviseq"),
                          QVariantList{achou ? pedido : 0, EmpresaAtual},
                          {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Vl. Vendido"), QStringLiteral("Desc."), QStringLiteral("Vl. Atendido"),
                           QStringLiteral("Qtde."), QStringLiteral("Vl. Total")});
    // gross weight: quantity times the packaging's gross weight (none counts 0)
    const Decimal peso = achou ? ValorDecimal(SelecionarValor(
                                     QStringLiteral("select coalesce(sum(pviqtde * coalesce((select uvepesob from uve where uveestempparcod=pvipvempparcod "
                                                    "and uveestprocod=pviprocod and uvessegcod=pviuvessegcod limit 1), 0)), 0) from pvi "
                                                    "where pvipvcod=:0 and pvipvempparcod=:1"),
                                     {pedido, EmpresaAtual}))
                               : Decimal();
    // An item without packaging counts as 0: 10 units at 1.5 plus 4 units with no packaging found
    // add up to 15. The label sits below the tabs, so the weight is visible on each page.
    LabelPeso->setText(QStringLiteral("PESO TOTAL: ") + FormatarNumero(QStringLiteral("#,##0.####"), peso));
}

// Rebuilds the list from the database and returns to the first comment. Callers that want another
// one selected must move there afterwards, as sbGravarClick does.
void TFrmManVisitasVisu::carregarComentarios()
{
    m_comentarios.clear();
    auto q = AbrirConsulta(SQLComentariosVisitaApoio(), m_visita);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        Comentario c;
        c.id = q->inteiro(QStringLiteral("vc_id"));
        c.autor = q->inteiro(QStringLiteral("vc_c_usuparcod"));
        c.respondente = q->inteiro(QStringLiteral("vc_r_usuparcod"));
        c.lido = q->texto(QStringLiteral("vc_c_lido")).trimmed();
        c.comentario = q->texto(QStringLiteral("vc_comentario"));
        c.resposta = q->texto(QStringLiteral("vc_resposta"));
        c.data = q->dataHora(QStringLiteral("vc_c_data"));
        c.dataResposta = q->dataHora(QStringLiteral("vc_r_data"));
        m_comentarios << c;
    }
    // Keeps the rule the other methods rely on: m_atual is -1 for an empty list and otherwise a
    // valid index of m_comentarios.
    m_atual = m_comentarios.isEmpty() ? -1 : 0;
    mostrarComentario();
}

// Moves to a comment by position, limiting the index to the list: with three comments, -1 becomes
// 0 and 3 becomes 2. On an empty list nothing happens and m_atual stays -1.
void TFrmManVisitasVisu::IrParaComentario(int indice)
{
    if (m_comentarios.isEmpty()) return;
    m_atual = qBound(0, indice, int(m_comentarios.size()) - 1);
    mostrarComentario();
}

// Writes the current comment and its answer to the screen, or blanks everything when there is
// none. It replaces what is in both memos, so it must not run while a text that should be kept is
// being typed.
void TFrmManVisitasVisu::mostrarComentario()
{
    const Comentario *c = m_atual >= 0 ? &m_comentarios[m_atual] : nullptr;
    // Looks the name up in the database each time it is shown, because the list holds only the
    // codes of the author and the person who answered.
    const auto nome = [](int parceiro) {
        return ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod =:0"), parceiro)).trimmed();
    };
    MemoComentario->setPlainText(c ? c->comentario : QString());
    MemoResposta->setPlainText(c ? c->resposta : QString());
    // A code of 0 or less counts as nobody, so name and date stay blank. This is how a comment
    // that has no answer yet shows an empty heading over the answer.
    const bool autor = c && c->autor > 0;
    const bool respondente = c && c->respondente > 0;
    LabelDeComentario->setText(autor ? QStringLiteral("De: ") + nome(c->autor) : QString());
    LabelDataComentario->setText(autor ? QStringLiteral("Data: ") + c->data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    LabelDeResposta->setText(respondente ? QStringLiteral("De: ") + nome(c->respondente) : QString());
    LabelDataResposta->setText(respondente ? QStringLiteral("Data: ") + c->dataResposta.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // The buttons depend on the current comment, its author and whether it was answered, so they
    // are worked out again after each move.
    estadoControles();
}

// The single place that turns the state (visit, current comment, both edit states, Modo and
// rights) into enabled or locked controls. Methods that change any of these call it afterwards,
// directly or through mostrarComentario.
void TFrmManVisitasVisu::estadoControles()
{
    const bool supervisor = Modo == QLatin1String("G");
    const bool editando = m_edicao != EdicaoComentario::Nenhuma;
    // Testing m_atual first protects the list access when there are no comments. A comment still
    // marked "N" is the one that can be answered.
    const bool naoRespondido = m_atual >= 0 && m_comentarios[m_atual].lido == QLatin1String("N");
    // A supervisor may add a comment to any loaded visit, while other users need a current comment
    // marked "N" to answer. During an edit the button is off, so a second one cannot start over
    // the first.
    sbIncluirComentario->setEnabled(m_visita > 0 && !editando && (supervisor || naoRespondido));
    sbGravar->setEnabled(editando);
    // Limits deletion to comments written by the logged-in employee, and not while another text is
    // being typed.
    sbExcluirComentario->setEnabled(!editando && m_atual >= 0 && m_comentarios[m_atual].autor == FuncionarioUsuarioLogado());
    // At most one of the two memos is open for typing: the comment during an inclusion, the answer
    // during a reply. Outside an edit both are locked.
    CorMemo(MemoComentario, m_edicao == EdicaoComentario::Inclusao);
    CorMemo(MemoResposta, m_edicao == EdicaoComentario::Resposta);
    EditAgendamento->setReadOnly(!m_alterando);
    for (QComboBox *c : {ComboTipo, ComboAtend, ComboNat}) c->setEnabled(m_alterando);
    // Change and delete need a loaded visit, the matching right and no visit edit in progress;
    // saving is possible only during that edit.
    tbAlterar->setEnabled(m_visita > 0 && !m_alterando && m_direitos.alterar);
    tbGravar->setEnabled(m_alterando);
    tbExcluir->setEnabled(m_visita > 0 && !m_alterando && m_direitos.excluir);
}

// Opens the schedule and the three combos for editing. The condition is repeated from
// estadoControles so that a direct call without a visit or the right has no effect.
void TFrmManVisitasVisu::tbAlterarClick()
{
    if (m_visita <= 0 || !m_direitos.alterar) return;
    m_alterando = true;
    estadoControles();
    EditAgendamento->setFocus();
}

// Saves the visit's schedule, type, service and nature, and returns true only when they were
// stored. The window is not reloaded, as it already shows the values that were saved.
bool TFrmManVisitasVisu::tbGravarClick()
{
    if (!m_alterando) return false;
    // The reverse of IndiceLetra: the combo index picks the letter, so index 2 of ComboTipo gives
    // "P". A combo without a selection gives an empty string. The strings must stay equal to the
    // ones in AbrirVisita.
    static const QString tipos = QStringLiteral("NRP"), atend = QStringLiteral("AP"), nat = QStringLiteral("IE");
    TAlteracaoVisita a;
    a.visita = m_visita;
    a.agendamento = EditAgendamento->dateTime();
    a.tipo = ComboTipo->currentIndex() >= 0 ? tipos.mid(ComboTipo->currentIndex(), 1) : QString();
    a.atendimento = ComboAtend->currentIndex() >= 0 ? atend.mid(ComboAtend->currentIndex(), 1) : QString();
    a.natureza = ComboNat->currentIndex() >= 0 ? nat.mid(ComboNat->currentIndex(), 1) : QString();
    if (!ExecutarMostrandoErro([&] { AlterarVisita(a); })) return false;   // the visit stays in edit
    m_alterando = false;
    estadoControles();
    return true;
}

// Discards the edited values by reading the visit again from the database instead of keeping a
// copy of the old ones. The flag is cleared first, so the edit has ended even if the reload fails.
void TFrmManVisitasVisu::CancelarAlteracao()
{
    m_alterando = false;
    ExecutarTratandoExcecao([this] { AbrirVisita(m_visita); });
}

// Deletes the visit after confirmation and closes the window, since there is nothing left to show.
// It returns false when the right is missing, the user declines or the deletion fails; in those
// cases the window stays open.
bool TFrmManVisitasVisu::tbExcluirClick()
{
    if (m_visita <= 0 || !m_direitos.excluir) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta visita?"), tmConfirmacao) != mrYes) return false;
    try {
        ExcluirVisita(m_visita);
    } catch (const std::exception &e) {
        // the transaction is undone: the visit and its comments stay, and the user is told why
        const auto *ex = dynamic_cast<const Excecao *>(&e);
        // Excecao brings its message as a QString; for other exceptions the text of what() is read
        // as UTF-8.
        MostrarMensagem(QStringLiteral("Não foi possível excluir a visita.\n") + (ex ? ex->mensagem() : QString::fromUtf8(e.what())), tmAdvertencia);
        return false;
    }
    accept();
    return true;
}

// Starts a new comment in mode "G" and an answer in the other modes. Nothing is written until
// sbGravarClick.
void TFrmManVisitasVisu::sbIncluirComentarioClick()
{
    // A disabled button does not emit clicks, so this covers direct calls and keeps them under the
    // rules set in estadoControles.
    if (!sbIncluirComentario->isEnabled()) return;
    if (Modo == QLatin1String("G")) {
        // m_atual keeps pointing at the comment shown before, which lets CancelarComentario bring
        // it back after the memos and headings have been cleared.
        m_edicao = EdicaoComentario::Inclusao;
        MemoComentario->clear();
        MemoResposta->clear();
        for (QLabel *l : {LabelDeComentario, LabelDataComentario, LabelDeResposta, LabelDataResposta}) l->clear();
        estadoControles();
        MemoComentario->setFocus();
    } else {
        // An answer belongs to an existing comment, and sbGravarClick uses m_atual as an index
        // without testing it again.
        if (m_atual < 0) return;
        m_edicao = EdicaoComentario::Resposta;
        estadoControles();
        MemoResposta->setFocus();
    }
}

// Stores the text being typed, as a new comment or as the answer to the current one, and returns
// true only on success.
bool TFrmManVisitasVisu::sbGravarClick()
{
    if (m_edicao == EdicaoComentario::Nenhuma) return false;
    // Receives the id returned by the service, which is needed because the reload below forgets
    // the position.
    int novo = 0;
    const bool ok = ExecutarMostrandoErro([&] {
        if (m_edicao == EdicaoComentario::Inclusao) novo = IncluirComentarioVisita(m_visita, MemoComentario->toPlainText(), ParceiroUsuarioLogado);
        else novo = ResponderComentarioVisita(m_comentarios[m_atual].id, MemoResposta->toPlainText(), ParceiroUsuarioLogado);
    });
    if (!ok) return false;   // the text stays for another try
    m_edicao = EdicaoComentario::Nenhuma;
    carregarComentarios();
    // Finds the saved comment by id, as its place in the reloaded list is not known beforehand. If
    // it is not there, the window stays on the first comment.
    for (int i = 0; i < m_comentarios.size(); ++i)
        if (m_comentarios[i].id == novo) IrParaComentario(i);
    return true;
}

// Drops the typed text by showing the stored comment again. The state must be reset first, because
// mostrarComentario ends by setting the controls from it.
void TFrmManVisitasVisu::CancelarComentario()
{
    m_edicao = EdicaoComentario::Nenhuma;
    mostrarComentario();
}

// Deletes the current comment after confirmation, under the same conditions as the button. On
// success the list is read again and shows its first comment; on failure the list and the position
// stay as they were.
bool TFrmManVisitasVisu::sbExcluirComentarioClick()
{
    if (!sbExcluirComentario->isEnabled() || m_atual < 0) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir este comentário?"), tmConfirmacao) != mrYes) return false;
    const bool ok = ExecutarMostrandoErro([&] { ExcluirComentarioVisita(m_comentarios[m_atual].id); });
    if (ok) carregarComentarios();
    return ok;
}

// Escape undoes one level at a time: a comment being typed is dropped first, then a visit edit
// after confirmation, and only with neither open does the window close. With both open, the first
// press ends the comment and the second asks about the visit.
void TFrmManVisitasVisu::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        if (m_edicao != EdicaoComentario::Nenhuma) {
            CancelarComentario();
        } else if (m_alterando) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração desta visita?"), tmConfirmacao) == mrYes) CancelarAlteracao();
        } else {
            reject();
        }
        // Must not reach QDialog, whose own handling of Escape would close the window even after
        // the user chose to go on editing.
        return;
    }
    if (e->key() == Qt::Key_F1) {
        // Hands F1 to the common form key handling along with this window's help topic.
        TratarTeclasForm(nullptr, Qt::Key_F1, TopicoAjuda, this, nullptr);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrmManVisitasVisu::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    // a lookup or message opened over the view stays in front of it
    TrazerDialogoFrente(nullptr);
}

// Opens the view and returns only when the user closes it, so the caller can refresh its own list
// afterwards. The dialog lives on the stack and is gone when this function ends.
void AbrirVisualizacaoVisita(QWidget *abridora, int visita, const QString &modo)
{
    // The cast gives null when the opener is null or not a TFormBase. The rights then come from
    // the menu entry frmmanvisitas instead of from the opening window.
    auto *janela = qobject_cast<TFormBase *>(abridora);
    const TDireitosMenu direitos = janela ? janela->direitosMenu() : LerDireitosMenu(QStringLiteral("frmmanvisitas"));
    TFrmManVisitasVisu v(direitos, abridora);
    // Set before AbrirVisita, which uses it for the toolbar, the caption of the comment button and
    // the enabled state of the controls.
    v.Modo = modo;
    v.AbrirVisita(visita);
    v.exec();
}
