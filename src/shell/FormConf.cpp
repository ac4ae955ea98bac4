/*
 * Builds the company settings window from the tables AbasConfiguracao and CamposConfiguracao, then
 * adds the grids and boxes that the tables do not describe. Loading goes from TControleConf::Abrir
 * to the data module DM, and its AoAtualizar hook runs Atualizar, which fills the controls without
 * a field binding. Saving goes from tbGravarClick through the controller back to Gravar, which
 * copies unbound controls into the row before DM->Gravar. Controls are registered by name in
 * m_controles, and m_habilitaveis lists those that ajustarEdicao switches with the edit state.
 */
#include "shell/FormConf.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/input/CompCtrl.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/input/DataEmBranco.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/grid/GradeEdicao.h"
#include "framework/data/MemoCRUD.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/grid/PainelGrid.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/search/RetornoPesquisa.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/session/Sessao.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/input/VinculoCampo.h"
#include "shell/HorarioRecepcaoFV.h"
#include "shell/PassosReguaCobranca.h"
#include "shell/TesteEmailConf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

// The settings row is the company's: it is opened for the logged company and never inserted.
class TControleConf : public TControleCRUD {
public:
    TControleConf(TFormConf *janela, TFonteDados *fonte) : TControleCRUD(fonte), m_janela(janela) {}
    void Incluir() override {}
    void Abrir() override { m_janela->DM->Abrir(EmpresaAtual); }
    // Saving returns to the window because some values live in unbound controls, and the window's
    // Gravar must put them into the row first.
    void Gravar() override { m_janela->Gravar(); }

private:
    TFormConf *m_janela;
};

// Both SQL texts are copied into the returned function, so it does not depend on `lookup` staying
// alive. A tipo other than slDescricao or slLista leaves sql as it came.
TEventoSQLLookup provedor(const TLookupConf &lookup)
{
    return [descricao = lookup.sqlDescricao, lista = lookup.sqlLista](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = descricao;
        else if (tipo == slLista) sql = lista;
    };
}

QLineEdit *edit(QWidget *pai, const char *nome, int maximo = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Zero keeps Qt's own limit; passing it on to setMaxLength would let nothing be typed.
    if (maximo > 0) e->setMaxLength(maximo);
    return e;
}

// Lists 00 up to `ultimo` in steps of one, so an entry's index is also its number: index 7 shows
// "07". Gravar and Atualizar use the index directly as hour, minute or second, so the list must
// keep starting at zero without gaps.
QComboBox *comboNumeros(QWidget *pai, const char *nome, int ultimo)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (int i = 0; i <= ultimo; ++i) c->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return c;
}

QTableView *grade(QWidget *pai, const char *nome)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// Enter keeps its own meaning in these boxes: it does not move on.
void ManterEnter(QWidget *controle)
{
    DeclararEnterProprio(controle);
    InstalarRotinaTecla(controle, [](QChar &t) {
        if (t == QChar(Tecla::Enter)) t = QChar();
    });
}

// Gives an invalid QVariant when the set is closed or empty, which lets Atualizar run without a
// row: toString then yields an empty text and toInt yields 0.
QVariant valorCampo(TDataSet &ds, const QString &coluna)
{
    return ds.ativo() && !ds.vazio() ? ds.campo(coluna).valor() : QVariant();
}

} // namespace

TFormConf::TFormConf(QWidget *pai) : TFormCRUDDataSet(QStringLiteral("formconf"), pai)
{
    setObjectName(QStringLiteral("FormConf"));
    setWindowTitle(QStringLiteral("Configurações do Sistema"));
    Painel->PanelTitulo->setText(QStringLiteral("Configurações do Sistema"));
    definirTopicoAjuda(TopicoAjudaConf);
    // Created before the tabs, because criarControle binds the controls to the data sources that
    // live in DM.
    DM = new TDMConfEdicao(this);

    QToolBar *barra = CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, SeparadorBarra, BotaoAjuda,
                                                SeparadorBarra, BotaoSair});
    layoutCorpo()->insertWidget(0, barra);
    LigarBotoesBarra<TFormConf>(this, {{"tbNovo", &TFormConf::tbNovoClick},
                                       {"tbExcluir", &TFormConf::tbExcluirClick},
                                       {"tbAlterar", &TFormConf::tbAlterarClick},
                                       {"tbGravar", &TFormConf::tbGravarClick},
                                       {"tbAjuda", &TFormConf::tbAjudaClick},
                                       {"tbSair", &TFormConf::tbSairClick}});
    // the row is only ever altered here
    protegerAcao(BotaoBarra(this, QStringLiteral("tbGravar")), TDireito::Alterar);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layoutCorpo()->addWidget(PageControl1, 10);
    // The tabs come before the extras: criarExtras looks its pages up in m_paginas and adds rows
    // to forms that the field table may already have made.
    criarAbas();
    criarExtras();

    // The hooks are set once the controls exist, since Atualizar and ajustarEdicao use the memos,
    // combos and panels without checking for null.
    DM->AoAtualizar = [this] { Atualizar(); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { ajustarEdicao(e == tetInsercao || e == tetAlteracao); };
    TCampo &mapear = DM->QueryConf.definirCampo(QStringLiteral("confmappv"));
    // The handler already on the field is captured before the assignment replaces it and runs
    // first, so whoever set it still gets the change.
    mapear.aoMudar = [this, anterior = mapear.aoMudar](TCampo &c) {
        if (anterior) anterior(c);
        mostrarLayoutMapaPedido();
    };
    // Qt passes null for a side that lies outside the application, so switching to another program
    // keeps a half-typed step. The test on window() keeps it too when focus goes to a separate
    // dialog. Moving from EditDias to EditSMS stays inside GroupPasso and clears nothing, while a
    // click on another tab's field does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        // leaving the step's boxes for another control of the window clears them
        if (antes && agora && GroupPasso->isAncestorOf(antes) && !GroupPasso->isAncestorOf(agora) && agora->window() == this)
            limparPasso();
    });
    // No state change has reached the hook yet, so the read-only state is set by hand.
    ajustarEdicao(false);
    // room for the tabs' longest captions and fields on a notebook's screen
    resize(1000, 600);
}

TFormConf::~TFormConf()
{
    // the controls go while the data module they are bound to still exists
    disconnect(qApp, nullptr, this, nullptr);
    // The disconnect comes before this because deleting a focused control can raise focusChanged,
    // whose handler reads GroupPasso, itself one of the controls being deleted.
    delete PageControl1;
    PageControl1 = nullptr;
    m_controles.clear();
}

TFonteDados *TFormConf::CriarDataSource() { return &DM->DsConf; }

std::unique_ptr<TControleCRUD> TFormConf::CriarControle()
{
    TFormCRUDDataSet::CriarControle();   // the data source and the window's hooks
    // What the base returned above is dropped, as the call is made for its side effects. The order
    // matters: FonteDados is set there and used here.
    return std::make_unique<TControleConf>(this, FonteDados);
}

// A value without a source of its own ends at DsConf, the main settings row. A new FonteCampoConf
// value therefore needs its case here, or its controls would bind to the wrong row.
TFonteDados *TFormConf::fonteDe(FonteCampoConf fonte) const
{
    switch (fonte) {
    case FonteCampoConf::CliPadrao: return &DM->DsConfCliPadrao;
    case FonteCampoConf::CliPadraoLP: return &DM->DsConfCliPadraoLP;
    case FonteCampoConf::PDV: return &DM->DsPDV;
    case FonteCampoConf::Conf: break;
    }
    return &DM->DsConf;
}

// Returns the form of a tab and group, creating it on first request, so table fields and extras
// that name the same pair share one box. The key joins both names with a bar: "Carregamento"
// without a group becomes "Carregamento|". The tab must already be in m_paginas, since its layout
// is used unchecked.
QFormLayout *TFormConf::formulario(const QString &aba, const QString &grupo)
{
    const QString chave = aba + u'|' + grupo;
    if (QFormLayout *f = m_formularios.value(chave)) return f;
    QWidget *pagina = m_paginas.value(aba);
    auto *caixa = grupo.isEmpty() ? new QWidget(pagina) : new QGroupBox(grupo, pagina);
    auto *f = new QFormLayout(caixa);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    if (grupo.isEmpty()) f->setContentsMargins(0, 0, 0, 0);
    auto *l = static_cast<QVBoxLayout *>(pagina->layout());
    // With two boxes and the stretch, count() is 3 and the new box goes in at index 2, so boxes
    // keep their order of creation.
    l->insertWidget(l->count() - 1, caixa);   // before the closing stretch
    m_formularios.insert(chave, f);
    return f;
}

void TFormConf::criarAbas()
{
    for (const QString &aba : AbasConfiguracao()) {
        auto *rolagem = new QScrollArea(PageControl1);
        rolagem->setWidgetResizable(true);
        auto *pagina = new QWidget(rolagem);
        // The page enters the map only at the end of the loop body, so size() + 1 counts from 1:
        // the first tab is TabSheet1.
        pagina->setObjectName(QStringLiteral("TabSheet%1").arg(m_paginas.size() + 1));
        auto *l = new QVBoxLayout(pagina);
        // This stretch has to stay the last item of the page: the code that inserts at count() - 1
        // relies on it.
        l->addStretch(1);
        rolagem->setWidget(pagina);
        PageControl1->addTab(rolagem, aba);
        m_paginas.insert(aba, pagina);
    }
    for (const TCampoConf &c : CamposConfiguracao()) {
        QFormLayout *f = formulario(c.aba, c.grupo);
        QWidget *caixa = f->parentWidget();
        if (c.tipo == TipoCampoConf::Marcacao) {
            // A check box carries its own caption, so it takes the whole row without label or
            // line. The null line is accepted for this type; code, folder and file fields use
            // theirs unchecked.
            f->addRow(criarControle(c, caixa, nullptr));
            continue;
        }
        auto *linha = new QHBoxLayout;
        linha->setContentsMargins(0, 0, 0, 0);
        criarControle(c, caixa, linha);
        auto *rotulo = new QLabel(c.rotulo, caixa);
        // The "_lb" name lets a label be found and hidden together with its field, as
        // mostrarLayoutMapaPedido does with confmappvlay_lb.
        rotulo->setObjectName(c.coluna + QStringLiteral("_lb"));
        m_controles.insert(rotulo->objectName(), rotulo);
        f->addRow(rotulo, linha);
    }
}

// Makes the widget that suits the field's type, registers it under its column name and binds it to
// the source chosen by fonteDe. Code fields also get a list button and a description box, folder
// and file fields a button that opens the selection. The result is already placed in `linha` when
// there is one, so the caller must not add it again.
QWidget *TFormConf::criarControle(const TCampoConf &c, QWidget *pai, QHBoxLayout *linha)
{
    QWidget *w = nullptr;
    switch (c.tipo) {
    case TipoCampoConf::Marcacao: w = new QCheckBox(c.rotulo, pai); break;
    case TipoCampoConf::Opcoes:
    case TipoCampoConf::Lista: {
        auto *cb = new QComboBox(pai);
        for (const TOpcaoConf &o : c.opcoes) cb->addItem(o.texto, o.valor);
        w = cb;
        break;
    }
    case TipoCampoConf::Data: {
        auto *d = new QDateEdit(pai);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumDate(QDate(1900, 1, 1));
        // A QDateEdit cannot be empty, but Qt shows this text in place of the minimum date, so
        // 01/01/1900 appears as a blank.
        d->setSpecialValueText(QStringLiteral(" "));
        TabSaiDaDataEmBranco(d);
        w = d;
        break;
    }
    case TipoCampoConf::Memo: {
        auto *m = new QPlainTextEdit(pai);
        m->setMaximumHeight(80);
        w = m;
        break;
    }
    default: {
        auto *e = new QLineEdit(pai);
        if (c.tipo == TipoCampoConf::Senha) e->setEchoMode(QLineEdit::Password);
        if (c.tipo == TipoCampoConf::Hora) e->setMaxLength(8);
        if (c.tipo == TipoCampoConf::Numero) TCompCtrl::Create(e)->SomenteNumeros();
        if (c.tipo == TipoCampoConf::Valor) TCompCtrl::Create(e)->SomenteValorDecimal();
        w = e;
        break;
    }
    }
    // a column shown twice gets a second name
    QString nome = c.coluna;
    // The first control keeps the plain column name and the second gets "_2", so a search by
    // column finds the first. Both are bound to the same column.
    if (m_controles.contains(nome)) nome += QStringLiteral("_2");
    w->setObjectName(nome);
    m_controles.insert(nome, w);
    VincularCampo(w, fonteDe(c.fonte), c.coluna);
    if (linha) linha->addWidget(w, 1);

    auto *e = qobject_cast<QLineEdit *>(w);
    if (c.tipo == TipoCampoConf::Codigo && e) {
        e->setMaximumWidth(90);
        QToolButton *bt = CriarBotaoLista(pai, c.coluna + QStringLiteral("_bt"));
        QLineEdit *des = CriarEditDescricao(pai, c.coluna + QStringLiteral("_des"));
        linha->addWidget(bt);
        linha->addWidget(des, 2);
        m_controles.insert(bt->objectName(), bt);
        m_controles.insert(des->objectName(), des);
        // The button has no field binding that could follow the edit state, so it is listed for
        // ajustarEdicao to switch on and off.
        m_habilitaveis << bt;
        // A code column without an entry in LookupConfiguracao keeps its button and description
        // box but gets no lookup; Atualizar skips such a column by the same test.
        if (const TLookupConf *l = LookupConfiguracao(c.coluna))
            TCriadorLookup::CreateComDataSet(e, {des}, bt, fonteDe(c.fonte)->dataSet(), provedor(*l));
    } else if ((c.tipo == TipoCampoConf::Pasta || c.tipo == TipoCampoConf::Arquivo) && e) {
        QToolButton *bt = CriarBotaoLista(pai, c.coluna + QStringLiteral("_bt"));
        linha->addWidget(bt);
        m_controles.insert(bt->objectName(), bt);
        m_habilitaveis << bt;
        if (c.tipo == TipoCampoConf::Pasta) {
            connect(bt, &QToolButton::clicked, this, [e] { SelecionarDiretorioEdit(e); });
        } else {
            connect(bt, &QToolButton::clicked, this, [e] {
                SelecionarArquivoEdit(e, QStringLiteral("Arquivos JPG (*.jpg)|*.jpg|Todos os Arquivos (*.*)|*.*"),
                                      QStringLiteral("Selecione o Logo"));
            });
        }
    }
    return w;
}

void TFormConf::criarExtras()
{
    // the order of the separation map, kept as its position in the list
    ComboOrdemMapa = new QComboBox(this);
    ComboOrdemMapa->setObjectName(QStringLiteral("ComboOrdemMapa"));
    ComboOrdemMapa->addItems({QStringLiteral("Endereço - Descrição"), QStringLiteral("Endereço - Referência - Descrição")});
    // Adding the row moves the combo from the window to the form's box, inside PageControl1. The
    // destructor counts on this when it deletes the tabs with everything in them.
    formulario(QStringLiteral("Configurações 2"), QStringLiteral("Mapa de Separação"))->addRow(QStringLiteral("Ordem do Mapa"), ComboOrdemMapa);
    m_habilitaveis << ComboOrdemMapa;

    // the interval in which sales-force orders are received
    QFormLayout *intervalo = formulario(QStringLiteral("Força de Vendas"), QStringLiteral("Intervalo de Recepção de Pedidos"));
    ComboHoraIni = comboNumeros(this, "ComboHoraIni", 23);
    ComboMinutoIni = comboNumeros(this, "ComboMinutoIni", 59);
    ComboSegundoIni = comboNumeros(this, "ComboSegundoIni", 59);
    ComboHoraFim = comboNumeros(this, "ComboHoraFim", 23);
    ComboMinutoFim = comboNumeros(this, "ComboMinutoFim", 59);
    ComboSegundoFim = comboNumeros(this, "ComboSegundoFim", 59);
    // One pass per end of the interval, each with its caption and its hour, minute and second
    // combos. The structured binding hands the three combos to the inner loop, which lays them out
    // and lists them for ajustarEdicao.
    for (auto [rotulo, h, m, s] : {std::tuple{"Início", ComboHoraIni, ComboMinutoIni, ComboSegundoIni},
                                   std::tuple{"Fim", ComboHoraFim, ComboMinutoFim, ComboSegundoFim}}) {
        auto *linha = new QHBoxLayout;
        for (QComboBox *c : {h, m, s}) {
            linha->addWidget(c);
            m_habilitaveis << c;
        }
        linha->addStretch(1);
        // The caption is a narrow literal and "Início" has a letter outside ASCII, so it has to be
        // read as UTF-8; fromLatin1, used for the control names, would garble it.
        intervalo->addRow(QString::fromUtf8(rotulo), linha);
    }

    // the two observations kept outside the row
    MemoObsNF = new QPlainTextEdit(this);
    MemoObsNF->setObjectName(QStringLiteral("MemoObsNF"));
    formulario(QStringLiteral("Notas Fiscais - Saída"), QString())->addRow(QStringLiteral("Obs. da Nota Fiscal"), MemoObsNF);
    MemoObsRomaneio = new QPlainTextEdit(this);
    MemoObsRomaneio->setObjectName(QStringLiteral("MemoObsRomaneio"));
    formulario(QStringLiteral("Carregamento"), QString())->addRow(QStringLiteral("Obs. do Romaneio"), MemoObsRomaneio);
    // Each of these memos brings its own select and update. In the select, :0 is the company; in
    // the update, :0 is the text and :1 the company. Atualizar loads them and Gravar writes them.
    m_obsNF = std::make_unique<TMemoCRUD>(MemoObsNF, nullptr, QStringLiteral("select confmensnf from conf where confempparcod = :0"),
                                           QStringLiteral("update conf set confmensnf = :0 where confempparcod = :1"));
    m_obsRomaneio = std::make_unique<TMemoCRUD>(MemoObsRomaneio, nullptr, QStringLiteral("select conf_obs_romaneio from conf where confempparcod = :0"),
                                                 QStringLiteral("update conf set conf_obs_romaneio = :0 where confempparcod = :1"));

    // These names must match the entries of AbasConfiguracao letter for letter: an unknown name
    // gives a null page, and the methods use the page without a check.
    criarImpressoras(m_paginas.value(QStringLiteral("Impressoras")));
    criarClientePadrao(m_paginas.value(QStringLiteral("Cliente Padrão")));
    criarRegua(m_paginas.value(QStringLiteral("Regua de cobrança")));
    criarPDV(m_paginas.value(QStringLiteral("PDV")));

    // Enter does not move on from these boxes
    for (const char *c : {"conf_jasper_caminho", "conf_jasper_banco"}) ManterEnter(Controle(QString::fromLatin1(c)));
}

void TFormConf::criarImpressoras(QWidget *aba)
{
    auto *l = static_cast<QVBoxLayout *>(aba->layout());
    GridImpressora = grade(aba, "GridImpressora");
    VincularGrade(GridImpressora, &DM->DSImpressora,
                  {{QStringLiteral("impr_nome"), QStringLiteral("Nome"), 250}, {QStringLiteral("impr_porta"), QStringLiteral("Porta"), 250}});
    GridEsi = grade(aba, "GridEsi");
    VincularGrade(GridEsi, &DM->DSEsi,
                  {{QStringLiteral("esiempparcod"), QStringLiteral("Empresa"), 70},
                   {QStringLiteral("esiserv"), QStringLiteral("Serviço"), 70},
                   {QStringLiteral("esilay"), QStringLiteral("Layout"), 70},
                   {QStringLiteral("esiimp"), QStringLiteral("Impressora"), 250}});
    // The fixed positions 0 to 3 put captions and grids at the top of the page, above any box made
    // from the field table.
    l->insertWidget(0, new QLabel(QStringLiteral("Impressoras"), aba));
    l->insertWidget(1, GridImpressora, 1);
    l->insertWidget(2, new QLabel(QStringLiteral("Impressora por Serviço"), aba));
    l->insertWidget(3, GridEsi, 1);
    m_autoImpressora = std::make_unique<TDBGridAutoEdit>(GridImpressora);
    m_autoEsi = std::make_unique<TDBGridAutoEdit>(GridEsi);
    // The filter brings the key presses of both grids to this window's eventFilter, which handles
    // Enter, Insert and Ctrl+Delete while editing.
    for (QTableView *g : {GridImpressora, GridEsi}) g->installEventFilter(this);
}

void TFormConf::criarClientePadrao(QWidget *aba)
{
    MemoBloqObs = new QPlainTextEdit(aba);
    MemoBloqObs->setObjectName(QStringLiteral("MemoBloqObs"));
    MemoBloqObs->setMaximumHeight(80);
    TCompCtrl::Create(MemoBloqObs);
    formulario(QStringLiteral("Cliente Padrão"), QString())->addRow(QStringLiteral("Obs. do Bloqueio"), MemoBloqObs);
    // This text is keyed by the default customer's ccpcod, not by the company, so Gravar writes it
    // in a callback separate from the two company observations.
    m_bloqObs = std::make_unique<TMemoCRUD>(MemoBloqObs, nullptr, QStringLiteral("select ccpbloqobs from confclipadrao where ccpcod = :0"),
                                             QStringLiteral("update confclipadrao set ccpbloqobs = :0 where ccpcod = :1"));

    // the charge types given to new customers, in order
    auto *caixa = new QGroupBox(QStringLiteral("Tipos de Cobrança do Cliente Padrão"), aba);
    caixa->setObjectName(QStringLiteral("GroupTC"));
    auto *v = new QVBoxLayout(caixa);
    auto *linha = new QHBoxLayout;
    EditTC = edit(caixa, "EditTC", 9);
    bbTC = CriarBotaoLista(caixa, QStringLiteral("bbTC"));
    EditTCDes = CriarEditDescricao(caixa, QStringLiteral("EditTCDes"));
    EditTCSeq = edit(caixa, "EditTCSeq", 4);
    TCompCtrl::Create(EditTCSeq);
    linha->addWidget(new QLabel(QStringLiteral("Cobrança"), caixa));
    linha->addWidget(EditTC);
    linha->addWidget(bbTC);
    linha->addWidget(EditTCDes, 2);
    linha->addWidget(new QLabel(QStringLiteral("Sequência"), caixa));
    linha->addWidget(EditTCSeq);
    v->addLayout(linha);
    GridTC = grade(caixa, "GridTC");
    VincularGrade(GridTC, &DM->DsConfCliPadraoTC,
                  {{QStringLiteral("ccptctccod"), QStringLiteral("Código"), 70},
                   {QStringLiteral("tcdes"), QStringLiteral("Descrição"), 250},
                   {QStringLiteral("ccptcseq"), QStringLiteral("Sequência"), 80}});
    // With editing in the grid turned off, the user changes rows through the boxes that m_painelTC
    // ties to the fields.
    GridTC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(GridTC);
    auto *l = static_cast<QVBoxLayout *>(aba->layout());
    l->insertWidget(l->count() - 1, caixa, 1);

    TCriadorLookup *lookup = TCriadorLookup::Create(EditTC, {EditTCDes}, bbTC, provedor(LookupTipoCobranca()));
    // The panel links the boxes to the grid's fields, the code as pcChave and the sequence as
    // pcUltimo. It receives the lookup too, so code, button and description work as one entry.
    // ajustarEdicao empties it when editing ends.
    m_painelTC = new TPainelGRID(GridTC);
    m_painelTC->DefinirLookup(lookup);
    m_painelTC->AdicionarCampo(&DM->QConfCliPadraoTC.definirCampo(QStringLiteral("ccptctccod")), EditTC, pcChave);
    m_painelTC->AdicionarCampo(&DM->QConfCliPadraoTC.definirCampo(QStringLiteral("ccptcseq")), EditTCSeq, pcUltimo);
    m_habilitaveis << EditTC << bbTC << EditTCSeq;
}

void TFormConf::criarRegua(QWidget *aba)
{
    bbTestar = new QPushButton(QStringLiteral("Testar"), aba);
    bbTestar->setObjectName(QStringLiteral("bbTestar"));
    bbTestar->setAutoDefault(false);
    formulario(QStringLiteral("Regua de cobrança"), QStringLiteral("E-mail"))->addRow(QString(), bbTestar);
    connect(bbTestar, &QPushButton::clicked, this, [this] { bbTestarClick(); });

    GroupPasso = new QGroupBox(QStringLiteral("Passo da Régua"), aba);
    GroupPasso->setObjectName(QStringLiteral("GroupPasso"));
    auto *f = new QFormLayout(GroupPasso);
    EditDias = edit(GroupPasso, "EditDias", 4);
    TCompCtrl::Create(EditDias)->SomenteNumeros();
    MemoMensagemRegua = new QPlainTextEdit(GroupPasso);
    MemoMensagemRegua->setObjectName(QStringLiteral("MemoMensagemRegua"));
    MemoMensagemRegua->setMaximumHeight(100);
    EditSMS = edit(GroupPasso, "EditSMS", 140);
    f->addRow(QStringLiteral("Dias"), EditDias);
    f->addRow(QStringLiteral("E-mail"), MemoMensagemRegua);
    f->addRow(QStringLiteral("SMS"), EditSMS);
    GridRegua = grade(aba, "GridRegua");
    VincularGrade(GridRegua, &DM->DsConfReguaCob,
                  {{QStringLiteral("confreguacob_dias"), QStringLiteral("Dias"), 60},
                   {QStringLiteral("confreguacob_resumo"), QStringLiteral("Mensagem"), 350},
                   {QStringLiteral("confreguacob_sms"), QStringLiteral("SMS"), 250}});
    GridRegua->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *l = static_cast<QVBoxLayout *>(aba->layout());
    // count() is read again for the second insert, so the step's boxes come first and the grid
    // below them, both ahead of the closing stretch.
    l->insertWidget(l->count() - 1, GroupPasso);
    l->insertWidget(l->count() - 1, GridRegua, 1);
    m_habilitaveis << EditDias << MemoMensagemRegua << EditSMS;

    // Qt fires editingFinished on Enter and on loss of focus, so a number that already has a step
    // is noticed either way.
    connect(EditDias, &QLineEdit::editingFinished, this, [this] { EditDiasExit(); });
    DeclararEnterProprio(EditSMS);
    // Enter in this last box saves the step. The character is emptied before GravarPasso runs,
    // while other keys pass through unchanged.
    InstalarRotinaTecla(EditSMS, [this](QChar &t) {
        if (t != QChar(Tecla::Enter)) return;
        t = QChar();
        GravarPasso();
    });
    connect(GridRegua, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        // ajustarEdicao disables EditDias outside editing, so its state serves here as the test
        // for edit mode: a double click while consulting does nothing.
        if (!EditDias->isEnabled()) return;
        RetornarPesquisaAvancando(LinhaModelo(GridRegua->model(), i.row()), {EditDias}, true, {QStringLiteral("confreguacob_dias")});
    });
}

void TFormConf::criarPDV(QWidget *aba)
{
    auto *caixa = new QGroupBox(QStringLiteral("PDVs"), aba);
    caixa->setObjectName(QStringLiteral("GroupPDV"));
    auto *v = new QVBoxLayout(caixa);
    auto *f = new QFormLayout;
    EditPDVDes = edit(caixa, "EditPDVDes", 60);
    EditPDVNum = edit(caixa, "EditPDVNum", 4);
    EditPDVCx = edit(caixa, "EditPDVCx", 9);
    EditPDVCli = edit(caixa, "EditPDVCli", 9);
    EditPDVIp = edit(caixa, "EditPDVIp", 60);
    EditPDVDb = edit(caixa, "EditPDVDb", 60);
    EditPDVPorta = edit(caixa, "EditPDVPorta", 8);
    EditPDVUsu = edit(caixa, "EditPDVUsu", 60);
    EditPDVSenha = edit(caixa, "EditPDVSenha", 60);
    EditPDVSenha->setEchoMode(QLineEdit::Password);
    TCompCtrl::Create(EditPDVCx)->SomenteNumeros();
    TCompCtrl::Create(EditPDVCli)->SomenteNumeros();
    for (auto [rotulo, e] : {std::pair{"Descrição", EditPDVDes}, {"Número", EditPDVNum}, {"Caixa", EditPDVCx}, {"Cliente Padrão", EditPDVCli},
                             {"Endereço", EditPDVIp}, {"Banco de Dados", EditPDVDb}, {"Porta", EditPDVPorta}, {"Usuário", EditPDVUsu},
                             {"Senha", EditPDVSenha}}) {
        f->addRow(QString::fromUtf8(rotulo), e);
        m_habilitaveis << e;
    }
    v->addLayout(f);
    GridPDV = grade(caixa, "GridPDV");
    // the point of sale's database password is never shown in the grid
    VincularGrade(GridPDV, &DM->DsPDVi,
                  {{QStringLiteral("pdvdes"), QStringLiteral("Descrição"), 160},
                   {QStringLiteral("pdvnum"), QStringLiteral("Número"), 60},
                   {QStringLiteral("pdvcxcod"), QStringLiteral("Caixa"), 60},
                   {QStringLiteral("pdvclipadrao"), QStringLiteral("Cliente Padrão"), 90},
                   {QStringLiteral("pdvip"), QStringLiteral("Endereço"), 120},
                   {QStringLiteral("pdvdb"), QStringLiteral("Banco de Dados"), 100},
                   {QStringLiteral("pdvporta"), QStringLiteral("Porta"), 60},
                   {QStringLiteral("pdvusu"), QStringLiteral("Usuário"), 90}});
    GridPDV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(GridPDV);
    auto *l = static_cast<QVBoxLayout *>(aba->layout());
    l->insertWidget(l->count() - 1, caixa, 1);

    TDataSet &ds = DM->QueryPDVi;
    m_painelPDV = new TPainelGRID(GridPDV);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvdes")), EditPDVDes, pcComum);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvnum")), EditPDVNum, pcChave);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvcxcod")), EditPDVCx, pcComum);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvclipadrao")), EditPDVCli, pcComum);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvip")), EditPDVIp, pcComum);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvdb")), EditPDVDb, pcComum);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvporta")), EditPDVPorta, pcComum);
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvusu")), EditPDVUsu, pcComum);
    // The password is saved through its masked box like the other fields, although the grid has no
    // column for it.
    m_painelPDV->AdicionarCampo(&ds.definirCampo(QStringLiteral("pdvpass")), EditPDVSenha, pcUltimo);
    // an empty cash desk or default customer is none (0)
    m_painelPDV->AntesGravar = [this] {
        for (QLineEdit *e : {EditPDVCx, EditPDVCli})
            if (e->text().trimmed().isEmpty()) e->setText(QStringLiteral("0"));
    };
}

void TFormConf::FormCreate(QObject *sender)
{
    TFormCRUDDataSet::FormCreate(sender);
    // the settings row is the company's: never inserted nor deleted here
    AplicarRestricao(QStringLiteral("ie"), PodeIncluir, PodeAlterar, PodeExcluir);
    // Refreshes the buttons, so that they follow the rights as just restricted.
    AtualizarBotoes(estadoAtual);
}

void TFormConf::FormShow(QObject *sender)
{
    TFormCRUDDataSet::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
    PageControl1->setCurrentIndex(0);
    AtualizarBotoes(estadoAtual);
}

// This handler and the one for delete stop at the check of the right and ignore its answer. Even a
// user who holds the right inserts nothing here, in line with the empty Incluir of TControleConf.
void TFormConf::tbNovoClick() { exigirDireito(TDireito::Incluir); }

void TFormConf::tbExcluirClick() { exigirDireito(TDireito::Excluir); }

void TFormConf::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    ExecutarGravacao([this] {
        // Without an open query that holds a row there is nothing to alter, and the click has no
        // effect.
        if (DM->QueryConf.ativo() && !DM->QueryConf.vazio()) controle()->Alterar();
    });
}

void TFormConf::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    ExecutarGravacao([this] { controle()->Gravar(); });
}

// Moves the unbound controls into the row and lets DM save it together with the memos. The order
// is check, fields, save: a refusal must come before the row is touched, and the fields must be
// set before DM writes them.
void TFormConf::Gravar()
{
    TDataSet &ds = DM->QueryConf;
    if (!ds.editando()) return;
    // A text of 254 characters passes and one of 255 is refused. The exception names the memo as
    // the control at fault.
    if (MemoObsRomaneio->toPlainText().size() > 254)
        throw TExcecaoEdit(QStringLiteral("A Obs. do Romaneio aceita no máximo 254 caracteres."), MemoObsRomaneio);
    // The column counts from 1 and the combo from 0: the first order is stored as 1, and Atualizar
    // subtracts 1 again. No choice is index -1, stored as 0 and read back as -1. An absent value
    // also reads as 0 and so shows no choice.
    ds.campo(QStringLiteral("conf_ordem_map")).definirValor(ComboOrdemMapa->currentIndex() + 1);
    ds.campo(QStringLiteral("confhorarioinireceberfv"))
        .definirValor(TextoHorarioLista({ComboHoraIni->currentIndex(), ComboMinutoIni->currentIndex(), ComboSegundoIni->currentIndex()}));
    ds.campo(QStringLiteral("confhorariofimreceberfv"))
        .definirValor(TextoHorarioLista({ComboHoraFim->currentIndex(), ComboMinutoFim->currentIndex(), ComboSegundoFim->currentIndex()}));
    // Read before the save starts, so the observations are written under the company the row had
    // at this point.
    const QVariant empresa = ds.campo(QStringLiteral("confempparcod")).valor();
    // The memos are written in callbacks, which leaves their moment to DM's own save. They capture
    // locals by reference, `empresa` among them, so DM->Gravar must run them before it returns and
    // must not keep them.
    DM->Gravar(
        this,
        [&] {
            m_obsNF->Gravar(empresa);
            m_obsRomaneio->Gravar(empresa);
        },
        [&] { m_bloqObs->Gravar(DM->QConfCliPadrao.campo(QStringLiteral("ccpcod")).valor()); });
    // Runs the after-scroll handler, when one is set, as if the row had just been reached, so what
    // depends on it is refreshed after the save.
    if (ds.aposRolar) ds.aposRolar(ds);
}

void TFormConf::Atualizar()
{
    TDataSet &conf = DM->QueryConf;
    const QVariant empresa = valorCampo(conf, QStringLiteral("confempparcod"));
    m_obsNF->Carregar(empresa);
    m_obsRomaneio->Carregar(empresa);
    m_bloqObs->Carregar(valorCampo(DM->QConfCliPadrao, QStringLiteral("ccpcod")));
    ComboOrdemMapa->setCurrentIndex(valorCampo(conf, QStringLiteral("conf_ordem_map")).toInt() - 1);
    for (const TCampoConf &c : CamposConfiguracao()) {
        const TLookupConf *l = c.tipo == TipoCampoConf::Codigo ? LookupConfiguracao(c.coluna) : nullptr;
        if (!l) continue;
        // The description boxes have no field behind them, so their text is looked up from the
        // code. The code comes from the field's own source, since it may belong to the default
        // customer or the PDV row instead of the main one.
        CarregarDescricoes(l->sqlDescricao, valorCampo(*fonteDe(c.fonte)->dataSet(), c.coluna), {Controle(c.coluna + QStringLiteral("_des"))});
    }
    const THorarioLista inicio = LerHorarioLista(valorCampo(conf, QStringLiteral("confhorarioinireceberfv")).toString());
    const THorarioLista fim = LerHorarioLista(valorCampo(conf, QStringLiteral("confhorariofimreceberfv")).toString());
    ComboHoraIni->setCurrentIndex(inicio.hora);
    ComboMinutoIni->setCurrentIndex(inicio.minuto);
    ComboSegundoIni->setCurrentIndex(inicio.segundo);
    ComboHoraFim->setCurrentIndex(fim.hora);
    ComboMinutoFim->setCurrentIndex(fim.minuto);
    ComboSegundoFim->setCurrentIndex(fim.segundo);
    // Sets the visibility for the row just loaded; the aoMudar handler installed in the
    // constructor covers later changes of confmappv.
    mostrarLayoutMapaPedido();
}

void TFormConf::mostrarLayoutMapaPedido()
{
    // Anything but exactly "S" hides the layout field and its label, including a null value or a
    // missing row.
    const bool mapear = valorCampo(DM->QueryConf, QStringLiteral("confmappv")).toString() == QLatin1String("S");
    for (const char *nome : {"confmappvlay", "confmappvlay_lb"})
        if (QWidget *w = Controle(QString::fromLatin1(nome))) w->setVisible(mapear);
}

void TFormConf::ajustarEdicao(bool editando)
{
    // as_const keeps the loop from detaching the shared Qt list, which could copy it.
    for (QWidget *w : std::as_const(m_habilitaveis)) w->setEnabled(editando);
    // These memos become read-only instead of disabled, so a long text can still be scrolled and
    // copied while consulting.
    for (QPlainTextEdit *m : {MemoObsNF, MemoObsRomaneio, MemoBloqObs}) m->setReadOnly(!editando);
    m_autoImpressora->DefinirEditavel(editando);
    m_autoEsi->DefinirEditavel(editando);
    // Leaving edit mode empties the entry boxes, so a half-typed step, charge type or PDV does not
    // turn up in the next editing.
    if (!editando) {
        limparPasso();
        m_painelTC->Limpar();
        m_painelPDV->Limpar();
    }
}

void TFormConf::limparPasso()
{
    // clear() does not fire editingFinished, so emptying the days does not set off the question of
    // EditDiasExit.
    EditDias->clear();
    MemoMensagemRegua->clear();
    EditSMS->clear();
}

void TFormConf::EditDiasExit()
{
    if (!EditDias->isEnabled()) return;
    TDataSet &passos = DM->QueryConfReguaCob;
    // A number of days without a step ends here, and the user goes on to fill in a new one. When
    // the step exists, the search leaves the query on its row, and the reads and the delete below
    // act on that row.
    if (!LocalizarPassoRegua(passos, DiasPassoRegua(EditDias->text()))) return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        MemoMensagemRegua->appendPlainText(passos.campo(QStringLiteral("confreguacob_mensagem")).texto());
        EditSMS->setText(passos.campo(QStringLiteral("confreguacob_sms")).texto());
    } else if (resposta == QLatin1String("mrExcluir")) {
        // The boxes are cleared after the delete because they still hold the days of the step that
        // was chosen for removal. An answer other than these two leaves query and boxes as they
        // are.
        ExecutarGravacao([&] { passos.excluir(); });
        limparPasso();
    }
}

void TFormConf::GravarPasso()
{
    if (!EditSMS->isEnabled()) return;
    const bool gravou = ExecutarGravacao(
        [this] { GravarPassoRegua(DM->QueryConfReguaCob, EditDias->text(), MemoMensagemRegua->toPlainText(), EditSMS->text()); });
    // After a failed save the boxes keep their text, so the user can correct it and press Enter
    // again. After a good one they are emptied and focus returns to the days for the next step.
    if (!gravou) return;
    limparPasso();
    EditDias->setFocus(Qt::OtherFocusReason);
}

void TFormConf::bbTestarClick()
{
    try {
        // Uses the row held by this window's DM, not the session-wide DMConf. The status text
        // below is reached only when the call returns normally; an exception skips it and is shown
        // instead.
        TestarEmailReguaCobranca(DM->QueryConf, DM->empresa());
        DefinirTextoPainel(this, 0, QStringLiteral("E-mail de teste enviado."));
    } catch (const std::exception &e) {
        MostrarExcecao(this, e);
    }
}

bool TFormConf::eventFilter(QObject *objeto, QEvent *evento)
{
    // the printer grids while editing: Enter moves to the next column, Insert adds a row and
    // Ctrl+Delete deletes one (after the question)
    auto *g = qobject_cast<QTableView *>(objeto);
    // qobject_cast gives null for a watched object that is not a table view, and such events go to
    // the base class. So do the keys of both grids while the window is in tetConsulta, which keeps
    // rows from being added or deleted outside editing.
    if (evento->type() == QEvent::KeyPress && g && (g == GridImpressora || g == GridEsi) && estadoAtual != tetConsulta) {
        auto *k = static_cast<QKeyEvent *>(evento);
        TDataSet *ds = g == GridImpressora ? &DM->QImpressora : &DM->QEsi;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QChar t(Tecla::Enter);
            AvancarColunaGrade(g, t);
            // AvancarColunaGrade empties `t` when it has used the key. Returning true then stops
            // the event; an unused Enter goes on to the grid.
            return t.isNull();
        }
        if (k->key() == Qt::Key_Insert) {
            ExecutarGravacao([ds] { ds->acrescentar(); });
            return true;
        }
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            ExecutarGravacao([ds] {
                if (ds->ativo() && !ds->vazio()) ds->excluir();
            });
            // The key counts as handled even when there was no row to delete, so the grid does not
            // act on it as well.
            return true;
        }
    }
    return TFormCRUDDataSet::eventFilter(objeto, evento);
}
