/*
 * Builds a filter form and a result list for customers, then turns the form into a query, a
 * printed document or an export. The constructor creates the widgets and binds the grid to
 * DsRelCli, which reads QRelCli. Selecionar takes a snapshot of the widgets through filtro, has
 * MontarRelacaoClientes produce SQL and arguments, and reopens QRelCli with them. Imprimir and
 * Exportar build no query of their own: they work on whatever QRelCli holds, so the rows they
 * deliver come from the last Selecionar. The row count travels in m_quantidade from Selecionar to
 * the print header.
 */
#include "registers/parties/customers/PaginaRelacaoCli.h"

#include "framework/input/ControlesForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"
#include "registers/parties/customers/LookupsCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {


// The text is read as UTF-8 and may carry an ampersand, which Qt turns into a keyboard mnemonic:
// "&Selecionar" answers to Alt+S. The parent owns the button.
QPushButton *botao(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// the grid's columns, in the order the page shows them
const std::pair<const char *, const char *> kColunas[] = {
    {"cliparcod", "Cod.Cliente"},    {"pardes", "Cliente"},           {"parfan", "Fantasia"},          {"parfone", "Fone"},
    {"clicontato", "Contato"},       {"clircaparcod", "Vendedor"},    {"clirfone1", "Ref.Fone 1"},     {"clircontato1", "Ref.Contato 1"},
    {"clirfone2", "Ref.Fone 2"},     {"clircontato2", "Ref.Contato 2"}, {"cliruaent", "Endereço"},     {"cliducomp", "Dt.Ult.Compra"},
    {"clibaient", "Bairro"},         {"clicepent", "CEP"},            {"mundes", "Município"},         {"munufsigla", "UF"},
    {"locdes", "Localidade"},        {"parcel", "Celular"},           {"clilimdvenc", "Venc.Limite"},  {"parcnpjcpf", "CNPJ/CPF"},
    {"parierg", "IE/RG"},            {"clilim", "Limite"},            {"cliracod", "Cod.Ramo"},        {"rades", "Ramo de Atividade"},
    {"clibloq", "Bloqueado"},        {"clibloqd", "Dt.Bloqueio"},     {"LimDisp", "Limite Disp."},     {"TipoCobrança", "Tipo Cobrança"},
    {"clipz", "Prazo"}};

} // namespace

// Creates the three widgets of one lookup filter and links them. The object names derive from
// nome: "Rota" gives EditRota, bbRota and EditRotaDes. In sqlDescricao the parameter :0 is
// compared with a code, in sqlLista with a description through "like". The widgets are children of
// TabFiltros, so that page must exist before the first call.
TPaginaRelacaoCli::TFiltroCodigo TPaginaRelacaoCli::filtroCodigo(const char *nome, const QString &sqlDescricao, const QString &sqlLista)
{
    TFiltroCodigo f;
    f.codigo = new QLineEdit(TabFiltros);
    f.codigo->setObjectName(QStringLiteral("Edit") + QString::fromLatin1(nome));
    f.codigo->setMaximumWidth(90);
    f.lista = new QToolButton(TabFiltros);
    f.lista->setObjectName(QStringLiteral("bb") + QString::fromLatin1(nome));
    f.lista->setText(QStringLiteral("..."));
    // The list button and the read-only description take no focus, so Tab goes from one code edit
    // to the next instead of stopping three times per filter.
    f.lista->setFocusPolicy(Qt::NoFocus);
    f.descricao = new QLineEdit(TabFiltros);
    f.descricao->setObjectName(QStringLiteral("Edit") + QString::fromLatin1(nome) + QStringLiteral("Des"));
    f.descricao->setReadOnly(true);
    f.descricao->setFocusPolicy(Qt::NoFocus);
    VincularLookupCodigo(f.codigo, f.lista, sqlDescricao, sqlLista, {f.descricao});
    return f;
}

// The order matters here: fields and columns first, then the two pages, the filter widgets, their
// layout, and at last the grid binding, which needs both the grid and the column list.
TPaginaRelacaoCli::TPaginaRelacaoCli(QWidget *pai) : QWidget(pai), DsRelCli(&QRelCli)
{
    setObjectName(QStringLiteral("TabRelacao"));
    QRelCli.nome = QStringLiteral("QRelCli");
    DsRelCli.definirAutoEdicao(false);
    QList<TColunaGrade> colunas;
    // One table feeds both the field labels and the grid columns, so a title changed in kColunas
    // changes in both. Names are decoded as UTF-8 because "TipoCobrança" is a field name with a
    // cedilla; decoded as Latin-1 it would no longer match the query's column.
    for (const auto &[campo, titulo] : kColunas) {
        QRelCli.definirCampo(QString::fromUtf8(campo)).definirRotulo(QString::fromUtf8(titulo));
        colunas << TColunaGrade{QString::fromUtf8(campo), QString::fromUtf8(titulo)};
    }
    // Both credit limit amounts are shown with grouped thousands and two decimals; the other
    // columns get no format here.
    QRelCli.definirCampo(QStringLiteral("clilim")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    QRelCli.definirCampo(QStringLiteral("LimDisp")).definirFormatoExibicao(QStringLiteral("#,##0.00"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PageControlRelacao = new QTabWidget(this);
    PageControlRelacao->setObjectName(QStringLiteral("PageControlRelacao"));
    raiz->addWidget(PageControlRelacao);
    TabFiltros = new QWidget(PageControlRelacao);
    TabFiltros->setObjectName(QStringLiteral("TabFiltros"));
    TabClientes = new QWidget(PageControlRelacao);
    TabClientes->setObjectName(QStringLiteral("TabClientes"));
    PageControlRelacao->addTab(TabFiltros, QStringLiteral("Filtros"));
    PageControlRelacao->addTab(TabClientes, QStringLiteral("Clientes"));

    // --- filters ------------------------------------------------------------------------------
    Vendedor = filtroCodigo("Vendedor", QStringLiteral("select pardes from par join rca on rcaparcod = parcod and parcod=:0"),
                            QStringLiteral("select parcod,pardes as descricao from par join rca on rcaparcod = parcod and pardes like :0 order by pardes"));
    // Four of the filters take their SQL from LookupsCliente; the other four carry their own
    // statements here.
    Localidade = filtroCodigo("Localidade", LookupsCliente::Localidade().descricao, LookupsCliente::Localidade().lista);
    Rota = filtroCodigo("Rota", QStringLiteral("Select RotaDes as Descricao from rota where Rotacod =:0 "),
                        QStringLiteral("Select Rotacod,RotaDes as Descricao from Rota where RotaDes Like :0 Order By Descricao "));
    Cobranca = filtroCodigo("Cobranca", LookupsCliente::TipoCobranca().descricao, LookupsCliente::TipoCobranca().lista);
    RamoAtividade = filtroCodigo("RamoAtividade", LookupsCliente::RamoAtividade().descricao, LookupsCliente::RamoAtividade().lista);
    AreaVenda = filtroCodigo("AreaVenda", LookupsCliente::AreaVenda().descricao, LookupsCliente::AreaVenda().lista);
    LivroPreco = filtroCodigo("LivroPreco", QStringLiteral("select lpdes from lp where lpcod=:0"),
                              QStringLiteral("select lpcod,lpdes from lp where lpdes like :0 order by lpdes"));
    Fornecedor = filtroCodigo("Fornecedor", QStringLiteral("select pardes from forn join par on forparcod =:0 and parcod=forparcod"),
                              QStringLiteral("select forparcod,pardes as Descrição,parcnpjcpf as CNPJCPF,parfan as Fantasia from forn join par on "
                                             "pardes like :0 and forparcod=parcod order by pardes"));

    // The order of the texts in these combos is part of the logic: filtro casts the selected index
    // straight to an enum. "Bloqueado" stands at index 1 and so becomes the
    // TSituacaoClienteRelacao of value 1. Inserting or moving a text requires the same change in
    // the enum.
    ComboSituacaoParc = CriarComboNomeado(TabFiltros, "ComboSituacaoParc", {"Ativo", "Inativo", "Todos"}, 2);
    ComboSituacaoCli = CriarComboNomeado(TabFiltros, "ComboSituacaoCli", {"Desbloqueado", "Bloqueado", "Todos"}, 0);
    ComboOrdenar = CriarComboNomeado(TabFiltros, "ComboOrdenar",
                         {"Cod.Cliente", "Razão", "Fantasia", "Bairro", "Município", "Localidade", "Ramo de Atividade", "CNPJ/CPF"}, 1);
    // The date is fetched once, so both ends of the registration period start on the same day even
    // if midnight passes in between.
    const QDate hoje = DataHoraServidor().date();
    EditDataIni = new QDateEdit(hoje, TabFiltros);
    EditDataIni->setObjectName(QStringLiteral("EditDataIni"));
    EditDataFim = new QDateEdit(hoje, TabFiltros);
    EditDataFim->setObjectName(QStringLiteral("EditDataFim"));
    for (QDateEdit *d : {EditDataIni, EditDataFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), TabFiltros);
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    // Starts checked, so the first filter snapshot has qualquerData set although both date edits
    // hold a date.
    CheckQualquerData->setChecked(true);
    ComboCEP = CriarComboNomeado(TabFiltros, "ComboCEP", {"CEP de Cadastro", "CEP de Cobrança", "CEP de Entrega"}, 0);
    EditCEP = new QLineEdit(TabFiltros);
    EditCEP->setObjectName(QStringLiteral("EditCEP"));
    EditCEP->setMaxLength(10);
    TCompCtrl::Create(EditCEP)->SomenteNumeros();
    CheckClientesNovos = new QCheckBox(QStringLiteral("Somente Clientes Novos ( Sem Limite de Crédito, Cobrança ou Plano definidos)"), TabFiltros);
    CheckClientesNovos->setObjectName(QStringLiteral("CheckClientesNovos"));
    ComboContribuinte = CriarComboNomeado(TabFiltros, "ComboContribuinte",
                              {"Todos", "Contribuinte ICMS", "Simples Nacional", "Somente clientes sem contribuição"}, 0);
    // The position counts here too: cabecalho takes index 1 as the synthetic model and any other
    // index as the analytic one.
    ComboModelo = CriarComboNomeado(TabFiltros, "ComboModelo", {"Analítico", "Sitético"}, 0);
    bbSelecionar = botao(TabFiltros, "bbSelecionar", "&Selecionar");
    bbImprimir = botao(TabFiltros, "bbImprimir", "Imprimir");
    bbExportar = botao(TabFiltros, "bbExportar", "Exportar");

    // The grid has six columns, 0 to 5. The variable linha is the next free row, shared by
    // reference with the helpers below.
    auto *g = new QGridLayout(TabFiltros);
    int linha = 0;
    auto rotulo = [this](const char *t) { return new QLabel(QString::fromUtf8(t), TabFiltros); };
    // Adds a whole row: label, code and button in columns 0 to 2, description across 3 to 5. It
    // moves linha on by itself.
    auto codigo = [&](const char *titulo, const TFiltroCodigo &f) {
        g->addWidget(rotulo(titulo), linha, 0);
        g->addWidget(f.codigo, linha, 1);
        g->addWidget(f.lista, linha, 2);
        g->addWidget(f.descricao, linha, 3, 1, 3);
        ++linha;
    };
    codigo("Vendedor", Vendedor);
    codigo("Localidade", Localidade);
    codigo("Rota", Rota);
    codigo("Cobrança", Cobranca);
    codigo("Ramo Atividade", RamoAtividade);
    codigo("Area de Venda", AreaVenda);
    codigo("Livro de Preço", LivroPreco);
    codigo("Fornecedor", Fornecedor);
    // Fills only half a row and leaves linha alone, so two calls can share a row; the caller
    // increments it afterwards. With coluna 0 the widget spans columns 1 and 2, with coluna 3 it
    // sits in column 4 alone.
    auto par = [&](const char *titulo, QWidget *w, int coluna) {
        g->addWidget(rotulo(titulo), linha, coluna);
        g->addWidget(w, linha, coluna + 1, 1, coluna == 0 ? 2 : 1);
    };
    par("Situação Parc.", ComboSituacaoParc, 0);
    par("Situação Cli.", ComboSituacaoCli, 3);
    ++linha;
    par("Ordenar por:", ComboOrdenar, 0);
    par("Tipo de Contribuinte", ComboContribuinte, 3);
    ++linha;
    g->addWidget(rotulo("Dt. Cadastro"), linha, 0);
    auto *datas = new QHBoxLayout;
    datas->addWidget(EditDataIni);
    datas->addWidget(rotulo("a"));
    datas->addWidget(EditDataFim);
    datas->addWidget(CheckQualquerData);
    datas->addStretch();
    g->addLayout(datas, linha, 1, 1, 5);
    ++linha;
    g->addWidget(rotulo("CEP"), linha, 0);
    g->addWidget(ComboCEP, linha, 1, 1, 2);
    g->addWidget(EditCEP, linha, 3);
    ++linha;
    g->addWidget(CheckClientesNovos, linha, 0, 1, 6);
    ++linha;
    g->addWidget(rotulo("Modelo"), linha, 0);
    g->addWidget(ComboModelo, linha, 1, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bbSelecionar);
    botoes->addWidget(bbImprimir);
    botoes->addWidget(bbExportar);
    g->addLayout(botoes, linha, 3, 1, 3);
    // Spare width goes to the last column and spare height to the empty row below the buttons,
    // which keeps the filters packed at the top.
    g->setColumnStretch(5, 1);
    g->setRowStretch(linha + 1, 1);

    // --- list -----------------------------------------------------------------------------------
    auto *lista = new QVBoxLayout(TabClientes);
    DBGridRelCli = new QTableView(TabClientes);
    DBGridRelCli->setObjectName(QStringLiteral("DBGridRelCli"));
    DBGridRelCli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRelCli->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->addWidget(DBGridRelCli);
    PanelQuantidade = new QLabel(TabClientes);
    PanelQuantidade->setObjectName(QStringLiteral("PanelQuantidade"));
    // Stays hidden until Selecionar finds that no status bar took the count.
    PanelQuantidade->hide();
    lista->addWidget(PanelQuantidade);
    VincularGrade(DBGridRelCli, &DsRelCli, colunas);

    // The three actions run inside ExecutarTratandoExcecao because Qt does not support exceptions
    // that leave a slot and cross its event loop.
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(bbImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(bbExportar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });
}

// Copies the widgets as they stand, without checking them: an untouched code edit yields an empty
// string, and the dates are filled in even when qualquerData is true. What each value means for
// the query is left to MontarRelacaoClientes.
TFiltroRelacaoClientes TPaginaRelacaoCli::filtro() const
{
    TFiltroRelacaoClientes f;
    f.vendedor = Vendedor.codigo->text();
    f.localidade = Localidade.codigo->text();
    f.rota = Rota.codigo->text();
    f.cobranca = Cobranca.codigo->text();
    f.ramoAtividade = RamoAtividade.codigo->text();
    f.areaVenda = AreaVenda.codigo->text();
    f.livroPreco = LivroPreco.codigo->text();
    f.fornecedor = Fornecedor.codigo->text();
    f.qualquerData = CheckQualquerData->isChecked();
    f.dataInicial = EditDataIni->date();
    f.dataFinal = EditDataFim->date();
    // This and the casts below rely on the combo order set in the constructor. For example,
    // "Município" is index 4 of ComboOrdenar and becomes the TOrdemRelacaoClientes of value 4.
    f.situacaoParceiro = static_cast<TSituacaoRelacao>(ComboSituacaoParc->currentIndex());
    f.situacaoCliente = static_cast<TSituacaoClienteRelacao>(ComboSituacaoCli->currentIndex());
    f.tipoCEP = static_cast<TCEPRelacao>(ComboCEP->currentIndex());
    f.cep = EditCEP->text();
    f.somenteNovos = CheckClientesNovos->isChecked();
    f.contribuinte = static_cast<TContribuinteRelacao>(ComboContribuinte->currentIndex());
    f.ordem = static_cast<TOrdemRelacaoClientes>(ComboOrdenar->currentIndex());
    return f;
}

void TPaginaRelacaoCli::Selecionar()
{
    // Built before the query is closed, so an exception while building leaves the previous list
    // and its count in place.
    const TConsultaRelacao c = MontarRelacaoClientes(filtro(), EmpresaAtual);
    QRelCli.fechar();
    // Reset before opening: if AbrirTabela throws, the header does not carry the count of a list
    // that is already closed.
    m_quantidade = 0;
    QRelCli.definirSQL(c.sql);
    QRelCli.definirParametros(c.argumentos);
    AbrirTabela(QRelCli);
    m_quantidade = QRelCli.quantidadeRegistros();
    const QString quantidade = TextoQuantidadeClientes(m_quantidade);
    // The result tells whether the window showed the text in its panel 2. If not, the label under
    // the grid shows it instead, so the count appears in one place only.
    const bool naBarra = DefinirTextoPainel(window(), 2, quantidade);
    PanelQuantidade->setText(quantidade);
    PanelQuantidade->setVisible(!naBarra);
    QRelCli.primeiro();
    // Comes last, so a failed selection leaves the user on the filters page.
    PageControlRelacao->setCurrentWidget(TabClientes);
}

// The count is the one stored by the last Selecionar, while the model is read now: switching
// ComboModelo and printing again needs no new selection. The salesperson goes in as the looked-up
// description, not the code.
TCabecalhoRelacaoClientes TPaginaRelacaoCli::cabecalho() const
{
    TCabecalhoRelacaoClientes c;
    c.empresa = NomeEmpresa();
    c.vendedor = Vendedor.descricao->text();
    c.quantidade = m_quantidade;
    c.modelo = ComboModelo->currentIndex() == 1 ? TModeloRelacao::Sintetico : TModeloRelacao::Analitico;
    return c;
}

void TPaginaRelacaoCli::Imprimir()
{
    const TCabecalhoRelacaoClientes c = cabecalho();
    // The pointer owns the document and frees it when this method returns, so a replacement for
    // Visualizar must not keep it. A null document means there is nothing to show and ends the
    // method quietly.
    std::unique_ptr<QTextDocument> documento(DocumentoRelacaoClientes(QRelCli, c));
    if (documento) Visualizar(documento.get(), TituloRelacaoClientes(c.modelo), window());
}

void TPaginaRelacaoCli::Exportar()
{
    // The adapter lives on the stack and refers to the open query, so the export has to be
    // finished with it when ExportarDados returns. ComboModelo plays no part here.
    TFonteDataSet fonte(QRelCli);
    ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Relacao_de_clientes ")));
}
