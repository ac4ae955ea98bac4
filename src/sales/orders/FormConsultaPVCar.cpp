/*
 * Builds the filter window and drives three linked grids: routes, localities and orders. Selecting
 * copies the fields into m_filtro and fills the route grid; from there the current-cell signals
 * carry control on, a route loading its localities and a locality loading its orders. The
 * localities, the orders, the print and the export all work from m_filtro instead of the live
 * fields, so a field edited after a selection changes nothing until the next one. m_localidade
 * holds the last locality whose orders were requested, for the export. A selection must therefore
 * come before anything else.
 */
#include "sales/orders/FormConsultaPVCar.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EventoSQLLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/forms/LetrasAlt.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/LookupsConsultaPedido.h"
#include "sales/orders/RelatorioRotasPedido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const kStatusCarregamento[] = {"Todos", "AA Aceito/Aprovado", "AP Aceito/Pendente", "CA Crédito/Analisado", "EX Excluido",
                                           "FN Finalizado", "FT Faturado", "RE Recusado", "RJ Rejeitado"};

// Needs at least two titles, because column 1 is the one stretched to fill the width. The cells
// are read-only and whole rows are selected, as the rows serve only to choose a route, a locality
// or an order.
QTableWidget *gradeCarregamento(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
}

// Reads the row the query stands on, so it must be called inside the fill loop. The query has to
// supply the three counts plus valor and peso.
QString totaisCarregamento(TConsulta &q)
{
    // Each single arg() fills the lowest marker still left, so the calls must keep the order of
    // the text: orders, customers, items, and then value and weight together.
    return QStringLiteral("Qtd pedidos: %1   Qtd Clientes: %2   Qtd Itens: %3   Valor Total: %4   Peso: %5")
        .arg(q.inteiro(QStringLiteral("qtde_pedidos")))
        .arg(q.inteiro(QStringLiteral("qtde_clientes")))
        .arg(q.inteiro(QStringLiteral("qtde_itens")))
        .arg(FormatarNumero(QStringLiteral("#,##0.00"), q.decimal(QStringLiteral("valor"))),
             FormatarNumero(QStringLiteral("#,##0.00"), q.decimal(QStringLiteral("peso"))));
}

// Fills the grid with the columns named; the totals text of each row is kept in its first cell.
void preencherGradeCarregamento(QTableWidget *g, TConsulta &q, const QStringList &colunas, bool comTotais)
{
    // Emptying the grid also drops its current cell. That is why a later setCurrentCell(0, 0)
    // counts as a change and fires the signal that loads the next grid, even if row 0 was current
    // before.
    g->setRowCount(0);
    // The query is rewound first, so the fill starts at its first row wherever the cursor was
    // left.
    for (q.primeiro(); !q.eof(); q.proximo()) {
        const int l = g->rowCount();
        g->insertRow(l);
        for (int c = 0; c < colunas.size(); ++c) {
            const QVariant v = q.valor(colunas[c]);
            // Decimal values get thousands separators and two decimals; other types use their
            // plain text. The code in column 0 is read back with toInt(), so it must not arrive as
            // Decimal: a text such as "12.00" would be read as 0.
            auto *item = new QTableWidgetItem(v.metaType() == QMetaType::fromType<Decimal>() ? FormatarNumero(QStringLiteral("#,##0.00"), v.value<Decimal>())
                                                                                             : v.toString());
            // With the totals stored in the row, moving through the grid shows them without
            // another query. The order list passes false, so its query needs none of the total
            // columns.
            if (c == 0 && comTotais) item->setData(Qt::UserRole, totaisCarregamento(q));
            g->setItem(l, c, item);
        }
    }
}
} // namespace

// The order of construction matters: the code edits exist before linhaCodigo receives them, and
// the grids and total labels exist before the signals that use them are connected.
TFormConsultaPVCar::TFormConsultaPVCar(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormConsultaPVCar"));
    setWindowTitle(QStringLiteral("Consulta Pedido de Venda Carregamento"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(CriarBarraCadastro(this, {{"ToolButton3", "&Selecionar", "Seleciona os pedidos"}, {"ToolButton4", "Imprimir", "Imprime os pedidos por rota"}, {"ToolButton5", "Exportar", "Exporta os pedidos"}, BotaoSair}));
    // The buttons are fetched by the names given to the bar just above, so the bar must be created
    // first and a name changed there must be changed here too.
    QToolButton *selecionar = BotaoBarra(this, QStringLiteral("ToolButton3"));
    QToolButton *exportar = BotaoBarra(this, QStringLiteral("ToolButton5"));
    QToolButton *imprimir = BotaoBarra(this, QStringLiteral("ToolButton4"));
    QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *g = new QGridLayout;
    ComboStaPed = new QComboBox(this);
    ComboStaPed->setObjectName(QStringLiteral("ComboStaPed"));
    // The texts are read as UTF-8 because of accents such as the one in "Crédito"; Latin-1 would
    // garble them.
    for (const char *s : kStatusCarregamento) ComboStaPed->addItem(QString::fromUtf8(s));
    ComboStaPed->setCurrentIndex(1);
    // Today's date comes from the database server, so a wrong clock on the workstation does not
    // shift the default period. The text is parsed as an ISO date, year first.
    const QDate hoje = QDate::fromString(ValorTexto(SelecionarValor(QStringLiteral("select current_date::text"))), Qt::ISODate);
    Dti = new QDateEdit(hoje, this);
    Dtf = new QDateEdit(hoje, this);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    CheckQData->setChecked(true);
    Editcli = CriarEditCodigoConsulta(this, QStringLiteral("Editcli"));
    EditApelido = new QLineEdit(this);
    EditApelido->setObjectName(QStringLiteral("EditApelido"));
    EditProCod = CriarEditCodigoConsulta(this, QStringLiteral("EditProCod"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setVisible(false);
    EditEmbDes = CriarEditDescricao(this, QStringLiteral("EditEmbDes"));
    // a code edit with its list button and description, described on leaving (list on a
    // blank, on the button or when the code does not exist)
    const auto linhaCodigo = [this](QLineEdit *codigo, QLineEdit *&descricao, TCampoPesquisaConsultaPV campo, const QList<QWidget *> &extras) {
        auto *linha = new QWidget(this);
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        // mid(4) drops the leading "Edit", so "EditProCod" gets the button "bbProCod" and
        // "Editcli" gets "bbcli". A code edit passed here must therefore have a name that starts
        // with those four letters.
        QToolButton *botao = CriarBotaoLista(linha, QStringLiteral("bb") + codigo->objectName().mid(4));
        botao->setEnabled(true);
        // The new description edit is handed back through the reference parameter, which lets the
        // caller keep it in a member or in a local variable.
        descricao = CriarEditDescricao(linha, codigo->objectName() + QStringLiteral("Des"));
        descricao->setMinimumWidth(120);
        h->addWidget(codigo);
        h->addWidget(botao);
        h->addWidget(descricao, 1);
        for (QWidget *w : extras) h->addWidget(w, 1);
        // Only campo is captured, and by value, since the lookup runs this long after linhaCodigo
        // has returned. The default context means that nothing typed in this window is passed to
        // the search.
        TCriadorLookup::Create(codigo, {descricao}, botao, [campo](QWidget *, int tipo, QString &sql) {
            sql = SQLPesquisaConsultaPedido(campo, tipo, TContextoPesquisaConsultaPV{});
        });
        return linha;
    };
    QWidget *linhaCliente = linhaCodigo(Editcli, EditCliDes, TCampoPesquisaConsultaPV::Cliente, {});
    QWidget *linhaProduto = linhaCodigo(EditProCod, EditProDes, TCampoPesquisaConsultaPV::Produto, {EditEmbDes});
    // A packaging belongs to one product, so any change of the product code discards it. Clearing
    // Edit2 also lets BuscarProdutoEmbalagem() search again, as it does nothing while Edit2 is
    // filled.
    connect(EditProCod, &QLineEdit::textChanged, this, [this] {
        Edit2->clear();
        EditEmbDes->clear();
    });
    // BuscarProdutoEmbalagem() gives up while the product's description is blank, so the lookup
    // has to act first. Keep this connection after the linhaCodigo call that binds the lookup.
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] { BuscarProdutoEmbalagem(); });
    g->addWidget(new QLabel(QStringLiteral("Status"), this), 0, 0);
    g->addWidget(ComboStaPed, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Dt. Lanc"), this), 0, 2);
    g->addWidget(Dti, 0, 3);
    g->addWidget(Dtf, 0, 4);
    g->addWidget(CheckQData, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 1, 0);
    g->addWidget(linhaCliente, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Apelido"), this), 1, 2);
    g->addWidget(EditApelido, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Produto"), this), 1, 4);
    g->addWidget(linhaProduto, 1, 5);
    EditRcaCod = CriarEditCodigoConsulta(this, QStringLiteral("EditRcaCod"));
    EditRcaAltCod = CriarEditCodigoConsulta(this, QStringLiteral("EditRcaAltCod"));
    EditCarCod = CriarEditCodigoConsulta(this, QStringLiteral("EditCarCod"));
    EditRotaCod = CriarEditCodigoConsulta(this, QStringLiteral("EditRotaCod"));
    EditOpnfCod = CriarEditCodigoConsulta(this, QStringLiteral("EditOpnfCod"));
    ComboSta = CriarComboOperacoesConsulta(this);
    ComboBoxStaEmb = new QComboBox(this);
    ComboBoxStaEmb->setObjectName(QStringLiteral("ComboBoxStaEmb"));
    // The position of each entry is what Filtro() sends as staEmbalagem, so reordering these texts
    // changes the meaning of the filter.
    ComboBoxStaEmb->addItems({QStringLiteral("Todos"), QStringLiteral("Original"), QStringLiteral("Convertida")});
    QHBoxLayout *valor = CriarFiltroValorConsulta(this, ComboFlagV, Edit1, Edit3);
    valor->insertWidget(0, new QLabel(QStringLiteral("Valor do Pedido"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Here too the index is the value, sent as ordemCarregamento: 0 for "Dt. Lançamento" up to 4
    // for "Carregamento". New entries belong at the end, together with support for their number in
    // the query.
    ComboBox1->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída"), QStringLiteral("Parceiro"),
                         QStringLiteral("Carregamento")});
    CheckBox1 = new QCheckBox(QStringLiteral("Crescente"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    valor->addSpacing(20);
    valor->addWidget(new QLabel(QStringLiteral("Ordenar por"), this));
    valor->addWidget(ComboBox1);
    valor->addWidget(CheckBox1);
    PainelMaisFiltros = new QWidget(this);
    PainelMaisFiltros->setObjectName(QStringLiteral("PainelMaisFiltros"));
    auto *g2 = new QGridLayout(PainelMaisFiltros);
    g2->setContentsMargins(0, 0, 0, 0);
    // the code filters described on leaving, listed on a blank or their button
    QLineEdit *descricaoRca = nullptr, *descricaoRcaAlt = nullptr, *descricaoCar = nullptr, *descricaoRota = nullptr, *descricaoOpnf = nullptr;
    using P = TCampoPesquisaConsultaPV;
    QWidget *linhaRca = linhaCodigo(EditRcaCod, descricaoRca, P::Rca, {});
    QWidget *linhaRcaAlt = linhaCodigo(EditRcaAltCod, descricaoRcaAlt, P::RcaAlternativo, {});
    QWidget *linhaCar = linhaCodigo(EditCarCod, descricaoCar, P::Carregamento, {});
    QWidget *linhaRota = linhaCodigo(EditRotaCod, descricaoRota, P::Rota, {});
    QWidget *linhaOpnf = linhaCodigo(EditOpnfCod, descricaoOpnf, P::Operacao, {});
    const QList<QPair<QString, QWidget *>> codigos{{QStringLiteral("R.C.A."), linhaRca},       {QStringLiteral("R.C.A. Alt."), linhaRcaAlt},
                                                   {QStringLiteral("Carregamento"), linhaCar}, {QStringLiteral("Rota"), linhaRota},
                                                   {QStringLiteral("Operação"), linhaOpnf},    {QStringLiteral("Operações"), ComboSta},
                                                   {QStringLiteral("Sta. Embalagens"), ComboBoxStaEmb}};
    for (int i = 0; i < codigos.size(); ++i) {
        g2->addWidget(new QLabel(codigos[i].first, PainelMaisFiltros), i / 3, (i % 3) * 2);
        g2->addWidget(codigos[i].second, i / 3, (i % 3) * 2 + 1);
    }
    g2->addLayout(valor, (int(codigos.size()) + 2) / 3, 0, 1, 6);
    // "&Mais Filtros" shows or hides the further filters
    BitBtn3 = new QPushButton(QStringLiteral("&Mais Filtros"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    g->addWidget(BitBtn3, 0, 6);
    v->addLayout(g);
    v->addWidget(PainelMaisFiltros);
    // Adding the rows to the panel's layout made them its children, so hiding the panel hides them
    // all. Filtro() still reads them, and a value typed there keeps filtering while the panel is
    // closed.
    PainelMaisFiltros->setVisible(false);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { PainelMaisFiltros->setVisible(!PainelMaisFiltros->isVisible()); });
    auto *listas = new QHBoxLayout;
    GradeRotas = gradeCarregamento(this, "GradeRotas", {QStringLiteral("Cod.Rota"), QStringLiteral("Rota")});
    GradeLocalidades = gradeCarregamento(this, "GradeLocalidades", {QStringLiteral("Cod.Local"), QStringLiteral("Localidade")});
    listas->addWidget(GradeRotas);
    listas->addWidget(GradeLocalidades);
    v->addLayout(listas, 1);
    auto *totais = new QHBoxLayout;
    // The pairs hold the addresses of the two label members, so the assignment in the loop sets
    // LabelTotaisRota and LabelTotaisLocalidade themselves.
    for (auto [titulo, rotulo] : {std::pair{"Totais por Rota", &LabelTotaisRota}, std::pair{"Totais por Localidade", &LabelTotaisLocalidade}}) {
        auto *grupo = new QGroupBox(QString::fromUtf8(titulo), this);
        auto *lg = new QVBoxLayout(grupo);
        *rotulo = new QLabel(grupo);
        lg->addWidget(*rotulo);
        totais->addWidget(grupo);
    }
    v->addLayout(totais);
    GradePedidos = gradeCarregamento(this, "GradePedidos", {QStringLiteral("Cod Pd."), QStringLiteral("Cod.Cli"), QStringLiteral("Nome"),
                                                            QStringLiteral("Volor Total"), QStringLiteral("Valor Aten."), QStringLiteral("Valor Ate. Car."),
                                                            QStringLiteral("Tipo Cob."), QStringLiteral("Data Lanc"), QStringLiteral("Vendedor"),
                                                            QStringLiteral("Sta"), QStringLiteral("CNPJ/CPF"), QStringLiteral("OPNF")});
    // gradeCarregamento stretches column 1, which is the customer code in this grid. The stretch
    // is moved to column 2, the name, which needs the room.
    GradePedidos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    GradePedidos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    v->addWidget(GradePedidos, 1);
    connect(selecionar, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    connect(imprimir, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
    connect(exportar, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
    connect(sair, &QToolButton::clicked, this, [this] { close(); });
    connect(GradeRotas->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormConsultaPVCar::DBGrid2TitleClick);
    // The row is -1 when the grid is emptied, hence the check before the cell is read. For a real
    // row, the stored totals are shown and the code in column 0 selects the localities to load.
    connect(GradeRotas, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && GradeRotas->item(linha, 0)) {
            LabelTotaisRota->setText(GradeRotas->item(linha, 0)->data(Qt::UserRole).toString());
            MostrarLocalidades(GradeRotas->item(linha, 0)->text().toInt());
        }
    });
    // Second link of the chain: it fires both when the user moves and when MostrarLocalidades()
    // makes the first row current, so the orders follow without a direct call.
    connect(GradeLocalidades, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && GradeLocalidades->item(linha, 0)) {
            LabelTotaisLocalidade->setText(GradeLocalidades->item(linha, 0)->data(Qt::UserRole).toString());
            MostrarPedidos(GradeLocalidades->item(linha, 0)->text().toInt());
        }
    });
    resize(1200, 690);
    // a plain window: its buttons share no Alt letter as TFormBase's windows do ("Se&lecionar")
    SepararLetrasAlt(this);
}

// Only reads the controls and keeps nothing; ToolButton3Click() stores the result. An empty or
// non-numeric code becomes 0 through toInt().
FiltroConsultaPedido TFormConsultaPVCar::Filtro() const
{
    FiltroConsultaPedido f;
    f.empresa = EmpresaAtual;
    f.qualquerData = CheckQData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.cliente = Editcli->text().toInt();
    f.apelido = EditApelido->text();
    f.produto = EditProCod->text().toInt();
    // The hidden packaging code counts only along with a product; without one, 0 is sent whatever
    // Edit2 holds.
    f.embalagem = f.produto > 0 ? Edit2->text().toInt() : 0;
    f.tipoData = 3;
    f.ordemCarregamento = ComboBox1->currentIndex();
    f.crescente = CheckBox1->isChecked();
    // rcas is a list, but this window adds at most one code to it. A blank field leaves the list
    // empty instead of adding a 0.
    if (EditRcaCod->text().toInt() > 0) f.rcas << EditRcaCod->text().toInt();
    f.rcaAlternativo = EditRcaAltCod->text().toInt();
    f.carregamento = EditCarCod->text().toInt();
    f.rota = EditRotaCod->text().toInt();
    f.operacao = EditOpnfCod->text().toInt();
    f.operacoes = ComboSta->currentIndex();
    f.staEmbalagem = ComboBoxStaEmb->currentIndex();
    f.flagValor = ComboFlagV->currentIndex();
    f.valor1 = ValorDigitadoConsulta(Edit1);
    f.valor2 = ValorDigitadoConsulta(Edit3);
    if (ComboStaPed->currentIndex() > 0) f.status << ComboStaPed->currentText().left(2);
    else f.status = QStringList{QStringLiteral("AA"), QStringLiteral("AP"), QStringLiteral("CA"), QStringLiteral("EX"), QStringLiteral("FN"),
                                QStringLiteral("FT"), QStringLiteral("RE"), QStringLiteral("RJ"), QStringLiteral("AB"), QStringLiteral("MP"),
                                QStringLiteral("MT"), QStringLiteral("NC"), QStringLiteral("SP"), QStringLiteral("EP")};
    return f;
}

void TFormConsultaPVCar::ToolButton3Click()
{
    // Must be set before the grids are filled, because making the first route current runs
    // MostrarLocalidades() at once, and that reads m_filtro.
    m_filtro = Filtro();
    try {
        const TFiltroSQL sql = SQLConsultaRotas(m_filtro);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        // The lower grids are emptied here because, when no route is found, no row becomes current
        // and nothing else would remove the previous selection's localities and orders.
        GradeLocalidades->setRowCount(0);
        GradePedidos->setRowCount(0);
        preencherGradeCarregamento(GradeRotas, *q, {QStringLiteral("rotacod"), QStringLiteral("rotades")}, true);
        // This is what starts the chain: the change of current cell loads the localities, whose
        // own first row then loads the orders.
        if (GradeRotas->rowCount() > 0) GradeRotas->setCurrentCell(0, 0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Runs from the route grid's signal with the filter of the last selection, narrowed to one route.
// Its query must return the same total columns as the route query, since the totals are stored per
// row here as well.
void TFormConsultaPVCar::MostrarLocalidades(int rota)
{
    const TFiltroSQL sql = SQLConsultaLocalidades(m_filtro, rota);
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    preencherGradeCarregamento(GradeLocalidades, *q, {QStringLiteral("loccod"), QStringLiteral("locdes")}, true);
    if (GradeLocalidades->rowCount() > 0) GradeLocalidades->setCurrentCell(0, 0);
}

void TFormConsultaPVCar::MostrarPedidos(int localidade)
{
    // Remembered so that ToolButton5Click() can repeat the query for the same locality.
    m_localidade = localidade;
    const TFiltroSQL sql = SQLConsultaPedidosLocalidade(m_filtro, localidade);
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    // The names must follow the order of the titles given to GradePedidos, twelve in each: "pvcod"
    // falls under "Cod Pd." and "pvopnfcod" under "OPNF". A name added here needs a title there,
    // otherwise it has no column to go in.
    preencherGradeCarregamento(GradePedidos, *q,
                               {QStringLiteral("pvcod"), QStringLiteral("pvcliparcod"), QStringLiteral("pardes"), QStringLiteral("pvvltotal"),
                                QStringLiteral("pvvltotalate"), QStringLiteral("pvvltotalatecar"), QStringLiteral("tcdes"), QStringLiteral("pvdlanc"),
                                QStringLiteral("vendedor"), QStringLiteral("pvsta"), QStringLiteral("parcnpjcpf"), QStringLiteral("pvopnfcod")},
                               false);
}

void TFormConsultaPVCar::ToolButton4Click()
{
    // The route grid serves as the test for something to print: it is empty before the first
    // selection and after one that finds nothing. The report receives the whole filter, not just
    // the current route.
    if (GradeRotas->rowCount() == 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    try {
        ImprimirRotasPedido(m_filtro);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormConsultaPVCar::ToolButton5Click()
{
    // Both tests are needed: m_localidade is -1 until a locality is first shown, but keeps its old
    // code after a selection that finds nothing, and then only the empty grid tells.
    if (m_localidade < 0 || GradePedidos->rowCount() == 0) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return;
    }
    try {
        // The query is run again instead of reading the grid, so the export works from the typed
        // values of the query and not from the formatted cell texts.
        const TFiltroSQL sql = SQLConsultaPedidosLocalidade(m_filtro, m_localidade);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        // The source works on the open query, so q must stay alive until ExportarDados() returns.
        TFonteConsulta fonte(*q);
        // The name carries the time down to the second, which keeps successive exports apart. It
        // is written without colons, which Windows does not accept in file names.
        ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/Consulta de Pedidos ")
                                 + QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hhmmss")));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormConsultaPVCar::BuscarProdutoEmbalagem()
{
    const int produto = EditProCod->text().toInt();
    // nothing typed, a packaging already chosen, or a product the lookup did not find
    if (produto <= 0 || !Edit2->text().isEmpty() || EditProDes->text().isEmpty()) return;
    const EmbalagensVendaProduto e = ContarEmbalagensVendaProduto(produto, EmpresaAtual);
    // A single packaging is taken without asking, and several open a list to choose from. With
    // none, Edit2 stays blank and Filtro() sends 0 as the packaging.
    if (e.quantidade == 1) {
        Edit2->setText(QString::number(e.embalagem));
        EditEmbDes->setText(e.descricao);
    } else if (e.quantidade > 1) {
        PesquisarCodigoSemFonte({Edit2}, {EditEmbDes}, SQLListaEmbalagensVendaProduto(), false, true, true, {produto, EmpresaAtual});
    }
}

// Acts on the route grid, whose header is the one connected to it; coluna is the index of the
// clicked title.
void TFormConsultaPVCar::DBGrid2TitleClick(int coluna)
{
    BuscarNaGradeConsulta(GradeRotas, coluna, QStringLiteral("Busca de NF"), QStringLiteral("NF não encontrada."));
}

// A plain QWidget does not close on Esc as a QDialog does, so it is handled here. The return keeps
// the key from also reaching the base class, which gets all the others.
void TFormConsultaPVCar::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
