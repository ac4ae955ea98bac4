/*
 * Runs a chain in which each step feeds the next: the filter widgets become a TFiltroProspect,
 * that becomes the SQL of QueryCli, the current row of QueryCli sets the parameter of QVisitas,
 * and the current visit becomes the text of MemoVisitas. The last two steps are driven by data set
 * events wired in the constructor. The flag m_percorrendo switches those events off while the
 * whole list is being marked or the checked prospects are being removed. Removal takes its input
 * from the check column and ends by closing both data sets, so a new selection is needed
 * afterwards.
 */
#include "commercial/portfolio/FormAdmProspect.h"

#include "commercial/portfolio/PeriodoCarteira.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/CriadorLookup.h"
#include "registers/parties/representatives/ControlesRCA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds one filter row and stores the two boxes it creates in the caller's pointers, which is why
// they are passed by reference. In both queries :0 is the parameter: descricao looks up one
// description by code, lista searches by description. The first call, for example, fills
// EditLocCod and EditLocCodDes.
void linhaProspect(QFormLayout *f, QWidget *p, const char *rotulo, const char *nome, const char *descricao, const char *lista, QLineEdit *&codigo,
                   QLineEdit *&des)
{
    const TCodigoLookupRCA c =
        LinhaCodigoAdm(f, p, QString::fromUtf8(rotulo), QString::fromLatin1(nome), QString::fromUtf8(descricao), QString::fromUtf8(lista));
    codigo = c.codigo;
    des = c.descricao;
}

// The text goes through fromUtf8 because the arrows are outside Latin-1. The button belongs to p
// and does nothing until the caller connects it.
QToolButton *botaoNavegadorProspect(QWidget *p, const char *nome, const char *texto, const char *dica)
{
    auto *b = new QToolButton(p);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(dica));
    return b;
}

} // namespace

// Both sources take the address of their data set, which is declared earlier in the class and so
// already exists. The event handlers wired below write to MemoVisitas, which montarLista creates
// near the end, so neither data set may be opened before that.
TFormAdmProspect::TFormAdmProspect(QWidget *pai) : TFormAdmLista(pai), DSCli(&QueryCli), DSVisitas(&QVisitas)
{
    QueryCli.nome = QStringLiteral("QueryCli");
    QVisitas.nome = QStringLiteral("QVisitas");
    DSCli.definirAutoEdicao(false);
    DSVisitas.definirAutoEdicao(false);
    QueryCli.definirCampo(QStringLiteral("cliparcod")).definirRotulo(QStringLiteral("Cliente"));
    QueryCli.definirCampo(QStringLiteral("cli_av_codigo")).definirRotulo(QStringLiteral("Área de Venda"));
    QueryCli.aposRolar = [this](TDataSet &) { QueryCliAfterScroll(); };
    // The visits SQL is set once; later reloads change the parameter and reopen.
    QVisitas.definirSQL(SQLVisitasProspect());
    QVisitas.aposRolar = [this](TDataSet &) { QVisitasAfterScroll(); };
    // Opening and scrolling lead to the same handler, so the memo is filled for the first visit as
    // well as after each move.
    QVisitas.aposAbrir = [this](TDataSet &) { QVisitasAfterScroll(); };

    montarJanela(QStringLiteral("FormAdmProspect"), QStringLiteral("Administração de Prospects"),
                 {{"tbSelecionar", "Selecionar", "Seleciona os prospects do filtro"},
                  {"ToolButton1", "Excluir", "Exclui os prospects marcados"},
                  SeparadorBarra,
                  BotaoAjuda,
                  SeparadorBarra,
                  BotaoSair},
                 QStringLiteral("ADMINISTRAÇÃO DE PROSPECTS"), &DSCli, &QueryCli);
    // The name must match the one given in the toolbar list above, and LigarBotoesBarra below uses
    // it once more; rename all three together.
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    // removes the checked prospects
    protegerAcao(ToolButton1, TDireito::Excluir);
    LigarBotoesBarra<TFormAdmProspect>(this, {{"tbSelecionar", &TFormAdmProspect::tbSelecionarClick},
                                              {"ToolButton1", &TFormAdmProspect::ToolButton1Click}});
    TabFiltro = novaAba(QStringLiteral("Filtro"));
    TabClientes = novaAba(QStringLiteral("Clientes"));
    montarFiltro(TabFiltro);
    montarLista(TabClientes);
    CriarBarraStatus(this);
}

// The data sets and sources are members, so they go in reverse order of declaration, sources
// first, and before the base class.
TFormAdmProspect::~TFormAdmProspect() = default;

// Creates the widgets that Filtro() reads, so it has to run before any selection. Several combo
// boxes are read by position, which makes the order of their items part of the contract.
void TFormAdmProspect::montarFiltro(QWidget *p)
{
    auto *f = new QFormLayout(p);
    linhaProspect(f, p, "Localidade", "EditLocCod", "select locdes from loc where loccod =:0",
                  "select loccod,locdes from loc where locdes like :0 order by locdes", EditLocCod, EditLocCodDes);
    // Both seller rows share these two queries. They carry the same join and the same parsit
    // condition, so a typed code is resolved under the same restriction as one picked from the
    // list.
    const char *rcaDes = "select pardes from rca join par on rcaparcod=parcod and parsit='A' where parcod=:0";
    const char *rcaLista = "select parcod,pardes from rca join par on rcaparcod=parcod and parsit='A' where pardes like :0 order by pardes";
    linhaProspect(f, p, "Vendedor", "EditRCACod", rcaDes, rcaLista, EditRCACod, EditRCACodDes);
    linhaProspect(f, p, "Vendedor (Alternativo)", "EditRCAExtCod", rcaDes, rcaLista, EditRCAExtCod, EditRCAExtCodDes);

    // Created ahead of the city lookup because CriarMunicipioUFAdm takes this box as an argument.
    EditFUF = CriarEditRCA(p, QStringLiteral("EditFUF"), 2, 40);
    TCompCtrl::Create(EditFUF)->SomenteLetras();
    const TCodigoLookupRCA mun = CriarMunicipioUFAdm(p, QStringLiteral("EditMunCod"), QStringLiteral("bbMunCod"), EditFUF,
                                                     QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0"));
    EditMunCod = mun.codigo;
    EditMunCodDes = mun.descricao;
    RadioEndCadastro = new QRadioButton(QStringLiteral("Endereço de Cadastro"), p);
    RadioEndCadastro->setObjectName(QStringLiteral("RadioEndCadastro"));
    // Filtro() looks at RadioEndEntrega alone, so the registration address applies whenever that
    // button is off.
    RadioEndCadastro->setChecked(true);
    RadioEndEntrega = new QRadioButton(QStringLiteral("Endereço de Entrega"), p);
    RadioEndEntrega->setObjectName(QStringLiteral("RadioEndEntrega"));
    auto *linhaMun = LinhaControlesRCA({EditMunCod, mun.botao, EditMunCodDes, new QLabel(QStringLiteral("UF"), p), EditFUF});
    f->addRow(QStringLiteral("Município"), linhaMun);
    auto *enderecos = new QHBoxLayout;
    enderecos->addWidget(RadioEndCadastro);
    enderecos->addWidget(RadioEndEntrega);
    enderecos->addStretch(1);
    f->addRow(QString(), enderecos);

    linhaProspect(f, p, "Ramo de Atividade", "EditRACod", "select rades from ra where racod=:0",
                  "select racod,rades from ra where rades like :0 order by rades", EditRACod, EditRACodDes);
    linhaProspect(f, p, "Grupo", "EditCGCod", "select cg_descricao from cliente_grupo where cg_codigo=:0",
                  "select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao", EditCGCod, EditCGCodDes);
    linhaProspect(f, p, "Cliente", "EditCliCod", "select pardes from cli join par on cliparcod=parcod and parsit='A' where parcod=:0",
                  "select parcod,pardes from cli join par on cliparcod=parcod and parsit='A' where pardes like :0 order by pardes", EditCliCod,
                  EditCliCodDes);

    const TPeriodoCarteira periodo = CriarPeriodoCarteira(p, f, QStringLiteral("Data de Cadastro"), QStringLiteral("GroupDataCadastro"));
    Dti = periodo.inicio;
    Dtf = periodo.fim;
    CheckQualquerData = periodo.qualquerData;

    // Filtro() casts the index to TFaixaAnimaisProspect, so the items must follow the order of
    // that enum. Choosing "Entre :" gives index 2, which has to equal TFaixaAnimaisProspect::Entre
    // for the second box to appear.
    ComboFlagQtde = CriarComboAdm(p, QStringLiteral("ComboFlagQtde"),
                                  {QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    EditQtdeAnimais = CriarEditRCA(p, QStringLiteral("EditQtdeAnimais"), 9, 80);
    EditQtdeAnimais2 = CriarEditRCA(p, QStringLiteral("EditQtdeAnimais2"), 9, 80);
    TCompCtrl::Create(EditQtdeAnimais)->SomenteNumeros();
    TCompCtrl::Create(EditQtdeAnimais2)->SomenteNumeros();
    LabelE = new QLabel(QStringLiteral("e"), p);
    LabelE->setObjectName(QStringLiteral("LabelE"));
    f->addRow(QStringLiteral("Qtde de Animais"), LinhaControlesRCA({ComboFlagQtde, EditQtdeAnimais, LabelE, EditQtdeAnimais2}));
    connect(ComboFlagQtde, &QComboBox::currentIndexChanged, this, [this] { ComboFlagQtdeChange(); });
    // Connecting does not fire the signal for the item already selected, so the first call is made
    // by hand. It needs LabelE and EditQtdeAnimais2 to exist.
    ComboFlagQtdeChange();

    // The position is cast to TTipoPessoaProspect: blank is 0, CPF 1 and CNPJ 2. Inserting or
    // moving an item changes the meaning of the filter.
    ComboCNPJCPF = CriarComboAdm(p, QStringLiteral("ComboCNPJCPF"), {QStringLiteral(" "), QStringLiteral("CPF"), QStringLiteral("CNPJ")});
    f->addRow(QStringLiteral("CNPJ/CPF"), ComboCNPJCPF);

    EditBusca = CriarEditRCA(p, QStringLiteral("EditBusca"));
    TCompCtrl::Create(EditBusca);
    // The position goes into campoBusca as a plain number, for example 1 for "Fantasia", so the
    // SQL builder depends on this order.
    ComboCampo = CriarComboAdm(p, QStringLiteral("ComboCampo"), {QStringLiteral("Razão"), QStringLiteral("Fantasia"), QStringLiteral("CNPJ/CPF")});
    f->addRow(QStringLiteral("Busca Avançada"), LinhaControlesRCA({EditBusca, new QLabel(QStringLiteral("Campo"), p), ComboCampo}));

    // The items come from OrdensProspect() and the chosen position is handed back in the filter,
    // so new sort orders belong in that function and not here.
    ComboOrdem = CriarComboAdm(p, QStringLiteral("ComboOrdem"), OrdensProspect(), 1);
    RadioCresc = new QRadioButton(QStringLiteral("Cresc."), p);
    RadioCresc->setObjectName(QStringLiteral("RadioCresc"));
    RadioCresc->setChecked(true);
    RadioDecre = new QRadioButton(QStringLiteral("Decre."), p);
    RadioDecre->setObjectName(QStringLiteral("RadioDecre"));
    f->addRow(QStringLiteral("Ordenar por"), LinhaControlesRCA({ComboOrdem, RadioCresc, RadioDecre}));
    EditNumRegistros = criarLimiteRegistros(f, p, QStringLiteral("EditNumRegistros"));
}

// The check column has to stay first: tbSelecionarClick passes index 0 as the marking column and
// DBGrid1TitleClick treats column 0 apart from the rest. Marcados() also reads parcnpjcpf, which
// is not shown in the grid but must still come with the query.
void TFormAdmProspect::montarLista(QWidget *p)
{
    // the title of the check column marks every row; any other title searches its column
    QVBoxLayout *l = montarGrade(p, &DSCli,
                  {{QStringLiteral("check"), QStringLiteral(" "), 24, Qt::AlignCenter, true},
                   {QStringLiteral("cliparcod"), QStringLiteral("Cliente"), 70, {}, true},
                   {QStringLiteral("pardes"), QStringLiteral("Razão"), 240, {}, true},
                   {QStringLiteral("vendedor"), QStringLiteral("Vendedor"), 180, {}, true},
                   {QStringLiteral("locdes"), QStringLiteral("Localidade"), 150, {}, true},
                   {QStringLiteral("mundes"), QStringLiteral("Município"), 150, {}, true},
                   {QStringLiteral("munufsigla"), QStringLiteral("UF"), 30, {}, true},
                   {QStringLiteral("ramo"), QStringLiteral("Ramo de Atividade"), 150, {}, true},
                   {QStringLiteral("cli_cabecas_gado"), QStringLiteral("Qtde. Animais"), 80, {}, true}},
                  3, [this](int c) { DBGrid1TitleClick(c); });

    auto *visitas = new QGroupBox(QStringLiteral("Visitas"), p);
    visitas->setObjectName(QStringLiteral("GroupVisitas"));
    auto *lv = new QVBoxLayout(visitas);
    MemoVisitas = new QPlainTextEdit(visitas);
    MemoVisitas->setObjectName(QStringLiteral("MemoVisitas"));
    MemoVisitas->setReadOnly(true);
    lv->addWidget(MemoVisitas);
    NavPrimeiro = botaoNavegadorProspect(visitas, "NavPrimeiro", "|◀", "Primeira visita");
    NavAnterior = botaoNavegadorProspect(visitas, "NavAnterior", "◀", "Visita anterior");
    NavProximo = botaoNavegadorProspect(visitas, "NavProximo", "▶", "Próxima visita");
    NavUltimo = botaoNavegadorProspect(visitas, "NavUltimo", "▶|", "Última visita");
    auto *nav = new QHBoxLayout;
    for (QToolButton *b : {NavPrimeiro, NavAnterior, NavProximo, NavUltimo}) nav->addWidget(b);
    nav->addStretch(1);
    lv->addLayout(nav);
    // Takes a TDataSet navigation method and calls it on QVisitas, doing nothing while that is
    // closed. The lambdas below hold their own copy of mover, because the local one ends with this
    // method. The memo needs no call here, since the scroll event rewrites it.
    auto mover = [this](void (TDataSet::*m)()) {
        if (QVisitas.ativo()) (QVisitas.*m)();
    };
    connect(NavPrimeiro, &QToolButton::clicked, this, [mover] { mover(&TDataSet::primeiro); });
    connect(NavAnterior, &QToolButton::clicked, this, [mover] { mover(&TDataSet::anterior); });
    connect(NavProximo, &QToolButton::clicked, this, [mover] { mover(&TDataSet::proximo); });
    connect(NavUltimo, &QToolButton::clicked, this, [mover] { mover(&TDataSet::ultimo); });
    l->addWidget(visitas, 2);
}

// Hiding the second box does not empty it. If 50 was typed for a range and the user then picks
// another comparison, Filtro() still copies 50 into animaisAte, so that value counts only together
// with faixaAnimais.
void TFormAdmProspect::ComboFlagQtdeChange()
{
    const bool entre = ComboFlagQtde->currentIndex() == int(TFaixaAnimaisProspect::Entre);
    EditQtdeAnimais2->setVisible(entre);
    LabelE->setVisible(entre);
}

// Copies the state of the widgets without checking it. Codes, quantities and the record limit stay
// as text, so a blank box arrives as an empty string and its handling is left to
// SQLSelecaoProspect.
TFiltroProspect TFormAdmProspect::Filtro() const
{
    TFiltroProspect f;
    f.cliente = EditCliCod->text();
    f.vendedor = EditRCACod->text();
    f.vendedorAlternativo = EditRCAExtCod->text();
    f.municipio = EditMunCod->text();
    f.uf = EditFUF->text();
    f.grupo = EditCGCod->text();
    f.localidade = EditLocCod->text();
    f.ramo = EditRACod->text();
    f.enderecoEntrega = RadioEndEntrega->isChecked();
    f.qualquerData = CheckQualquerData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.faixaAnimais = TFaixaAnimaisProspect(ComboFlagQtde->currentIndex());
    f.animaisDe = EditQtdeAnimais->text();
    f.animaisAte = EditQtdeAnimais2->text();
    f.tipoPessoa = TTipoPessoaProspect(ComboCNPJCPF->currentIndex());
    f.ordem = ComboOrdem->currentIndex();
    f.decrescente = RadioDecre->isChecked();
    f.limite = EditNumRegistros->text();
    f.busca = EditBusca->text();
    f.campoBusca = ComboCampo->currentIndex();
    return f;
}

// Finds the three fields once, then reads each checked row by position, so the current record does
// not have to move. A missing field gives the same empty list as no row checked.
QList<TProspectMarcado> TFormAdmProspect::Marcados() const
{
    QList<TProspectMarcado> r;
    const TCampo *cod = QueryCli.localizarCampo(QStringLiteral("cliparcod"));
    const TCampo *nome = QueryCli.localizarCampo(QStringLiteral("pardes"));
    const TCampo *doc = QueryCli.localizarCampo(QStringLiteral("parcnpjcpf"));
    if (!cod || !nome || !doc) return r;
    for (int i : LinhasMarcadas(QueryCli, QStringLiteral("check")))
        r.append({QueryCli.valorNaPosicao(i, *cod).toInt(), QueryCli.valorNaPosicao(i, *nome).toString(), QueryCli.valorNaPosicao(i, *doc).toString()});
    return r;
}

void TFormAdmProspect::tbSelecionarClick()
{
    ExecutarTratandoExcecao([this] {
        // Built before anything is closed: if this throws, the previous list and its visits stay
        // on screen.
        const TFiltroSQL sql = SQLSelecaoProspect(Filtro());
        // Visits of the old list are dropped first, so they cannot remain beside a new list if
        // reopening fails.
        QVisitas.fechar();
        MemoVisitas->clear();
        ReabrirLista(QueryCli, sql);
        GridCustomizado->DefinirColunaMarcacao(0);
        DefinirTextoPainel(this, 1, QString::number(QueryCli.quantidadeRegistros()));
        // Comes last, so a selection that fails leaves the user on the current tab with the filter
        // at hand.
        PageControl1->setCurrentWidget(TabClientes);
    });
}

// Reloads the visits for the current prospect, at the cost of one query for each row the user
// moves to.
void TFormAdmProspect::QueryCliAfterScroll()
{
    if (m_percorrendo) return;
    // An inactive or empty list gives customer 0, and the visits query still runs with that value,
    // replacing the visits of the previous prospect.
    const int cliente = QueryCli.ativo() && !QueryCli.vazio() ? QueryCli.campo(QStringLiteral("cliparcod")).valor().toInt() : 0;
    // The parameter is changed between closing and opening. Opening fires the event that fills the
    // memo.
    QVisitas.fechar();
    QVisitas.definirParametros(cliente);
    QVisitas.abrir();
}

// Rewrites the memo from the current visit, one labelled line per item.
void TFormAdmProspect::QVisitasAfterScroll()
{
    // Cleared ahead of the test below, so a prospect without visits shows an empty memo and not
    // the text of the previous one.
    MemoVisitas->clear();
    if (m_percorrendo || !QVisitas.ativo() || QVisitas.vazio()) return;
    auto texto = [this](const char *campo) { return QVisitas.campo(QString::fromLatin1(campo)).texto(); };
    MemoVisitas->setPlainText(QStringList{QStringLiteral("Cod :") + texto("visitas_cod"),
                                          QStringLiteral("Data de Agendamento :") + texto("visitas_data_agendamento"),
                                          QStringLiteral("Data de Realização :") + texto("visitas_data_realizacao"),
                                          QStringLiteral("Vendedor que Realizou :") + texto("visitas_cod_vendedor_realizou") +
                                              QStringLiteral(" - ") + texto("vend_realizou"),
                                          QStringLiteral("Natureza :") + texto("natureza"),
                                          QStringLiteral("Tentativa :") + texto("tentativa"),
                                          QStringLiteral("Observação :") + texto("visitas_obs")}
                                  .join(u'\n'));
}

void TFormAdmProspect::DBGrid1TitleClick(int coluna)
{
    if (!QueryCli.ativo()) return;
    // A search moves through the list with the events on, so the visits follow the row it finds.
    if (coluna != 0) {
        BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Cliente"), QStringLiteral("Cliente não encontrado."));
        return;
    }
    // A local object, so it lasts until the method returns and also covers the reload of visits at
    // the end.
    TAguardeProcessando aguarde;
    // Without the flag, a pass over 500 rows could reopen the visits query 500 times.
    m_percorrendo = true;
    try {
        GridCustomizado->TratarCliqueTitulo(0);
    } catch (...) {
        // The flag is reset before the exception goes on; left set, it would stop the visits from
        // loading for as long as the window is open.
        m_percorrendo = false;
        throw;
    }
    m_percorrendo = false;
    // Scroll events were ignored during the loop, so the visits of the row now current are loaded
    // by hand.
    QueryCliAfterScroll();
}

// Checks the right, the list and the marks, in that order, before asking. Each failed check leaves
// the data untouched.
void TFormAdmProspect::ToolButton1Click()
{
    // The button was already tied to this right in the constructor; testing it again here covers a
    // call that does not come through the button.
    if (!exigirDireito(TDireito::Excluir)) return;
    if (!QueryCli.ativo() || QueryCli.vazio()) return;
    // Taken before the question, so the removal works on this fixed list and not on a second
    // reading of the grid.
    const QList<TProspectMarcado> marcados = Marcados();
    if (marcados.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque os prospects a excluir."), tmAdvertencia);
        return;
    }
    // Any answer other than mrYes cancels, which includes closing the question without choosing.
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir os prospects marcados?"), tmExclusao) != mrYes) return;
    m_percorrendo = true;
    TResultadoExclusaoProspect r;
    // The error is kept as text so that m_percorrendo is reset before the message appears. An
    // empty string means that the removal went through.
    QString erro;
    try {
        r = ExcluirProspects(this, marcados);
    } catch (const Excecao &e) {
        erro = e.mensagem();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    m_percorrendo = false;
    // After an error the list stays open with its marks, so the user can try again without a new
    // selection.
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return;
    }
    // Closed instead of refreshed, because the open list would still show prospects just removed.
    // QVisitas goes second, so visits reopened by an event of the first closing would be closed as
    // well.
    QueryCli.fechar();
    QVisitas.fechar();
    MemoVisitas->clear();
    DefinirTextoPainel(this, 1, QString());
    // These prospects were checked but left as they were; each is listed as code and trimmed name,
    // such as "12 - Nome". The message comes after the cleanup, so it appears over an already
    // closed list.
    if (!r.mantidos.isEmpty()) {
        QStringList nomes;
        for (const TProspectMarcado &p : r.mantidos) nomes << QString::number(p.codigo) + QStringLiteral(" - ") + p.nome.trimmed();
        MostrarMensagem(QStringLiteral("Os clientes abaixo passaram a ter movimento e não foram alterados:\n") + nomes.join(u'\n'), tmInformacao);
    }
}
