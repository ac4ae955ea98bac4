/*
 * Builds the vehicle window with two tabs, the register bound to the CRUD data module and a
 * consultation with filters and a grid. The register tab follows the usual path of state and
 * record hooks, which open the list buttons and refresh the descriptions. The consultation has its
 * own query, QRelVei, filled when the user presses the select button and independent of the record
 * being edited. Both tabs share the lookup queries, so a code means the same in the register and
 * in the filters.
 */
#include "logistics/fleet/FormVeiculos.h"

#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarReabrir.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The query for one exact code and the query for the selection list, used by a register field and,
// for some of them, by a filter too. Changing a text therefore affects both tabs.
struct TLookupVeiculo {
    const char *descricao;
    const char *lista;
};
// The driver's code is the partner's code; the join with mot limits it to partners registered as
// drivers.
const TLookupVeiculo kLookupMotorista{"select pardes as motorista from par join mot on motparcod = parcod where parcod = :0",
                                      "select parcod, pardes from par join mot on motparcod = parcod where pardes like :0 order by pardes"};
const TLookupVeiculo kLookupEmpresa{"select pardes from emp join par on parcod = empparcod where empparcod = :0",
                                    "select parcod, pardes from emp join par on parcod = empparcod where pardes like :0 order by pardes"};
const TLookupVeiculo kLookupCombustivel{"select comdes from combustivel where comcod = :0",
                                        "select comcod, comdes from combustivel where comdes like :0 order by comdes"};
// The key here is text, the state's abbreviation, so the edits that use this pair are not limited
// to digits.
const TLookupVeiculo kLookupUF{"select ufdes from uf where ufsigla = :0", "select ufsigla, ufdes from uf where ufdes like :0 order by ufdes"};
const TLookupVeiculo kLookupCategoria{"select categfrotades from categoriafrota where categfrotacod = :0",
                                      "select categfrotacod, categfrotades from categoriafrota where categfrotades like :0 order by categfrotades"};

// Converts the two literals and leaves the rest to the common lookup. An empty list of
// descriptions is accepted for fields that show the code alone.
void ligarLookupVeiculo(QLineEdit *codigo, QToolButton *botao, const TLookupVeiculo &l, const QList<QWidget *> &descricoes)
{
    VincularLookupCodigo(codigo, botao, QString::fromUtf8(l.descricao), QString::fromUtf8(l.lista), descricoes);
}

// The button for a filter row, where Painel's own maker of list buttons is not used. It takes no
// focus, so Tab goes from one filter to the next.
QToolButton *botaoListaVeiculo(QWidget *pai, const QString &nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Filters belong to the consultation and not to the vehicle record, so the edit is marked with
// manterAoLimpar to be kept when fields are cleared.
QLineEdit *editFiltroVeiculo(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setProperty("manterAoLimpar", true);
    return e;
}

// Carries the same mark as its code edit; otherwise the code could stay with its description gone.
QLineEdit *descricaoFiltroVeiculo(QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setProperty("manterAoLimpar", true);
    return e;
}

} // namespace

// The panel's fields come first, then the tabs, the filters, the grid and at last the hooks, which
// use the controls made before them.
TFormVeiculos::TFormVeiculos(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formvei"), pai)
{
    setObjectName(QStringLiteral("FormVeiculos"));
    setWindowTitle(QStringLiteral("Manutenção de Veículos"));
    definirTitulo(QStringLiteral("MANUTENÇÃO DE VEÍCULOS [v23.12.15.01]"));

    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("veides"), 40);
    TCompCtrl::Create(DBEditDes)->MaiusculasSemAcento();
    DBEditPlaca = Painel->adicionarCampo(QStringLiteral("DBEditPlaca"), QStringLiteral("Placa"), QStringLiteral("veiplaca"), 10);
    TCompCtrl::Create(DBEditPlaca);
    bbUF = Painel->criarBotaoLista(QStringLiteral("bbUF"), QStringLiteral("Listagem de Estados"));
    DBEditUF = Painel->adicionarCampo(QStringLiteral("DBEditUF"), QStringLiteral("UF"), QStringLiteral("veiufplaca"), 2, {bbUF});
    TCompCtrl::Create(DBEditUF)->MaiusculasSemAcento();
    // No description is shown for the state, so the list is empty and carregarDescricoes has no
    // step for it.
    ligarLookupVeiculo(DBEditUF, bbUF, kLookupUF, {});

    bbMot = Painel->criarBotaoLista(QStringLiteral("bbMot"), QStringLiteral("Listagem de Motoristas"));
    EditMotDes = Painel->criarDescricao(QStringLiteral("EditMotDes"));
    DBEditMotCod = Painel->adicionarCampo(QStringLiteral("DBEditMotCod"), QStringLiteral("Motorista"), QStringLiteral("veimotcod"), 9, {bbMot, EditMotDes});
    bbEmp = Painel->criarBotaoLista(QStringLiteral("bbEmp"), QStringLiteral("Listagem de Empresas"));
    EditEmpDes = Painel->criarDescricao(QStringLiteral("EditEmpDes"));
    DBEditEmpCod = Painel->adicionarCampo(QStringLiteral("DBEditEmpCod"), QStringLiteral("Empresa"), QStringLiteral("veiempparcod"), 9, {bbEmp, EditEmpDes});
    bbCategFrota = Painel->criarBotaoLista(QStringLiteral("bbCategFrota"), QStringLiteral("Listagem de Categorias de Frota"));
    EditCategFrotaDes = Painel->criarDescricao(QStringLiteral("EditCategFrotaDes"));
    DBEditCategFrotaCod = Painel->adicionarCampo(QStringLiteral("DBEditCategFrotaCod"), QStringLiteral("Categ. Frota"),
                                                 QStringLiteral("veicategfrotacod"), 9, {bbCategFrota, EditCategFrotaDes});
    bbComb = Painel->criarBotaoLista(QStringLiteral("bbComb"), QStringLiteral("Listagem de Combustíveis"));
    EditCombDes = Painel->criarDescricao(QStringLiteral("EditCombDes"));
    DBEditCombCod = Painel->adicionarCampo(QStringLiteral("DBEditCombCod"), QStringLiteral("Combustivel"), QStringLiteral("veicombustivel"), 9,
                                           {bbComb, EditCombDes});
    // These four keys are numeric; the state's key, handled above, is not.
    for (QLineEdit *codigo : {DBEditMotCod, DBEditEmpCod, DBEditCategFrotaCod, DBEditCombCod}) TCompCtrl::Create(codigo)->SomenteNumeros();
    ligarLookupVeiculo(DBEditMotCod, bbMot, kLookupMotorista, {EditMotDes});
    ligarLookupVeiculo(DBEditEmpCod, bbEmp, kLookupEmpresa, {EditEmpDes});
    ligarLookupVeiculo(DBEditCategFrotaCod, bbCategFrota, kLookupCategoria, {EditCategFrotaDes});
    ligarLookupVeiculo(DBEditCombCod, bbComb, kLookupCombustivel, {EditCombDes});

    DBEditCapacidade = Painel->adicionarCampo(QStringLiteral("DBEditCapacidade"), QStringLiteral("Capacidade"), QStringLiteral("vei_capacidade"), 15);
    DBEditVolume = Painel->adicionarCampo(QStringLiteral("DBEditVolume"), QStringLiteral("Volume"), QStringLiteral("vei_volume"), 15);
    for (QLineEdit *valor : {DBEditCapacidade, DBEditVolume}) TCompCtrl::Create(valor)->SomenteNumeros();
    DBEditRNTC = Painel->adicionarCampo(QStringLiteral("DBEditRNTC"), QStringLiteral("RNTC"), QStringLiteral("vei_rntc"), 50);
    TCompCtrl::Create(DBEditRNTC);
    DBComboTipoFrota = new QComboBox(Painel);
    DBComboTipoFrota->setObjectName(QStringLiteral("DBComboTipoFrota"));
    // The label is for the user; the letter travels as the item's data. An item added here needs
    // its own letter.
    DBComboTipoFrota->addItem(QStringLiteral("Própria"), QStringLiteral("P"));
    DBComboTipoFrota->addItem(QStringLiteral("Terceirizado"), QStringLiteral("T"));
    Painel->adicionarLinha(QStringLiteral("Tipo de Frota"), {Painel->vincular(DBComboTipoFrota, QStringLiteral("veitipofrota"))});
    // The size also decides how the field is treated in the loop below, so it is more than a
    // limit.
    const struct {
        const char *nome, *rotulo, *campo;
        int tamanho;
    } textos[] = {{"DBEditModelo", "Modelo", "veimodelo", 80},     {"DBEditRenavam", "Renavam", "veirenavam", 80},
                  {"DBEditChassi", "Chassi", "veichassi", 80},     {"DBEditMaxEntregas", "Max Entregas", "veimaxqtdeentrega", 9},
                  {"DBEditMaxPalets", "Max Palets", "veimaxqtdepalet", 9}, {"DBEditAditivo", "Aditivo", "veiaditivo", 80}};
    for (const auto &t : textos) {
        QLineEdit *e = Painel->adicionarCampo(QString::fromUtf8(t.nome), QString::fromUtf8(t.rotulo), QString::fromUtf8(t.campo), t.tamanho);
        // A size of 9 marks a number: DBEditMaxEntregas accepts digits only, while DBEditChassi,
        // with 80, gets capitals without accents. A text field added with size 9 would refuse
        // letters.
        if (t.tamanho == 9) TCompCtrl::Create(e)->SomenteNumeros();
        else TCompCtrl::Create(e)->MaiusculasSemAcento();
    }
    DBComboAtivo = new QComboBox(Painel);
    DBComboAtivo->setObjectName(QStringLiteral("DBComboAtivo"));
    DBComboAtivo->addItem(QStringLiteral("Ativo"), QStringLiteral("A"));
    DBComboAtivo->addItem(QStringLiteral("Inativo"), QStringLiteral("I"));
    Painel->adicionarLinha(QStringLiteral("Ativo"), {Painel->vincular(DBComboAtivo, QStringLiteral("veiativo"))});

    // the register and the consultation in two tabs
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The panel leaves the body's layout before it becomes a tab page, since the tab widget takes
    // over its place. It is added first and so has index 0, on which tbGravarClick relies.
    layoutCorpo()->removeWidget(Painel);
    PageControl->addTab(Painel, QStringLiteral("Cadastro"));
    layoutCorpo()->addWidget(PageControl, 1);

    auto *consulta = new QWidget(PageControl);
    consulta->setObjectName(QStringLiteral("TabConsulta"));
    auto *v = new QVBoxLayout(consulta);
    auto *filtros = new QFormLayout;
    // Adds one filter row. With a null lookup the row is the edit alone and the button name is not
    // read, which is why the plate passes nullptr for both.
    auto linhaFiltro = [&](const QString &rotulo, QLineEdit *codigo, const char *botao, const TLookupVeiculo *lookup) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(codigo);
        if (lookup) {
            QToolButton *b = botaoListaVeiculo(consulta, QString::fromLatin1(botao));
            QLineEdit *d = descricaoFiltroVeiculo(consulta);
            linha->addWidget(b);
            linha->addWidget(d, 1);
            ligarLookupVeiculo(codigo, b, *lookup, {d});
        }
        filtros->addRow(rotulo, linha);
    };
    EditFiltroMotCod = editFiltroVeiculo(consulta, QStringLiteral("EditFiltroMotCod"));
    EditFiltroCategCod = editFiltroVeiculo(consulta, QStringLiteral("EditFiltroCategCod"));
    EditFiltroUF = editFiltroVeiculo(consulta, QStringLiteral("EditFiltroUF"));
    EditFiltroPlaca = editFiltroVeiculo(consulta, QStringLiteral("EditFiltroPlaca"));
    EditFiltroEmpCod = editFiltroVeiculo(consulta, QStringLiteral("EditFiltroEmpCod"));
    // FiltroDigitado turns these three into integers, so letters are kept out at the keyboard.
    for (QLineEdit *codigo : {EditFiltroMotCod, EditFiltroCategCod, EditFiltroEmpCod}) TCompCtrl::Create(codigo)->SomenteNumeros();
    TCompCtrl::Create(EditFiltroUF)->MaiusculasSemAcento();
    TCompCtrl::Create(EditFiltroPlaca)->MaiusculasSemAcento();
    linhaFiltro(QStringLiteral("Motorista"), EditFiltroMotCod, "bbFiltroMot", &kLookupMotorista);
    linhaFiltro(QStringLiteral("Categoria"), EditFiltroCategCod, "bbFiltroCateg", &kLookupCategoria);
    linhaFiltro(QStringLiteral("UF"), EditFiltroUF, "bbFiltroUF", &kLookupUF);
    linhaFiltro(QStringLiteral("Placa"), EditFiltroPlaca, nullptr, nullptr);
    linhaFiltro(QStringLiteral("Empresa"), EditFiltroEmpCod, "bbFiltroEmp", &kLookupEmpresa);
    v->addLayout(filtros);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), consulta);
    bbSelecionar->setObjectName(QStringLiteral("bbSelecionar"));
    v->addWidget(bbSelecionar, 0, Qt::AlignLeft);
    GridRelVei = new QTableView(consulta);
    GridRelVei->setObjectName(QStringLiteral("GridRelVei"));
    GridRelVei->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(GridRelVei, 1);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    QRelVei.nome = QStringLiteral("QRelVei");
    // One table names the query's fields and the grid's columns, so labels and order cannot drift
    // apart. Each campo has to match a column name returned by SQLConsultaVeiculos.
    const struct {
        const char *campo, *titulo;
    } colunas[] = {{"veicod", "Código"},          {"veides", "Descrição"},        {"veiplaca", "Placa"},
                   {"veiufplaca", "UF"},          {"parcod", "Cod. Motorista"},   {"pardes", "Nome. Motorista"},
                   {"vei_capacidade", "Capacidade"}, {"vei_volume", "Volume"},    {"vei_rntc", "RNTC"},
                   {"categfrotacod", "Cod. Categoria"}, {"categfrotades", "Descrição Categoria"},
                   {"veitipofrota", "Tipo de Frota"}, {"veiempparcod", "Filial"}};
    QList<TColunaGrade> grade;
    for (const auto &c : colunas) {
        QRelVei.definirCampo(QString::fromLatin1(c.campo)).definirRotulo(QString::fromUtf8(c.titulo));
        grade.push_back({QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo)});
    }
    VincularGrade(GridRelVei, &DsRelVei, grade);
    // The consultation goes through the same wrapper as a save, so that a failing query is handled
    // there and does not escape from the click.
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Selecionar(); }); });

    ConfigurarExclusao(QStringLiteral("veides"), QStringLiteral("o Veículo"));
    ConfigurarListagem(QStringLiteral("Veículos"), QStringLiteral("select veicod, veides from vei order by veides"));
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { habilitarListas(e == tetInsercao || e == tetAlteracao); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { carregarDescricoes(); };
    // No change of state has reached the new hook yet, so the buttons are closed by hand.
    habilitarListas(false);
}

// The body of a destructor runs before the members and the child widgets are destroyed, so the
// query is closed while the grid that shows it still exists.
TFormVeiculos::~TFormVeiculos() { QRelVei.fechar(); }

// Covers the register's buttons only. Those of the filters stay enabled, as a consultation does
// not depend on an edit.
void TFormVeiculos::habilitarListas(bool editando)
{
    for (QToolButton *b : {bbUF, bbMot, bbEmp, bbCategFrota, bbComb}) b->setEnabled(editando);
}

// Looks up the descriptions from the current record's codes. The dataset pointer is tested before
// its state; with no record the keys are null variants and no field is read.
void TFormVeiculos::carregarDescricoes()
{
    TDataSet *ds = dataSet();
    const bool registro = ds && ds->ativo() && !ds->vazio();
    auto chave = [&](const char *campo) { return registro ? ds->campo(QString::fromLatin1(campo)).valor() : QVariant(); };
    CarregarDescricoes(QString::fromUtf8(kLookupMotorista.descricao), chave("veimotcod"), {EditMotDes});
    CarregarDescricoes(QString::fromUtf8(kLookupCategoria.descricao), chave("veicategfrotacod"), {EditCategFrotaDes});
    CarregarDescricoes(QString::fromUtf8(kLookupEmpresa.descricao), chave("veiempparcod"), {EditEmpDes});
    CarregarDescricoes(QString::fromUtf8(kLookupCombustivel.descricao), chave("veicombustivel"), {EditCombDes});
}

void TFormVeiculos::tbGravarClick()
{
    // The save may be pressed from the consultation, so the register tab is brought forward first
    // and any message about a field is met with that field in view.
    PageControl->setCurrentIndex(0);
    TFormCRUDModulo::tbGravarClick();
}

void TFormVeiculos::tbBuscarClick()
{
    ExecutarGravacao([this] {
        // veiativo is returned under the alias Status, and the same name is passed as the column
        // that decides the colour. A vehicle with 'I' is shown in red; one with 'A' matches no
        // listed value and keeps the normal colour. The alias and the argument must stay equal.
        PesquisarReabrirDestacando(QStringLiteral("select veicod, veides, veiplaca, veiufplaca, vei_capacidade, veiativo as \"Status\" "
                                                  "from vei where veides like :0 order by veides"),
                                   FonteDados, QStringLiteral("Status"), {QStringLiteral("I")}, {QColor(Qt::red)},
                                   DM->QVei.localizarCampo(QStringLiteral("veides")));
    });
}

// Reads the filters as typed, without touching the database. A blank code gives 0, as does a
// number too large for an int, and a blank state or plate gives an empty text.
TFiltroVeiculos TFormVeiculos::FiltroDigitado() const
{
    TFiltroVeiculos f;
    f.motorista = EditFiltroMotCod->text().trimmed().toInt();
    f.categoria = EditFiltroCategCod->text().trimmed().toInt();
    f.uf = EditFiltroUF->text().trimmed();
    f.placa = EditFiltroPlaca->text().trimmed();
    f.empresa = EditFiltroEmpCod->text().trimmed().toInt();
    return f;
}

// Runs the consultation again with the present filters. Typed values go as parameters and not
// inside the SQL text, so a quote in the plate cannot break the query.
void TFormVeiculos::Selecionar()
{
    const TFiltroSQL filtro = FiltroConsultaVeiculos(FiltroDigitado());
    QRelVei.fechar();
    // The text is rebuilt from the fixed part on each press, so conditions of an earlier
    // consultation do not pile up. The query is closed before this and opened again at the end,
    // once text and values agree.
    QRelVei.definirSQL(SQLConsultaVeiculos + filtro.sql);
    if (!filtro.valores.isEmpty()) QRelVei.definirParametros(filtro.valores);
    QRelVei.abrir();
}
