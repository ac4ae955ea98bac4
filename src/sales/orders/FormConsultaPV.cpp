/*
 * Builds the sales order query screen: a tab of filters, a tab with the order list and its
 * details, and a tab that groups the selection by product. Filtro turns the controls into one
 * FiltroConsultaPedido, which feeds the SQL of the list, the totals and the grouping, and also the
 * report parameters. Moving to another row of the list runs QueryPVAfterScroll, which fills the
 * detail tabs from data kept on the row and from further queries. The company the list was loaded
 * for stays in m_empresaLista, so details and copies refer to the listed orders. linhaPesquisa
 * must register the search fields before Filtro or a lookup runs, as both read its maps.
 */
#include "sales/orders/FormConsultaPV.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/EventosForm.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/Pedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Status codes as sent in the filter. The position links three things: this array, the titles
// below and ChecksStatus, so a new status has to be inserted at the same index in both arrays and
// the constructor's loop count of 7 raised with it.
const char *const kStatusConsultaPV[] = {"AP", "AB", "AA", "MP", "MT", "FT", "EX"};
// The titles hold accented letters and are decoded with fromUtf8; the codes above are plain ASCII
// and go through fromLatin1.
const char *const kTitulosStatusConsultaPV[] = {"AP - Orçamento", "AB - Aceito Bloqueado - Reserva", "AA - Aceito Aprovado - Reserva",
                                                "MP - Mapeado - Reserva", "MT - Montado - Reserva", "FT - Faturado", "EX - Excluído"};

// Pairs a header text with the name of the result field shown under it. The table built from it
// sets the column count, the headers and the loading loop together, but some code reads cells by
// fixed position: 0, 1 and 2 for order, customer code and customer name, and 25 for pvrcaparcod.
// Inserting a column before one of these means changing those numbers too.
struct ColunaListaConsultaPV {
    const char *titulo;
    const char *campo;
};
// The order list's columns in the grid's order.
const ColunaListaConsultaPV kColunasListaConsultaPV[] = {
    {"Codigo", "pvcod"},           {"Cód.Cliente", "pvcliparcod"},  {"Cliente", "cli_pardes"},      {"Fantasia", "cli_parfan"},
    {"Apelido", "pvnomecliente"},  {"Dt.Lanc", "pvcadhorario"},     {"Status", "pvsta"},            {"NFe", "nfnum"},
    {"Valor Pedido", "pvvltotal"}, {"Valor Atendido", "pvvltotalate"}, {"Valor At. Car.", "pvvltotalatecar"}, {"Cob.", "pvtccod"},
    {"Tipo Cobrança", "tcdes"},    {"Núm Ped Palm", "pvnumped"},    {"Carreg.", "pvcarcod"},        {"Cód.Veículo", "veicod"},
    {"Veículo", "veides"},         {"Cód.Motorista", "carmotparcod"}, {"Motorista", "mot_pardes"},  {"Operação", "opnfdes"},
    {"Plano PG", "plpgcod"},       {"Plano", "plpgdes"},            {"Cód.Localidade", "loccod"},   {"Localidade", "locdes"},
    {"Canal Ate.", "pvcanal"},     {"RCA", "pvrcaparcod"},          {"Nome RCA", "rca_parfan"},     {"Ordem Prod.", "pvcbopcod"},
    {"Cód.Funcionário", "pvcadusuparcod"}, {"Funcionário Exclusão", "usuarioex"}, {"Data Exclusão", "pvalthorario"},
    {"Motivo Exclusão", "pvacao"}};

// "Formato": view, PDF, XLS, appended to the row; view chosen.
QButtonGroup *CriarFormatoConsultaPV(QWidget *pai, QHBoxLayout *linha, const QString &nome)
{
    // The group box owns the layout, the radio buttons and the button group, so they are destroyed
    // with the page and callers keep just the returned pointer.
    auto *caixa = new QGroupBox(QStringLiteral("Formato"), pai);
    caixa->setObjectName(nome);
    auto *h = new QHBoxLayout(caixa);
    auto *grupo = new QButtonGroup(caixa);
    const QStringList opcoes{QStringLiteral("Visualizar"), QStringLiteral("PDF"), QStringLiteral("XLS")};
    for (int i = 0; i < opcoes.size(); ++i) {
        auto *r = new QRadioButton(opcoes[i], caixa);
        // The first option starts checked and the group is exclusive, so checkedId() has a valid
        // answer even when the user never touches the format.
        r->setChecked(i == 0);
        // The id is the position in the list: 0 for view, 1 for PDF, 2 for XLS. imprimir hands
        // this number to the report viewer unchanged, so reordering the options changes what gets
        // produced.
        grupo->addButton(r, i);
        h->addWidget(r);
    }
    linha->addWidget(caixa);
    return grupo;
}

// Row colours for the grids. The legend labels under the list repeat them as #008000 and #FF0000
// in their style sheets, so a colour changed here must be changed there as well.
const QColor kCorObservacaoConsultaPV(0x00, 0x80, 0x00);
const QColor kCorPendenteConsultaPV(0xFF, 0x00, 0x00);

} // namespace

// Creates the widgets first, then wraps the code fields in search rows, then places them in
// layouts, and connects the toolbar, print buttons and grids at the end, when the widgets those
// handlers touch exist. It queries the database for the current date and the operation types, so a
// working connection is needed before the form is created.
TFormConsultaPV::TFormConsultaPV(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConsultaPV"));
    setWindowTitle(QStringLiteral("Consulta Pedido de Venda"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona os pedidos"}, {"ToolButton3", "Salvar Como", "Copia o pedido"},
                                           BotaoSair}));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    ToolButton3 = BotaoBarra(this, QStringLiteral("ToolButton3"));
    QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("CONSULTA PEDIDO DE VENDA [v26.08.18.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *filtros = new QWidget(PageControl);
    auto *resultado = new QWidget(PageControl);
    auto *agrupado = new QWidget(PageControl);
    PageControl->addTab(filtros, QStringLiteral("Filtros"));
    PageControl->addTab(resultado, QStringLiteral("Resultado"));
    PageControl->addTab(agrupado, QStringLiteral("Agrupado por Produto"));
    v->addWidget(PageControl, 1);

    auto *g = new QGridLayout;
    // The day comes from the database, not from the workstation clock. The cast to text yields a
    // form such as 2024-03-15, which Qt::ISODate can parse; both ends of the period start on that
    // day.
    const QDate hoje = QDate::fromString(ValorTexto(SelecionarValor(QStringLiteral("select current_date::text"))), Qt::ISODate);
    ComboData = new QComboBox(filtros);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    // Filtro sends the index of this combo, not its text: 0 for the first date, 1 for the second,
    // 2 for the blank entry. The order of the entries is therefore part of the query's input.
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Faturamento"), QString()});
    Dti = new QDateEdit(hoje, filtros);
    Dtf = new QDateEdit(hoje, filtros);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf->setObjectName(QStringLiteral("Dtf"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    Editpvcod = CriarEditCodigoConsulta(filtros, QStringLiteral("Editpvcod"));
    EditpvCodRem = CriarEditCodigoConsulta(filtros, QStringLiteral("EditpvCodRem"));
    cbBloq = new QCheckBox(QStringLiteral("Bloqueados"), filtros);
    cbBloq->setObjectName(QStringLiteral("cbBloq"));
    EditCarCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditCarCod"));
    Editcli = CriarEditCodigoConsulta(filtros, QStringLiteral("Editcli"));
    EditApelido = new QLineEdit(filtros);
    EditApelido->setObjectName(QStringLiteral("EditApelido"));
    EditRcaCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditRcaCod"), true);
    EditRcaAltCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditRcaAltCod"));
    // This box does not enter the order filter. ObterSQLPesquisa reads it as rcaAtivo for the
    // lookup searches, which is why it sits in the row of the alternative representative.
    cbSit = new QCheckBox(QStringLiteral("Ativo"), filtros);
    cbSit->setObjectName(QStringLiteral("cbSit"));
    cbSit->setChecked(true);
    EditOpnfCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditOpnfCod"));
    cbTOPNFCod = new QComboBox(filtros);
    cbTOPNFCod->setObjectName(QStringLiteral("cbTOPNFCod"));
    // Index 0 means no restriction. Filtro copies the text just for an index above 0, so this
    // entry has to stay first, ahead of the codes read from the table.
    cbTOPNFCod->addItem(QStringLiteral("Todos"));
    auto tipos = AbrirConsulta(QStringLiteral("select distinct topnfcod from topnf order by topnfcod"));
    for (tipos->primeiro(); !tipos->eof(); tipos->proximo()) cbTOPNFCod->addItem(tipos->texto(QStringLiteral("topnfcod")));
    EditGrupoCliCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditGrupoCliCod"));
    EditAVCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditAVCod"));
    EditRotaCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditRotaCod"));
    EditLoccod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditLoccod"));
    EditPromCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditPromCod"));
    EditSup = CriarEditCodigoConsulta(filtros, QStringLiteral("EditSup"));
    EditDepp = CriarEditCodigoConsulta(filtros, QStringLiteral("EditDepp"));
    EditCat = CriarEditCodigoConsulta(filtros, QStringLiteral("EditCat"));
    EditProCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditProCod"));
    EditUveCod = CriarEditCodigoConsulta(filtros, QStringLiteral("EditUveCod"));
    cbPfPj = new QComboBox(filtros);
    cbPfPj->setObjectName(QStringLiteral("cbPfPj"));
    cbPfPj->addItems({QStringLiteral("Todos"), QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Juridica")});
    MaskCnpjCpf = new QLineEdit(filtros);
    MaskCnpjCpf->setObjectName(QStringLiteral("MaskCnpjCpf"));
    // Matches the initial index 0 of cbPfPj: a document number can be typed once a type of person
    // has been chosen.
    MaskCnpjCpf->setEnabled(false);
    auto *rotuloDocumento = new QLabel(QStringLiteral("CPF / CNPJ"), filtros);
    // Switches the document field between no mask (0), the 11-digit CPF mask (1) and the 14-digit
    // CNPJ mask (2). The old text is cleared first because digits typed under one mask do not fit
    // the other. The label is captured by pointer and is the same one placed beside the field
    // further down, so its caption follows the choice.
    connect(cbPfPj, &QComboBox::currentIndexChanged, this, [this, rotuloDocumento](int i) {
        MaskCnpjCpf->clear();
        MaskCnpjCpf->setEnabled(i > 0);
        if (i == 1) MaskCnpjCpf->setInputMask(QStringLiteral("999.999.999-99;_"));
        if (i == 2) MaskCnpjCpf->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
        if (i == 0) MaskCnpjCpf->setInputMask(QString());
        rotuloDocumento->setText(i == 1 ? QStringLiteral("CPF") : i == 2 ? QStringLiteral("CNPJ") : QStringLiteral("CPF / CNPJ"));
        if (i > 0) MaskCnpjCpf->setFocus();
    });
    ComboSta = CriarComboOperacoesConsulta(filtros);
    // The helper receives the comparison combo and the two value fields as members; nothing else
    // in this constructor sets them, and Filtro dereferences all three.
    QHBoxLayout *valor = CriarFiltroValorConsulta(filtros, ComboFlagV, Edit1, Edit3);
    cbCortes = new QComboBox(filtros);
    cbCortes->setObjectName(QStringLiteral("cbCortes"));
    cbCortes->addItems({QStringLiteral("Todos"), QStringLiteral("Com Cortes"), QStringLiteral("Sem Cortes")});
    cbCanalAtendimento = new QComboBox(filtros);
    cbCanalAtendimento->setObjectName(QStringLiteral("cbCanalAtendimento"));
    cbCanalAtendimento->addItems({QStringLiteral("Todos"), QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QStringLiteral("Força de Vendas (Palm)")});
    ComboBox1 = new QComboBox(filtros);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Cliente")});
    CheckBox1 = new QCheckBox(QStringLiteral("Crescente"), filtros);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Editpvpedcli = new QLineEdit(filtros);
    Editpvpedcli->setObjectName(QStringLiteral("Editpvpedcli"));
    Editpvpedcli->setMaxLength(15);
    using P = TCampoPesquisaConsultaPV;
    // From here each code field is moved into a row with its button and description. The fields
    // must already exist, and the grid below has to receive the returned row, not the bare field.
    QWidget *linhaCarregamento = linhaPesquisa(EditCarCod, P::Carregamento);
    QWidget *linhaCliente = linhaPesquisa(Editcli, P::Cliente);
    // The one row created with multiple selection; Filtro has a matching branch for several
    // representatives.
    QWidget *linhaRca = linhaPesquisa(EditRcaCod, P::Rca, true);
    auto *linhaRcaAlt = linhaPesquisa(EditRcaAltCod, P::RcaAlternativo);
    // layout() returns a plain QLayout pointer. The cast holds because linhaPesquisa installs a
    // QHBoxLayout on the row it returns; a different layout there would make it invalid.
    static_cast<QHBoxLayout *>(linhaRcaAlt->layout())->addWidget(cbSit);
    QWidget *linhaOperacao = linhaPesquisa(EditOpnfCod, P::Operacao);
    QWidget *linhaGrupo = linhaPesquisa(EditGrupoCliCod, P::GrupoCliente);
    QWidget *linhaArea = linhaPesquisa(EditAVCod, P::AreaVenda);
    QWidget *linhaRota = linhaPesquisa(EditRotaCod, P::Rota);
    QWidget *linhaLocalidade = linhaPesquisa(EditLoccod, P::Localidade);
    QWidget *linhaPromotor = linhaPesquisa(EditPromCod, P::Promotor);
    QWidget *linhaSupervisor = linhaPesquisa(EditSup, P::Supervisor);
    QWidget *linhaDepartamento = linhaPesquisa(EditDepp, P::Departamento);
    QWidget *linhaCategoria = linhaPesquisa(EditCat, P::Categoria);
    QWidget *linhaProduto = linhaPesquisa(EditProCod, P::Produto);
    QWidget *linhaEmbalagem = linhaPesquisa(EditUveCod, P::Embalagem);
    // another product makes the chosen packaging meaningless
    connect(EditProCod, &QLineEdit::textChanged, EditUveCod, [this] { EditUveCod->clear(); });
    // a representative who may not see other representatives' sales sees his own only
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        // The user's own partner code is written before the field is locked. It then reaches the
        // list, the totals and the reports through Filtro like a typed code.
        EditRcaCod->setText(QString::number(ParceiroUsuarioLogado));
        EditRcaCod->setReadOnly(true);
        // Read-only stops typing but not a setText made by code, so the search button is disabled
        // as well; otherwise the lookup could put another representative in the field.
        if (auto *b = linhaRca->findChild<QToolButton *>()) b->setEnabled(false);
    }

    auto *data = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{ComboData, Dti, Dtf, CheckQData}) data->addWidget(w);
    data->addStretch();
    g->addWidget(new QLabel(QStringLiteral("Data"), filtros), 0, 0);
    g->addLayout(data, 0, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Valor do Pedido"), filtros), 1, 0);
    g->addLayout(valor, 1, 1, 1, 5);
    // Label and field pairs in reading order, three per grid line. An empty label keeps the column
    // for a field that carries its own caption, such as a check box.
    const QList<QPair<QString, QWidget *>> campos{
        {QStringLiteral("Cod. Pedido"), Editpvcod},        {QStringLiteral("Cod. Força de Vendas"), EditpvCodRem}, {QString(), cbBloq},
        {QStringLiteral("Carregamento"), linhaCarregamento},      {QStringLiteral("Cliente"), linhaCliente},                  {QStringLiteral("Apelido"), EditApelido},
        {QStringLiteral("R.C.A."), linhaRca},            {QStringLiteral("R.C.A. Alt."), linhaRcaAlt},       {QStringLiteral("Operação"), linhaOperacao},
        {QStringLiteral("Tipo Opnf"), cbTOPNFCod},         {QStringLiteral("Grupo Cliente"), linhaGrupo},   {QStringLiteral("Área Venda"), linhaArea},
        {QStringLiteral("Rota"), linhaRota},             {QStringLiteral("Localidade"), linhaLocalidade},           {QStringLiteral("Promotor"), linhaPromotor},
        {QStringLiteral("Supervisor"), linhaSupervisor},           {QStringLiteral("Departamento"), linhaDepartamento},           {QStringLiteral("Categoria"), linhaCategoria},
        {QStringLiteral("Tipo Pessoa"), cbPfPj},           {QString(), MaskCnpjCpf},                             {QStringLiteral("Operações"), ComboSta},
        {QStringLiteral("Produto"), linhaProduto},           {QStringLiteral("Embalagem"), linhaEmbalagem},            {QStringLiteral("Cortes"), cbCortes},
        {QStringLiteral("Canal Atendimento"), cbCanalAtendimento}, {QStringLiteral("Pedido do Cliente"), Editpvpedcli},
        {QStringLiteral("Ordenar por"), ComboBox1},        {QString(), CheckBox1}};
    for (int i = 0; i < campos.size(); ++i) {
        // The document field reuses the label that the cbPfPj handler renames. A new label here
        // would leave the visible caption unchanged when the type of person changes.
        QWidget *rotulo = campos[i].second == MaskCnpjCpf ? static_cast<QWidget *>(rotuloDocumento) : new QLabel(campos[i].first, filtros);
        g->addWidget(rotulo, 2 + i / 3, (i % 3) * 2);
        g->addWidget(campos[i].second, 2 + i / 3, (i % 3) * 2 + 1);
    }
    auto *status = new QHBoxLayout;
    cbMarcarTodos = new QCheckBox(QStringLiteral("Marcar todos"), filtros);
    cbMarcarTodos->setObjectName(QStringLiteral("cbMarcarTodos"));
    status->addWidget(cbMarcarTodos);
    // Boxes are appended in the order of the code array, since Filtro turns a box back into its
    // code by index. Object names carry the code, for example chkPVAP.
    for (int i = 0; i < 7; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(kTitulosStatusConsultaPV[i]), filtros);
        c->setObjectName(QStringLiteral("chkPV") + QString::fromLatin1(kStatusConsultaPV[i]));
        ChecksStatus << c;
        status->addWidget(c);
    }
    // Works in one direction: ticking or clearing this box sets all the status boxes, while
    // changing a single status box afterwards leaves this one as it was.
    connect(cbMarcarTodos, &QCheckBox::toggled, this, [this](bool marcar) {
        for (QCheckBox *c : std::as_const(ChecksStatus)) c->setChecked(marcar);
    });
    auto *vf = new QVBoxLayout(filtros);
    vf->addLayout(g);
    vf->addLayout(status);
    vf->addStretch();
    auto *vr = new QVBoxLayout(resultado);
    auto *divisor = new QSplitter(Qt::Vertical, resultado);
    DBGrid2 = CriarGradeConsulta(divisor, QStringLiteral("DBGrid2"));
    // Taken from the column table, so headers and loaded cells stay in step when a column is added
    // at its end.
    DBGrid2->setColumnCount(int(std::size(kColunasListaConsultaPV)));
    for (int c = 0; c < DBGrid2->columnCount(); ++c)
        DBGrid2->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kColunasListaConsultaPV[c].titulo)));
    PageControlDetalhes = new QTabWidget(divisor);
    PageControlDetalhes->setObjectName(QStringLiteral("PageControlDetalhes"));
    DBGrid3 = CriarGradeConsulta(PageControlDetalhes, QStringLiteral("DBGrid3"));
    PageControlDetalhes->addTab(DBGrid3, QStringLiteral("Itens"));
    // Creates a read-only note page and adds it at once, so the order of the calls below is the
    // order of the tabs.
    const auto memo = [this](const char *nome, const QString &aba) {
        auto *m = new QPlainTextEdit(PageControlDetalhes);
        m->setObjectName(QString::fromLatin1(nome));
        m->setReadOnly(true);
        PageControlDetalhes->addTab(m, aba);
        return m;
    };
    MemoObsNF = memo("MemoObsNF", QStringLiteral("Observação da Nota Fiscal"));
    MemoObsPed = memo("MemoObsPed", QStringLiteral("Observação do Pedido"));
    MemoObsMapa = memo("MemoObsMapa", QStringLiteral("Obeservação do Mapeamento"));
    auto *fv = new QWidget(PageControlDetalhes);
    auto *hfv = new QHBoxLayout(fv);
    DBGridFVPed = CriarGradeConsulta(fv, QStringLiteral("DBGridFVPed"));
    DBGridFVItens = CriarGradeConsulta(fv, QStringLiteral("DBGridFVItens"));
    auto *retorno = new QVBoxLayout;
    retorno->addWidget(new QLabel(QStringLiteral("Retorno ( o que o sistema retorna para o palm )"), fv));
    MemoFVRetorno = new QPlainTextEdit(fv);
    MemoFVRetorno->setObjectName(QStringLiteral("MemoFVRetorno"));
    MemoFVRetorno->setReadOnly(true);
    retorno->addWidget(MemoFVRetorno);
    hfv->addWidget(DBGridFVPed, 2);
    hfv->addLayout(retorno, 1);
    hfv->addWidget(DBGridFVItens, 2);
    PageControlDetalhes->addTab(fv, QStringLiteral("Informações Força de venda"));
    // Fixes the order inside the splitter, list above and details below; the stretch factors that
    // follow address them as 0 and 1 and share extra height 3 to 2.
    divisor->addWidget(DBGrid2);
    divisor->addWidget(PageControlDetalhes);
    divisor->setStretchFactor(0, 3);
    divisor->setStretchFactor(1, 2);
    vr->addWidget(divisor, 1);
    auto *rodape = new QHBoxLayout;
    auto *legendaObs = new QLabel(QStringLiteral("Com Observação"), resultado);
    legendaObs->setStyleSheet(QStringLiteral("color: #008000"));
    auto *legendaBloq = new QLabel(QStringLiteral("Bloqueados/Pendentes"), resultado);
    legendaBloq->setStyleSheet(QStringLiteral("color: #FF0000"));
    rodape->addWidget(legendaObs);
    rodape->addWidget(legendaBloq);
    rodape->addStretch();
    RadioFormato = CriarFormatoConsultaPV(resultado, rodape, QStringLiteral("RadioFormato"));
    bbImprimirSintetico = new QPushButton(QStringLiteral(" &Imprimir Sintético"), resultado);
    bbImprimirSintetico->setObjectName(QStringLiteral("bbImprimirSintetico"));
    bbImprimirAnalitico = new QPushButton(QStringLiteral(" Imprimir &Analítico"), resultado);
    bbImprimirAnalitico->setObjectName(QStringLiteral("bbImprimirAnalitico"));
    rodape->addWidget(bbImprimirSintetico);
    rodape->addWidget(bbImprimirAnalitico);
    vr->addLayout(rodape);
    LabelTotais = new QLabel(resultado);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    vr->addWidget(LabelTotais);

    auto *va = new QVBoxLayout(agrupado);
    DBGrid6 = CriarGradeConsulta(agrupado, QStringLiteral("DBGrid6"));
    va->addWidget(DBGrid6, 1);
    auto *rodapeAgrup = new QHBoxLayout;
    rodapeAgrup->addStretch();
    // Separate from RadioFormato, so the format picked on the grouped tab does not affect the two
    // reports of the result tab.
    RadioFormatoAgrup = CriarFormatoConsultaPV(agrupado, rodapeAgrup, QStringLiteral("RadioFormatoAgrup"));
    bbImprimirAgrupPro = new QPushButton(QStringLiteral(" &Imprimir"), agrupado);
    bbImprimirAgrupPro->setObjectName(QStringLiteral("bbImprimirAgrupPro"));
    rodapeAgrup->addWidget(bbImprimirAgrupPro);
    va->addLayout(rodapeAgrup);

    connect(tbSelecionar, &QToolButton::clicked, this, [this] { tbSelecionarClick(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    // "Salvar Como" makes a new order; the reports write nothing
    protegerAcao(ToolButton3, TDireito::Incluir);
    for (QObject *leitura : {bbImprimirSintetico, bbImprimirAnalitico, bbImprimirAgrupPro}) declararSemGravacao(leitura);
    connect(bbImprimirSintetico, &QPushButton::clicked, this, [this] { bbImprimirSinteticoClick(); });
    connect(bbImprimirAnalitico, &QPushButton::clicked, this, [this] { bbImprimirAnaliticoClick(); });
    connect(bbImprimirAgrupPro, &QPushButton::clicked, this, [this] { bbImprimirAgrupProClick(); });
    // The signal also fires when just the column changes. Comparing the new row with the previous
    // one avoids running the detail queries again while the user moves sideways within the same
    // order.
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior) {
        if (linha != anterior) QueryPVAfterScroll();
    });
    // The grid pointer is captured by value, so each connection keeps its own grid after the loop
    // variable has moved on. Inside the loop g is a table, not the filter layout declared earlier.
    for (QTableWidget *g : {DBGrid2, DBGrid3, DBGrid6})
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int coluna) { TituloClicado(g, coluna); });
    connect(sair, &QToolButton::clicked, this, [this] { close(); });
    resize(1280, 690);
}

// Takes a snapshot of the controls without changing them. Numeric fields go through toInt, which
// yields 0 for empty or non-numeric text, so an untouched code field arrives as 0. Combos are sent
// as indexes, so the order of their entries matters here too.
FiltroConsultaPedido TFormConsultaPV::Filtro() const
{
    FiltroConsultaPedido f;
    f.empresa = EmpresaAtual;
    f.tipoData = ComboData->currentIndex();
    f.qualquerData = CheckQData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.pedido = Editpvcod->text().toInt();
    f.codigoRemoto = EditpvCodRem->text();
    f.bloqueados = cbBloq->isChecked();
    f.carregamento = EditCarCod->text().toInt();
    f.flagValor = ComboFlagV->currentIndex();
    f.valor1 = ValorDigitadoConsulta(Edit1);
    f.valor2 = ValorDigitadoConsulta(Edit3);
    f.cliente = Editcli->text().toInt();
    f.apelido = EditApelido->text();
    // After a multiple choice the field shows the TextoVarios marker instead of codes, and the
    // real codes have to be fetched from the lookup. Any other text is parsed as typed. The map
    // entry exists because the constructor passed this field to linhaPesquisa.
    if (EditRcaCod->text() == TextoVarios) {
        for (const QString &c : m_lookups.value(EditRcaCod)->CodigosSelecionados()) f.rcas << c.trimmed().toInt();
    } else {
        f.rcas = CodigosDigitadosConsulta(EditRcaCod);
    }
    f.rcaAlternativo = EditRcaAltCod->text().toInt();
    f.operacao = EditOpnfCod->text().toInt();
    if (cbTOPNFCod->currentIndex() > 0) f.tipoOperacao = cbTOPNFCod->currentText();
    f.grupoCliente = EditGrupoCliCod->text().toInt();
    f.areaVenda = EditAVCod->text().toInt();
    f.rota = EditRotaCod->text().toInt();
    f.localidade = EditLoccod->text().toInt();
    f.promotor = EditPromCod->text().toInt();
    f.supervisor = EditSup->text().toInt();
    f.departamento = EditDepp->text().toInt();
    f.categoria = EditCat->text().toInt();
    f.tipoPessoa = cbPfPj->currentIndex();
    // QLineEdit drops the mask's blanks but keeps its separators, so the number arrives
    // punctuated, and an untouched CPF field arrives as "..-" rather than as an empty string.
    if (f.tipoPessoa > 0) f.cnpjCpf = MaskCnpjCpf->text();
    f.operacoes = ComboSta->currentIndex();
    f.produto = EditProCod->text().toInt();
    f.embalagem = EditUveCod->text().toInt();
    f.ordenarPor = ComboBox1->currentIndex();
    f.crescente = CheckBox1->isChecked();
    // The same index serves the box and the code: with the second and third boxes ticked, the list
    // becomes AB, AA. No box ticked gives an empty list.
    for (int i = 0; i < ChecksStatus.size(); ++i)
        if (ChecksStatus[i]->isChecked()) f.status << QString::fromLatin1(kStatusConsultaPV[i]);
    f.cortes = cbCortes->currentIndex();
    f.canal = cbCanalAtendimento->currentIndex();
    f.pedidoCliente = Editpvpedcli->text().trimmed();
    return f;
}

// Loads the list, the totals and the product grouping from a single copy of the filter, so the
// three describe the same selection even though they are separate queries. The change to the
// result tab comes last: if a step raises Excecao, the message is shown and the user stays on the
// current tab.
void TFormConsultaPV::tbSelecionarClick()
{
    const FiltroConsultaPedido f = Filtro();
    try {
        const TFiltroSQL sql = SQLConsultaPedido(f);
        // Opened before the grid is emptied, so a query that fails with an exception leaves the
        // previous list and its company in place.
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        // Silences the grid's signals until the end of the try block. Without it, emptying the
        // grid and setting the current cell could emit currentCellChanged and run the detail
        // queries in the middle of loading.
        const QSignalBlocker bloqueio(DBGrid2);
        DBGrid2->setRowCount(0);
        // Recorded together with the new rows. Order codes in the list are later looked up with
        // this company, not with whatever EmpresaAtual holds by then.
        m_empresaLista = f.empresa;
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const int l = DBGrid2->rowCount();
            DBGrid2->insertRow(l);
            for (int c = 0; c < int(std::size(kColunasListaConsultaPV)); ++c) {
                const QVariant v = q->valor(QString::fromLatin1(kColunasListaConsultaPV[c].campo));
                auto *item = new QTableWidgetItem(TextoCelulaConsulta(v));
                // Tests the type of the value rather than the column, so Decimal fields line up on
                // the right and codes of other types keep the default alignment.
                if (v.metaType() == QMetaType::fromType<Decimal>()) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                DBGrid2->setItem(l, c, item);
            }
            // notes first; then budgets and blocked orders
            const bool observacao = !(q->texto(QStringLiteral("pvobsped")).trimmed().isEmpty() && q->texto(QStringLiteral("pvobsnf")).trimmed().isEmpty()
                                      && q->texto(QStringLiteral("pvobsmapa")).trimmed().isEmpty());
            // The test order decides the colour when both conditions hold: a budget (AP) that also
            // has a note is green, not red. A note made up of spaces counts as absent.
            if (observacao) PintarLinhaConsulta(DBGrid2, l, kCorObservacaoConsultaPV);
            else if (q->texto(QStringLiteral("pvsta")).trimmed() == QLatin1String("AP") || q->texto(QStringLiteral("pvbloq")) == QLatin1String("S"))
                PintarLinhaConsulta(DBGrid2, l, kCorPendenteConsultaPV);
            // The notes and the remote code have no column of their own, so they travel on the
            // cell of the order code. QueryPVAfterScroll reads them back by the same offsets: 0
            // invoice note, 1 order note, 2 mapping note, 3 remote code.
            QTableWidgetItem *codigo = DBGrid2->item(l, 0);
            codigo->setData(Qt::UserRole, q->texto(QStringLiteral("pvobsnf")));
            codigo->setData(Qt::UserRole + 1, q->texto(QStringLiteral("pvobsped")));
            codigo->setData(Qt::UserRole + 2, q->texto(QStringLiteral("pvobsmapa")));
            codigo->setData(Qt::UserRole + 3, q->texto(QStringLiteral("pvfvcodrem")));
        }
        if (DBGrid2->rowCount() > 0) DBGrid2->setCurrentCell(0, 0);
        // Called by hand because the blocker still holds back the signal for the first row. With
        // an empty list it clears the details of the previous search.
        QueryPVAfterScroll();
        LabelTotais->setText(TextoTotaisConsultaPedido(CalcularTotaisConsultaPedido(f)));
        const TFiltroSQL grupo = SQLAgrupadoProdutoConsultaPedido(f);
        // The headers are given by position and must follow the column order of the grouping SQL;
        // the comparison below relies on 6 being the ordered quantity and 7 the served one.
        CarregarGradeConsulta(DBGrid6, grupo.sql, QVariant(grupo.valores),
                              {QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"), QStringLiteral("Un"),
                               QStringLiteral("Cod. Barras"), QStringLiteral("Ref."), QStringLiteral("Qtde."), QStringLiteral("Qtde. Ate."),
                               QStringLiteral("Qtde. Ate. Car."), QStringLiteral("Corte"), QStringLiteral("Vlr. Venda"), QStringLiteral("Vlr. Unit"),
                               QStringLiteral("Qtde. Pedidos")});
        // Marks products served short: 10 ordered and 8 served turns the row red, while 10 and 10
        // leaves it as it is.
        for (int l = 0; l < DBGrid6->rowCount(); ++l)
            if (DecimalCelulaConsulta(DBGrid6, l, 7) < DecimalCelulaConsulta(DBGrid6, l, 6))
                PintarLinhaConsulta(DBGrid6, l, kCorPendenteConsultaPV);
        PageControl->setCurrentIndex(1);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Shows the details of the current order. It runs from the row change and directly from
// tbSelecionarClick, so it has to cope with no current row, which it treats as nothing to show.
void TFormConsultaPV::QueryPVAfterScroll()
{
    const int linha = DBGrid2->currentRow();
    // currentRow() is -1 when the grid has no current cell; the null pointer then stands for "no
    // order" in the rest of the method.
    const QTableWidgetItem *codigo = linha >= 0 ? DBGrid2->item(linha, 0) : nullptr;
    MemoObsNF->setPlainText(codigo ? codigo->data(Qt::UserRole).toString() : QString());
    MemoObsPed->setPlainText(codigo ? codigo->data(Qt::UserRole + 1).toString() : QString());
    MemoObsMapa->setPlainText(codigo ? codigo->data(Qt::UserRole + 2).toString() : QString());
    // Emptied before any query, since the method can leave early at several points and must not
    // show the items or sales force data of the order selected before.
    DBGrid3->setRowCount(0);
    DBGridFVPed->setRowCount(0);
    DBGridFVItens->setRowCount(0);
    MemoFVRetorno->clear();
    if (!codigo) return;
    try {
        // An order is identified by code and company together, so the company saved with the list
        // goes along with the code.
        const TFiltroSQL itens = SQLItensConsultaPedido(codigo->text().toInt(), m_empresaLista);
        CarregarGradeConsulta(DBGrid3, itens.sql, QVariant(itens.valores),
                              {QStringLiteral("Ref."), QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                               QStringLiteral("Un"), QStringLiteral("Cod. Barras"), QStringLiteral("Qtde Pedido"), QStringLiteral("Qtde At."),
                               QStringLiteral("Qtde At Car."), QStringLiteral("Vl. Tabela"), QStringLiteral("Valor At."), QStringLiteral("Valor Total")});
        // a line served short is red
        for (int l = 0; l < DBGrid3->rowCount(); ++l)
            if (DecimalCelulaConsulta(DBGrid3, l, 7) < DecimalCelulaConsulta(DBGrid3, l, 6))
                PintarLinhaConsulta(DBGrid3, l, kCorPendenteConsultaPV);
        const QString remoto = codigo->data(Qt::UserRole + 3).toString().trimmed();
        // An order without a remote code, or a database without the sales force integration, ends
        // here with its items already shown and the sales force tab empty.
        if (remoto.isEmpty() || !ExisteIntegracaoForcaVendas()) return;
        // Column 25 is pvrcaparcod in the list's column table. The cell exists because the loading
        // loop creates an item for every column of each row.
        const int rca = DBGrid2->item(linha, 25)->text().toInt();
        const TFiltroSQL ped = SQLPedidoForcaVendas(remoto, rca);
        // Opened separately to test for an empty result and to read fields by name; the grid
        // loader takes the SQL text and its values, so the same statement is passed to it again.
        auto q = AbrirConsulta(ped.sql, QVariant(ped.valores));
        if (q->vazia()) return;
        CarregarGradeConsulta(DBGridFVPed, ped.sql, QVariant(ped.valores), {});
        // The return text is optional in the result: the column is looked up first, and when it is
        // missing the box stays as cleared above.
        if (q->indiceColuna(QStringLiteral("ped_obsretorno")) >= 0) MemoFVRetorno->setPlainText(q->texto(QStringLiteral("ped_obsretorno")));
        // The items are searched with the code and representative found in the sales force order
        // itself, not with the remote code that led to it.
        const TFiltroSQL pedi = SQLItensForcaVendas(q->valor(QStringLiteral("ped_codigo")), q->valor(QStringLiteral("ped_rcacod")));
        CarregarGradeConsulta(DBGridFVItens, pedi.sql, QVariant(pedi.valores), {});
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

void TFormConsultaPV::TituloClicado(QTableWidget *grade, int coluna) { BuscarNaGradeConsulta(grade, coluna); }

// Copies the current order into a new one after a confirmation. It returns true just when the
// order library reports a new order; a missing right, no current row, a negative answer, a refusal
// or an exception gives false.
bool TFormConsultaPV::ToolButton3Click()
{
    // Checked again inside the method, so a direct call that does not pass through the protected
    // button is subject to the same right.
    if (!exigirDireito(TDireito::Incluir)) return false;
    const int linha = DBGrid2->currentRow();
    if (linha < 0 || !DBGrid2->item(linha, 0)) return false;
    // Code and company are read before the question is shown, so the order copied is the one named
    // in the message.
    const int pedido = DBGrid2->item(linha, 0)->text().toInt();
    const int empresa = m_empresaLista;
    if (MostrarMensagem(QStringLiteral("Deseja reaproveitar o pedido: ") + QString::number(pedido) + QStringLiteral("\r\ndo cliente: ")
                            + DBGrid2->item(linha, 1)->text() + QStringLiteral(" -  ") + DBGrid2->item(linha, 2)->text() + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return false;
    try {
        // Built inside the try block, so an Excecao raised while creating the order object becomes
        // a warning like one raised during the copy.
        const TPedido p(pedido, empresa);
        if (!p.PodeSalvarComo()) {
            MostrarMensagem(QStringLiteral("Esse pedido não pode ser reaproveitado"), tmAdvertencia);
            return false;
        }
        // The returned text is the whole outcome. An empty one shows no message and also makes the
        // method return false.
        const QString mensagem = p.SalvarComo(ParceiroUsuarioLogado);
        if (!mensagem.isEmpty()) MostrarMensagem(mensagem, tmInformacao);
        // Success is recognised by this piece of text, spaces included. If the order library
        // changes the wording, the copy can be made and this still returns false.
        return mensagem.contains(QStringLiteral(" - Novo pedido: "));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

// Common path of the three print buttons. The parameters come from a fresh Filtro call, so a
// filter edited after the last search shows up in the report although the list on screen still
// reflects the older values.
void TFormConsultaPV::imprimir(const QString &relatorio, bool agrupado, int formato)
{
    TRelatorioVisualizador r(relatorio);
    for (const auto &[nome, valor] : ParametrosRelatorioConsultaPedido(Filtro(), agrupado)) r.AdicionarParametro(nome, valor);
    try {
        r.Visualizar(formato);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// This report and the analytic one share RadioFormato and pass false for the grouping; they differ
// just in the report name.
void TFormConsultaPV::bbImprimirSinteticoClick() { imprimir(kRelatorioConsultaSintetico, false, RadioFormato->checkedId()); }

void TFormConsultaPV::bbImprimirAnaliticoClick() { imprimir(kRelatorioConsultaAnalitico, false, RadioFormato->checkedId()); }

// Passes true so that the parameters are built for the product grouping, and takes its format from
// the grouped tab's own buttons.
void TFormConsultaPV::bbImprimirAgrupProClick() { imprimir(kRelatorioConsultaAgrupado, true, RadioFormatoAgrup->checkedId()); }

// Turns a bare code field into a row of code, search button and description, and connects it to a
// lookup. It also records the field in m_camposPesquisa and its lookup in m_lookups, which
// ObterSQLPesquisa and Filtro use later.
QWidget *TFormConsultaPV::linhaPesquisa(QLineEdit *codigo, TCampoPesquisaConsultaPV campo, bool varios)
{
    // The parent is read before the field is added to the layout below, which makes the field a
    // child of this new row.
    auto *linha = new QWidget(codigo->parentWidget());
    auto *h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    // Derives the button name by dropping the first four characters, so EditRcaCod gives bbRcaCod
    // and Editcli gives bbcli. The code field therefore needs an object name that starts with
    // "Edit".
    QToolButton *botao = CriarBotaoLista(linha, QStringLiteral("bb") + codigo->objectName().mid(4));
    botao->setEnabled(true);
    QLineEdit *descricao = CriarEditDescricao(linha, codigo->objectName() + QStringLiteral("Des"));
    descricao->setMinimumWidth(120);
    h->addWidget(codigo);
    h->addWidget(botao);
    h->addWidget(descricao, 1);
    // Registered before the lookup is created, so the callback can already identify the field the
    // first time it is asked for SQL.
    m_camposPesquisa.insert(codigo, campo);
    auto *lookup = TCriadorLookup::Create(codigo, {descricao}, botao,
                                          [this](QWidget *sender, int tipo, QString &sql) { ObterSQLPesquisa(sender, tipo, sql); });
    lookup->MultiplaSelecao = varios;
    m_lookups.insert(codigo, lookup);
    return linha;
}

// Callback shared by the lookups: it finds which search belongs to the sending field and writes
// the statement into sql. For a widget that was not registered, it returns with sql untouched.
void TFormConsultaPV::ObterSQLPesquisa(QWidget *sender, int tipo, QString &sql)
{
    const auto campo = m_camposPesquisa.constFind(sender);
    if (campo == m_camposPesquisa.constEnd()) return;
    // Built anew on each call, so the active-only option and the product code are those on screen
    // at the moment of the search; an empty product gives 0.
    TContextoPesquisaConsultaPV contexto;
    contexto.rcaAtivo = cbSit->isChecked();
    contexto.produto = EditProCod->text().toInt();
    sql = SQLPesquisaConsultaPedido(*campo, tipo, contexto);
    // the values bound after the code or pattern follow the filters as they stand now
    if (TCriadorLookup *lookup = m_lookups.value(sender)) lookup->ParametrosAdicionais = ParametrosPesquisaConsultaPedido(*campo, contexto);
}

// Escape goes to the common form handler together with the tab control and is not passed on. Other
// keys go straight to QWidget's handler, not through TFormBase.
void TFormConsultaPV::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        TratarTeclasForm(nullptr, e->key(), 0, this, PageControl);
        return;
    }
    QWidget::keyPressEvent(e);
}
